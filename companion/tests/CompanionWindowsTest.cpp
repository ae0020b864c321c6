/*
 * Tests the companion windows through callCompanionEntry and through the photo buttons of pattern
 * sheets. Entries 6 to 9 show one window apiece, which the tests find among the application's
 * top-level widgets by object name. The windows outlive the test that first showed them, so init
 * hides any that exist before the next one runs. A DialogWatcher collects message boxes meanwhile,
 * and cleanup fails the test if one was not taken. Functions ending in _data supply the rows that
 * the test of the same name fetches.
 */
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QWindow>
#include <limits>
#include <memory>

#include "Authors.h"
#include "CompanionLibrary.h"
#include "DialogWatcher.h"
#include "MeasurementSet.h"
#include "PatternSheet.h"
#include "SheetCatalogue.h"

using namespace tavelin;

namespace {

// Object names of the windows behind entries 6 to 9. The names are the key by which init hides
// leftovers and entryShowsItsWindow checks that the other windows stay out of sight.
const char* const companionWindowNames[] = {"Tshousfoto", "Tvaregkifoto", "Tarmedfoto",
                                            "Twarning2"};

// Returns all matches, hidden windows included, so that a test can count them and notice a second
// window of the same name.
QWidgetList topLevelsNamed(const QString& name) {
    QWidgetList found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name) found << widget;
    }
    return found;
}

// Null both when no window has the name and when several do, so a duplicate fails the caller's
// QVERIFY just as a missing window does.
QWidget* companionWindow(const QString& name) {
    const QWidgetList found = topLevelsNamed(name);
    return found.size() == 1 ? found.front() : nullptr;
}

// A garment window of the smallest kind that has a photo button: one label
// with a formula, one with a constant, and the usual button roles.
SheetDescription sheetWithPhotoButton(int companionEntry) {
    // With M set to 56 the first label's formula gives 58, which the filled rows check. The entry
    // number is taken as given, so a test can also pass one that the library lacks.
    return {
        .className = "TPhotoSheet",
        .unit = "photosheet",
        .formObject = "PhotoSheet",
        .caption = "Выкройка с фотографией",
        .clientSize = {300, 200},
        .placement = Placement::CentredOnScreen,
        .statusText = "Выкройка",
        .statusWidth = 100,
        .labels = {{"Label1", {20, 20}, Background::White, "M + 2", "a length"},
                   {"Label2", {20, 40}, Background::Light3D, "\"7\"", "a constant"}},
        .show = ButtonDescription{"Button2", {10, 140, 110, 25}, "Показать размеры", "Размеры"},
        .reset = ButtonDescription{"Button4", {10, 141, 110, 25}, "Сброс данных", "Сброс данных"},
        .close = {"Button1", {210, 140, 80, 25}, "Закрыть", "Закрыть"},
        .photo = PhotoButtonDescription{{"Button3", {130, 140, 75, 25}, "Фото >>", "Фотография"},
                                        companionEntry},
        .resetList = {"Label1", "Label2"},
    };
}

// What a sheet's labels and buttons show, to see that a press left them alone.
QStringList sheetState(const PatternSheet& sheet) {
    // Builds one line of text per label and per button. Two snapshots are equal when names, texts,
    // places and sizes agree, and for buttons also the enabled and visible flags; a mismatch shows
    // up as readable text in the failure.
    QStringList state;
    for (const QLabel* label : sheet.findChildren<QLabel*>()) {
        state << QStringLiteral("%1 '%2' %3,%4 %5x%6")
                     .arg(label->objectName(), label->text())
                     .arg(label->x())
                     .arg(label->y())
                     .arg(label->width())
                     .arg(label->height());
    }
    for (const QPushButton* button : sheet.findChildren<QPushButton*>()) {
        state << QStringLiteral("%1 '%2' %3,%4 %5x%6 enabled %7 visible %8")
                     .arg(button->objectName(), button->text())
                     .arg(button->x())
                     .arg(button->y())
                     .arg(button->width())
                     .arg(button->height())
                     .arg(button->isEnabled())
                     .arg(button->isVisible());
    }
    // The show and reset buttons overlap, lying at 140 and 141 down, so which of them is in front
    // has to be recorded separately from their geometry.
    state << QStringLiteral("front ") + sheet.frontButton()->objectName();
    return state;
}

}  // namespace

class CompanionWindowsTest : public QObject {
    Q_OBJECT

private:
    // Made anew by init, so a box from one test is not counted against the next.
    std::unique_ptr<DialogWatcher> dialogs_;

    // Rows shared by the tests that run over all four windows; a test fetches just the columns it
    // needs. It stands outside the private slots because Qt Test would otherwise run it as a test.
    void windowTable() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("clientSize");
        QTest::newRow("thigh pieces' photo") << 6 << "Tshousfoto"
                                             << "Фотография" << QSize(172, 287);
        QTest::newRow("mittens' photo") << 7 << "Tvaregkifoto"
                                        << "Фотография" << QSize(180, 175);
        QTest::newRow("arming cap's photo") << 8 << "Tarmedfoto"
                                            << "Фотография" << QSize(202, 169);
        QTest::newRow("notice") << 9 << "Twarning2"
                                << "ВНИМАНИЕ" << QSize(362, 247);
    }

private slots:
    // Qt Test calls this before each data row, not just once per function, so a window shown for
    // one row is hidden again before the next.
    void init() {
        dialogs_ = std::make_unique<DialogWatcher>();
        for (const char* name : companionWindowNames) {
            // A window that has not been created yet is not found, and there is nothing to hide.
            if (QWidget* window = companionWindow(QString::fromLatin1(name))) window->hide();
        }
    }
    void cleanup() {
        // A test that expects a box takes it; any box left over was unexpected.
        for (const DialogWatcher::Dialog& dialog : dialogs_->dialogs()) {
            // QFAIL returns from cleanup, so the first leftover box is the one named in the
            // report.
            QFAIL(qPrintable(QStringLiteral("unexpected message box: ") + dialog.text));
        }
        dialogs_.reset();
    }

    void entryShowsItsWindow_data() { windowTable(); }
    void entryShowsItsWindow() {
        QFETCH(int, entry);
        QFETCH(QString, className);
        QFETCH(QString, caption);
        QFETCH(QSize, clientSize);

        // The result 1 means that a window was shown; without an application object the same
        // entries return 0. The second argument is the caller's window handle, and 0 stands for no
        // caller.
        QCOMPARE(callCompanionEntry(entry, 0), 1);

        QWidget* window = companionWindow(className);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->size(), clientSize);
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(window->minimumSize(), clientSize);
        QCOMPARE(window->maximumSize(), clientSize);
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // The caller's own window has to stay usable while the companion window is open.
        QVERIFY(!window->isModal());
        for (const char* other : companionWindowNames) {
            if (className == QLatin1String(other)) continue;
            QWidget* otherWindow = companionWindow(QString::fromLatin1(other));
            // Another window may not exist yet or may have been hidden by init; either is
            // accepted.
            QVERIFY(!otherWindow || !otherWindow->isVisible());
        }
    }

    void secondCallShowsTheSameWindow_data() { windowTable(); }
    void secondCallShowsTheSameWindow() {
        QFETCH(int, entry);
        QFETCH(QString, className);

        callCompanionEntry(entry, 0);
        // A QPointer turns null when its widget is destroyed, so a new window that happened to
        // reuse the old address could not pass for the first one.
        const QPointer<QWidget> first = companionWindow(className);
        QVERIFY(first);
        first->close();
        // Closing must hide the window without destroying it, because the next call is expected to
        // bring back the same object.
        QVERIFY(!first->isVisible());

        QCOMPARE(callCompanionEntry(entry, 0), 1);
        QCOMPARE(topLevelsNamed(className).size(), 1);
        QCOMPARE(companionWindow(className), first.data());
        QVERIFY(first->isVisible());

        // Called while it is open: still the one window.
        callCompanionEntry(entry, 0);
        QCOMPARE(topLevelsNamed(className).size(), 1);
        QVERIFY(first->isVisible());

        // Called while it is minimised: it comes back.
        first->setWindowState(first->windowState() | Qt::WindowMinimized);
        // Makes sure the window really was minimised; otherwise the check after the call would
        // pass without proving anything.
        QVERIFY(first->isMinimized());
        callCompanionEntry(entry, 0);
        QVERIFY(!first->isMinimized());
        QVERIFY(first->isVisible());
    }

    void windowIsCentredOnceThenKeepsItsPlace_data() { windowTable(); }
    // Centring happens once in a window's life, so this test relies on no earlier test having
    // moved the window. Qt Test runs the functions in the order of their declaration.
    void windowIsCentredOnceThenKeepsItsPlace() {
        QFETCH(int, entry);
        QFETCH(QString, className);

        callCompanionEntry(entry, 0);
        QWidget* window = companionWindow(className);
        QVERIFY(window);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QPoint offCentre = window->frameGeometry().center() - screen.center();
        // One pixel of rounding is allowed. A frame 175 wide on a screen 1920 wide leaves 1745 to
        // halve: starting at 872 its centre is 959, the same as the screen's, but starting at 873
        // it is 960.
        QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
                 qPrintable(
                     QStringLiteral("off centre by %1, %2").arg(offCentre.x()).arg(offCentre.y())));

        // Both coordinates change, so a window centred again on reopening would differ from the
        // expected position.
        const QPoint moved = window->pos() + QPoint(37, -23);
        window->move(moved);
        window->close();
        callCompanionEntry(entry, 0);
        QCOMPARE(window->pos(), moved);
    }

    void callerBecomesTheOwner_data() { windowTable(); }
    void callerBecomesTheOwner() {
        QFETCH(int, entry);
        QFETCH(QString, className);

        auto caller = std::make_unique<QWidget>();
        caller->show();
        // winId gives the caller a native window, whose handle the library has to match to a
        // window of this program.
        callCompanionEntry(entry, caller->winId());
        QPointer<QWidget> window = companionWindow(className);
        QVERIFY(window);
        // Ownership is the transient parent of the native window, not a QWidget parent, which
        // would destroy the companion window along with the caller.
        QCOMPARE(window->windowHandle()->transientParent(), caller->windowHandle());

        // The owner goes first; the companion window lives on, owned by nobody.
        caller.reset();
        // Had the caller's destruction taken the window with it, the QPointer would now be null.
        QVERIFY(window);
        QCOMPARE(window->windowHandle()->transientParent(), nullptr);

        // A handle that names no window of the program shows it without an owner.
        auto another = std::make_unique<QWidget>();
        another->show();
        // An owner is set first, so that the null parent below proves that the next call cleared
        // it and not merely that there was none.
        callCompanionEntry(entry, another->winId());
        QCOMPARE(window->windowHandle()->transientParent(), another->windowHandle());
        // The largest possible handle value stands for an unknown window. The entry still has to
        // succeed and show its window.
        QCOMPARE(callCompanionEntry(entry, std::numeric_limits<uintptr_t>::max()), 1);
        QCOMPARE(window->windowHandle()->transientParent(), nullptr);
        QVERIFY(window->isVisible());
    }

    void photoSitsUnscaledInItsInsetPanel_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QSize>("photoBox");
        QTest::addColumn<QString>("photoFile");
        QTest::newRow("thigh pieces") << 6 << "Tshousfoto" << QSize(145, 257) << "shousfoto.svg";
        QTest::newRow("mittens") << 7 << "Tvaregkifoto" << QSize(161, 153) << "varegkifoto.svg";
        QTest::newRow("arming cap") << 8 << "Tarmedfoto" << QSize(177, 145) << "armedfoto.svg";
    }
    void photoSitsUnscaledInItsInsetPanel() {
        QFETCH(int, entry);
        QFETCH(QString, className);
        QFETCH(QSize, photoBox);
        QFETCH(QString, photoFile);

        callCompanionEntry(entry, 0);
        QWidget* window = companionWindow(className);
        QVERIFY(window);
        auto* panel = window->findChild<QWidget*>(QStringLiteral("Panel1"));
        auto* photo = window->findChild<QLabel*>(QStringLiteral("Image1"));
        QVERIFY(panel);
        QVERIFY(photo);
        QCOMPARE(panel->size(), photoBox);
        const QRect client = window->rect();
        // The panel must lie strictly inside the client area, with some margin on all four sides.
        QVERIFY(panel->geometry().left() > 0 && panel->geometry().top() > 0);
        QVERIFY(panel->geometry().right() < client.right());
        QVERIFY(panel->geometry().bottom() < client.bottom());
        QCOMPARE(photo->parentWidget(), panel);
        // The panel's bevel takes one pixel on each side, so a 145x257 box leaves the label
        // 143x255, starting at 1, 1.
        QCOMPARE(photo->geometry(), QRect(QPoint(1, 1), photoBox - QSize(2, 2)));
        QCOMPARE(photo->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QVERIFY(!photo->hasScaledContents());

        // Checked apart from the pixmap, so that a picture missing from the resources is reported
        // by its file name.
        QVERIFY2(QFile::exists(QStringLiteral(":/pictures/") + photoFile),
                 qPrintable(photoFile + QStringLiteral(" is not among the pictures")));
        const QPixmap shown = photo->pixmap();
        // The pixmap may hold more pixels than it covers. At a pixel ratio of 2, one of 286x510
        // counts as 143x255, which is the label's size.
        QCOMPARE(shown.deviceIndependentSize().toSize(), photoBox - QSize(2, 2));
    }

    void noticeHoldsItsLinesInOrder() {
        callCompanionEntry(9, 0);
        QWidget* notice = companionWindow(QStringLiteral("Twarning2"));
        QVERIFY(notice);
        auto* memo = notice->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        QVERIFY(memo);
        QCOMPARE(memo->geometry(), QRect(8, 8, 345, 201));
        QVERIFY(memo->isReadOnly());
        QCOMPARE(notice->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));

        QStringList lines;
        // The document keeps each line of plain text as a block, so walking the blocks gives the
        // lines without any wrapping done by the widget.
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            lines << block.text();
        }
        const QStringList fixedLines{
            "Внимание:",
            "   -  Все размеры даны в см",
            "   -  Все размеры даны с учетом запаса +1,5 - 2 см",
            "   -  Более качественные фотографии вещей смотрите на сайте.",
            "",
            "В связи с тем, что программа развивается то по ",
            "обнаружении ошибок просьба сообщать мне по адресам:",
            "",
            authorsMailAddress,
        };
        // Checked before the indexed lines below, which would otherwise reach past the end of a
        // shorter list.
        QCOMPARE(lines.size(), 14);
        QCOMPARE(lines.mid(0, fixedLines.size()), fixedLines);
        // The tenth line consists of spaces, so it must have length and yet trim to nothing,
        // unlike the truly empty lines around it.
        QVERIFY(!lines[9].isEmpty());
        QCOMPARE(lines[9].trimmed(), QString());
        QCOMPARE(lines[10], QString::fromLatin1(authorsWebAddress));
        QCOMPARE(lines[11], QString());
        // The last two lines need only not be blank, so their wording can change without touching
        // this test.
        QVERIFY(!lines[12].trimmed().isEmpty());
        QVERIFY(!lines[13].trimmed().isEmpty());

        // Read-only: typing into it changes nothing.
        memo->setFocus();
        // The cursor starts at the beginning of the text, so in an editable box the typed letters
        // and the Delete would alter the first line, which is compared below.
        QTest::keyClicks(memo, "abc");
        QTest::keyClick(memo, Qt::Key_Delete);
        QCOMPARE(memo->document()->blockCount(), 14);
        QCOMPARE(memo->document()->begin().text(), QStringLiteral("Внимание:"));
    }

    void noticeCloseButtonHidesIt() {
        callCompanionEntry(9, 0);
        QPointer<QWidget> notice = companionWindow(QStringLiteral("Twarning2"));
        QVERIFY(notice);
        auto* close = notice->findChild<QPushButton*>(QStringLiteral("Button1"));
        QVERIFY(close);
        QCOMPARE(close->text(), QStringLiteral("Закрыть"));
        QCOMPARE(close->geometry(), QRect(136, 216, 91, 25));
        QVERIFY(close->font().bold());

        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!notice->isVisible());
        // The QPointer still being set shows that the button hid the notice and did not destroy
        // it.
        QVERIFY(notice);

        callCompanionEntry(9, 0);
        // The notice opened again is the same object, not a fresh copy.
        QCOMPARE(companionWindow(QStringLiteral("Twarning2")), notice.data());
        QVERIFY(notice->isVisible());
    }

    // The notice opens on its button; Enter, as Space, closes it.
    void noticeOpensOnItsButtonAndEnterCloses_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        // The Enter key of the keypad has its own key code and arrives with the keypad modifier,
        // so it needs a row of its own.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }
    void noticeOpensOnItsButtonAndEnterCloses() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        callCompanionEntry(9, 0);
        QWidget* notice = companionWindow(QStringLiteral("Twarning2"));
        QVERIFY(notice);
        // Qt reports a focus widget for the active window, so asking before activation could give
        // null.
        QVERIFY(QTest::qWaitForWindowActive(notice));
        QWidget* focused = QApplication::focusWidget();
        QCOMPARE(focused, notice->findChild<QPushButton*>(QStringLiteral("Button1")));
        // The key goes to the widget that really has the focus, so the test covers both where the
        // notice opens and what the key does there.
        QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!notice->isVisible());
    }

    void photoButtonOnlyShowsThePhoto_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("className");
        QTest::addColumn<bool>("filled");
        QTest::newRow("thigh pieces, empty") << 6 << "Tshousfoto" << false;
        QTest::newRow("thigh pieces, filled") << 6 << "Tshousfoto" << true;
        QTest::newRow("mittens, empty") << 7 << "Tvaregkifoto" << false;
        QTest::newRow("mittens, filled") << 7 << "Tvaregkifoto" << true;
        QTest::newRow("arming cap, empty") << 8 << "Tarmedfoto" << false;
        QTest::newRow("arming cap, filled") << 8 << "Tarmedfoto" << true;
    }
    // Runs once on an empty sheet and once on a filled one, because the two differ in label texts
    // and in the button that is in front. The snapshot taken before the press must match in either
    // state.
    void photoButtonOnlyShowsThePhoto() {
        QFETCH(int, entry);
        QFETCH(QString, className);
        QFETCH(bool, filled);

        const SheetDescription description = sheetWithPhotoButton(entry);
        MeasurementValues person;
        person.set('M', "56");
        PatternSheet sheet(description, person);
        sheet.show();
        if (filled) {
            sheet.button("Button2")->click();
            // M is 56 and the label's formula is M + 2, so 58 shows that the sheet really was
            // filled before the snapshot.
            QCOMPARE(sheet.label("Label1")->text(), QStringLiteral("58"));
            QCOMPARE(sheet.frontButton(), sheet.button("Button4"));
        }
        const QStringList before = sheetState(sheet);
        const int topLevels = QApplication::topLevelWidgets().size();

        QTest::mouseClick(sheet.button("Button3"), Qt::LeftButton);

        QWidget* photo = companionWindow(className);
        QVERIFY(photo);
        QVERIFY(photo->isVisible());
        QCOMPARE(photo->windowHandle()->transientParent(), sheet.windowHandle());
        QCOMPARE(sheetState(sheet), before);
        // The photo window may remain from an earlier test, adding nothing to the count, or be
        // created by this press, adding one. A larger rise would mean that the press opened
        // something else as well.
        QVERIFY(QApplication::topLevelWidgets().size() <= topLevels + 1);

        // Pressed again: the one photo window, and still nothing changed.
        QTest::mouseClick(sheet.button("Button3"), Qt::LeftButton);
        QCOMPARE(topLevelsNamed(className).size(), 1);
        QCOMPARE(sheetState(sheet), before);
    }

    void garmentsPhotoButtonShowsItsPhoto_data() {
        QTest::addColumn<QString>("sheetClass");
        QTest::addColumn<QString>("photoClass");
        QTest::newRow("thigh pieces") << "Tshose2"
                                      << "Tshousfoto";
        QTest::newRow("arming cap") << "TArmed2"
                                    << "Tarmedfoto";
        QTest::newRow("mittens") << "Tvar2"
                                 << "Tvaregkifoto";
    }
    // Uses the real sheets of the catalogue, to check that each garment's button is wired to its
    // own photo and not to another garment's.
    void garmentsPhotoButtonShowsItsPhoto() {
        QFETCH(QString, sheetClass);
        QFETCH(QString, photoClass);

        const SheetDescription* description = findSheet(sheetClass.toStdString());
        QVERIFY(description);
        // The photo button is optional in a description, so its presence is checked before its
        // name is read below.
        QVERIFY(description->photo);
        MeasurementValues person;
        // No measurement is set: the photo button has to work before the user has entered
        // anything.
        PatternSheet sheet(*description, person);
        sheet.show();
        const QStringList before = sheetState(sheet);

        QTest::mouseClick(sheet.button(description->photo->button.name), Qt::LeftButton);

        QWidget* photo = companionWindow(photoClass);
        QVERIFY(photo);
        QVERIFY(photo->isVisible());
        QCOMPARE(photo->windowHandle()->transientParent(), sheet.windowHandle());
        QCOMPARE(sheetState(sheet), before);
    }

    void photoButtonWithAnEntryTheLibraryLacksReportsIt() {
        const SheetDescription description = sheetWithPhotoButton(5);
        MeasurementValues person;
        PatternSheet sheet(description, person);
        sheet.show();
        const QStringList before = sheetState(sheet);

        sheet.button("Button3")->click();

        // Taking the boxes also removes them from the watcher; left there, the expected message
        // would make cleanup fail the test.
        const std::vector<DialogWatcher::Dialog> shown = dialogs_->take();
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown.front().text, QStringLiteral("The companion library has no entry 5."));
        // The refused call must leave the sheet as untouched as a successful one does.
        QCOMPARE(sheetState(sheet), before);
    }
};

// Supplies the QApplication that widgets need before any of them is created.
QTEST_MAIN(CompanionWindowsTest)
#include "CompanionWindowsTest.moc"
