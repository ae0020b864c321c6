/*
 * Tests the main window, the about box and the pattern commands through what a desktop user meets:
 * accessible names, keyboard and mouse, painted pixels, opened windows and PDF files. Most tests
 * call the base class's start() with the persons they need and then drive the real widgets by
 * object name. Modal dialogs are answered by objects set up before the action that opens them, and
 * web or mail links go to a recording handler. Message boxes are recorded by the base class's
 * watcher, and a test that expects one has to take it, or the cleanup fails the test.
 */
#include <QAccessible>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <memory>

#include "Authors.h"
#include "CuttingLayoutWindow.h"
#include "Desktop.h"
#include "DialogWatcher.h"
#include "FullSizePatternWindow.h"
#include "ModalDialogAnswer.h"
#include "PatternEntries.h"
#include "PatternSheet.h"
#include "RunningProgram.h"
#include "Startup.h"
#include "StoreFixture.h"
#include "Unit1.h"
#include "about.h"
#include "start.h"

using namespace tavelin;
using namespace tavelin::testing;

// Lets the enum travel through the QVariants of a test data table. It has to stand at global scope
// and before the first use in addColumn().
Q_DECLARE_METATYPE(DBNavigator::Button)

namespace {

// Ends the whole run when there is no interface, so callers use the result without a null check.
// Qt's cache owns the interface; callers do not delete it.
QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    if (!interface) qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return interface;
}

// Each relation is a pair of the related interface and the kind of relation; asking for Label
// leaves those that label the given control.
QList<QAccessibleInterface*> labelsOf(QAccessibleInterface* interface) {
    QList<QAccessibleInterface*> labels;
    for (const auto& relation : interface->relations(QAccessible::Label)) {
        labels << relation.first;
    }
    return labels;
}

// What the desktop is asked to open, instead of a browser or a mail program.
class OpenedAddresses : public QObject {
    Q_OBJECT

public:
    // Qt calls the handler by its name, which is why open() is a slot. From here until the
    // destructor runs, addresses with these schemes are recorded instead of launched.
    OpenedAddresses() {
        for (const char* scheme : {"mailto", "http", "https"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
        }
    }
    // URL handlers are registered for the whole process, so they are taken back before the next
    // test.
    ~OpenedAddresses() override {
        for (const char* scheme : {"mailto", "http", "https"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }
    // In the order they were requested. A test that opens several addresses clears the list
    // between them.
    QList<QUrl> opened;

public slots:
    void open(const QUrl& address) { opened << address; }
};

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted. The
// weights add up to 1, so black gives 0 and white gives 1.
double luminance(const QColor& colour) {
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// The strongest contrast any pixel of the area has with the background colour.
double strongestContrast(const QImage& image, const QRect& area, const QColor& background) {
    // The area is in pixels of the image and has to lie within it. QRect's bottom() and right()
    // are the last row and column inside, hence the <= in the loops.
    const double ground = luminance(background);
    // Equal colours have a contrast of 1, the lowest value there is.
    double strongest = 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const double shown = luminance(image.pixelColor(x, y));
            // The lighter of the two goes on top, so text may be lighter or darker than the
            // ground. White on black gives 1.05 / 0.05 = 21.
            strongest = std::max(
                strongest, (std::max(shown, ground) + 0.05) / (std::min(shown, ground) + 0.05));
        }
    }
    return strongest;
}

QPalette darkPalette() {
    // This constructor takes the button and window colours and derives the other roles from them;
    // the text roles are then set to white for all colour groups.
    QPalette dark(QColor(0x42, 0x42, 0x45), QColor(0x42, 0x42, 0x45));
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        dark.setColor(role, Qt::white);
    }
    return dark;
}

// Needs the pdftotext program on the path; "-" makes it write to standard output. A missing
// program, a timeout of 30 seconds or an error code gives an empty text, which then fails the
// caller's search for a word.
QString pdfText(const QString& file) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

// The main window and the about box as a Linux desktop meets them: through a
// screen reader's view of their controls, and printing.
class ShellDesktopTest : public RunningProgram {
    Q_OBJECT

private slots:

    // Each box is named and labelled by its caption and explained by its hint.
    void measurementBoxesAreLabelledByTheirCaptions() {
        start({person("Иван", {{'E', "70"}})});
        // Rows and boxes are matched by index, so both have to keep the same order.
        for (std::size_t i = 0; i < measurementRows.size(); ++i) {
            const MeasurementRow& row = measurementRows[i];
            QLineEdit* box = main().measurementBoxes[i];
            auto* caption = main().findChild<QLabel*>(toQString(row.captionLabel));
            QVERIFY(caption);
            QAccessibleInterface* spoken = accessible(box);
            QCOMPARE(spoken->text(QAccessible::Name), caption->text());
            QCOMPARE(spoken->text(QAccessible::Description), toQString(row.hint));
            // Comparing pointers works because Qt keeps one interface per object and returns it
            // again for the same label.
            QCOMPARE(labelsOf(spoken), QList<QAccessibleInterface*>({accessible(caption)}));
        }
        // Box 4 is the one for 'E', the measurement given to the person above.
        QCOMPARE(accessible(main().measurementBoxes[4])->text(QAccessible::Value), "70");
    }

    void nameGridAndItsMarkerAreNamed() {
        start({person("Иван"), person("Пётр")});
        QAccessibleInterface* grid = accessible(main().DBGrid1);
        QCOMPARE(grid->text(QAccessible::Name), "Введите Ваше имя");

        // Collects the names of the row headers from top to bottom, one per record; other cells
        // are skipped. It asks the grid afresh on each call, so it shows the state after each step
        // on the table.
        auto markers = [grid] {
            QStringList spoken;
            for (int i = 0; i < grid->childCount(); ++i) {
                QAccessibleInterface* cell = grid->child(i);
                if (cell->role() == QAccessible::RowHeader) {
                    spoken << cell->text(QAccessible::Name);
                }
            }
            return spoken;
        };
        QCOMPARE(markers(), (QStringList{"Текущая запись", ""}));
        main().ADOTable1.Next();
        QCOMPARE(markers(), (QStringList{"", "Текущая запись"}));
        main().ADOTable1.edit();
        QCOMPARE(markers(), (QStringList{"", "Текущая запись, изменяется"}));
        main().ADOTable1.Cancel();
        main().ADOTable1.Insert();
        // value(1) gives an empty string if the row is missing, so the comparison fails instead of
        // the list access.
        QCOMPARE(markers().value(1), "Новая запись");
    }

    // Named by what they do; the hints, as the window shows them, describe them.
    void navigatorButtonsSayWhatTheyDo_data() {
        // Name and hint are separate columns because they can disagree: the button for the
        // previous record is named "Предыдущая запись" while its hint says "Вперед".
        QTest::addColumn<DBNavigator::Button>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::newRow("first") << DBNavigator::Button::First << "Первая запись"
                               << "Первая запись";
        QTest::newRow("prior") << DBNavigator::Button::Prior << "Предыдущая запись"
                               << "Вперед";
        QTest::newRow("next") << DBNavigator::Button::Next << "Следующая запись"
                              << "Назад";
        QTest::newRow("last") << DBNavigator::Button::Last << "Последняя запись"
                              << "Последняя запись";
        QTest::newRow("insert") << DBNavigator::Button::Insert << "Добавить запись"
                                << "Добавить";
        QTest::newRow("delete") << DBNavigator::Button::Delete << "Удалить запись"
                                << "Удалить";
    }
    void navigatorButtonsSayWhatTheyDo() {
        QFETCH(DBNavigator::Button, button);
        QFETCH(QString, name);
        QFETCH(QString, hint);
        start({person("Иван")});
        QAccessibleInterface* spoken = accessible(main().DBNavigator1->button(button));
        QCOMPARE(spoken->role(), QAccessible::Button);
        QCOMPARE(spoken->text(QAccessible::Name), name);
        QCOMPARE(spoken->text(QAccessible::Description), hint);
    }

    // Tab from "OK" reaches the mail link and then the web link; Enter opens
    // each, and the box stays open.
    void aboutBoxLinksOpenFromTheKeyboard() {
        // Declared before the box, so the recording handler is in place for as long as the box
        // exists.
        OpenedAddresses desktop;
        TAboutBox about;
        about.show();
        // Key presses and focus need an active window; merely being exposed would not do.
        QVERIFY(QTest::qWaitForWindowActive(&about));
        about.OKButton->setFocus();
        const QString mail = QString::fromLatin1(authorsMailAddress);
        const QString web = QString::fromLatin1(authorsWebAddress);
        const struct {
            QLabel* link;
            QString name;
            QString address;
        } links[] = {
            {about.Label1, mail, QStringLiteral("mailto:") + mail},
            {about.Label3, web, web},
        };
        for (const auto& link : links) {
            // The key goes to whatever has the focus: the OK button in the first round, the mail
            // link in the second. The order of the array is therefore the tab order under test.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_COMPARE(QApplication::focusWidget(), link.link);
            QAccessibleInterface* spoken = accessible(link.link);
            QVERIFY(spoken->state().focusable);
            QVERIFY(spoken->state().focused);
            QCOMPARE(spoken->text(QAccessible::Name), link.name);
            QTest::keyClick(link.link, Qt::Key_Return);
            // The address may arrive after the key press returns, so this waits. value(0) gives an
            // empty URL while the list is empty.
            QTRY_COMPARE(desktop.opened.value(0), QUrl(link.address));
            // Emptied so that the next round's value(0) is its own address.
            desktop.opened.clear();
            QVERIFY(about.isVisible());
        }
    }

    void aboutBoxLinksOpenOnAClick() {
        OpenedAddresses desktop;
        TAboutBox about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTest::mouseClick(about.Label3, Qt::LeftButton, {}, about.Label3->rect().center());
        // Compares the whole list, so one click has to open exactly one address.
        QTRY_COMPARE(desktop.opened, QList<QUrl>{QUrl(QString::fromLatin1(authorsWebAddress))});
        QVERIFY(about.isVisible());
        QCOMPARE(about.Label3->cursor().shape(), Qt::PointingHandCursor);
    }

    // The white copyright line reads on a light face and on a dark one.
    void copyrightLineReadsOnEveryFace_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QApplication::style()->standardPalette();
        QTest::newRow("dark") << darkPalette();
    }
    void copyrightLineReadsOnEveryFace() {
        QFETCH(QPalette, palette);
        // Set before start(), so the windows are built with this palette.
        QApplication::setPalette(palette);
        start({});
        auto* copyright = main().findChild<QLabel*>("Label38");
        // The client area is what is grabbed, so the label's geometry serves as image coordinates.
        // That holds as long as the label is its direct child.
        const QImage shown = main().clientArea->grab().toImage();
        const double contrast =
            strongestContrast(shown, copyright->geometry(), palette.color(QPalette::Button));
        // The palette belongs to the whole application. It is put back before the check, because a
        // failing QVERIFY2 leaves the method at once.
        QApplication::setPalette(QApplication::style()->standardPalette());
        // 4.5 is the lowest contrast WCAG level AA accepts for normal text. The strongest pixel
        // counts, so either the white text or its dark edge can reach it.
        QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
    }

    // The copyright line's edge is a drop shadow one pixel to the lower right,
    // drawn as the graphics effect draws it: the same pixels, also where the
    // edge lies outside the label, and after the text or the colours change.
    void whiteTextEdgeIsTheDropShadowsPixels_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<QString>("text");
        // An empty text means that the label is not changed after it was first shown.
        QTest::addColumn<QString>("changedTo");
        QTest::addColumn<QPalette::ColorRole>("faceRole");
        const QString copyright = QStringLiteral("© Vestrum, Quarlen. Все права защищены.");
        const QPalette light = QApplication::style()->standardPalette();
        QTest::newRow("copyright, light") << light << copyright << QString() << QPalette::Window;
        QTest::newRow("copyright, dark")
            << darkPalette() << copyright << QString() << QPalette::Window;
        // Descenders and the last glyph touch the label's bottom and right sides.
        QTest::newRow("descenders")
            << light << QStringLiteral("руфщy|") << QString() << QPalette::Window;
        QTest::newRow("text changed")
            << light << QStringLiteral("руфщy|") << QStringLiteral("Вы") << QPalette::Window;
        // On a button face the label's text takes the button text's colour.
        QTest::newRow("button face") << light << copyright << QString() << QPalette::Button;
    }
    // Builds the same small window twice, once with Qt's effect as the reference and once with
    // setWhiteText(), and compares what the screen holds pixel by pixel: first as shown, then
    // after partial repaints.
    void whiteTextEdgeIsTheDropShadowsPixels() {
        QFETCH(QPalette, palette);
        QFETCH(QString, text);
        QFETCH(QString, changedTo);
        QFETCH(QPalette::ColorRole, faceRole);
        // The label lies in a part of the window, as the copyright line does.
        struct Face {
            // The window comes first because the other members are made as its descendants. It
            // deletes them, so the two raw pointers need no clean-up.
            QWidget window;
            QWidget* part = new QWidget(&window);
            QLabel* label = new QLabel(part);
            // What the screen shows of the window.
            QImage shown() const {
                // Reads the screen instead of calling grab() on the widget, which would paint
                // everything anew and hide pixels that a partial repaint left stale. The fixed
                // format makes the pixel values comparable.
                return window.screen()
                    ->grabWindow(window.winId())
                    .toImage()
                    .convertToFormat(QImage::Format_RGB32);
            }
        };
        const auto makeFace = [&](bool asEffect) {
            auto face = std::make_unique<Face>();
            QPalette buttonFace = palette;
            // Gives the Window role the button's colour, so both face roles paint the same ground
            // and differ only in the text colour the label takes from them.
            buttonFace.setColor(QPalette::Window, palette.color(QPalette::Button));
            face->window.setPalette(buttonFace);
            face->window.setBackgroundRole(faceRole);
            face->window.setAutoFillBackground(true);
            face->window.resize(320, 60);
            // Fills the window exactly to its right and bottom sides: 4 + 316 = 320 and 20 + 40 =
            // 60. The offset keeps the part's coordinates different from the window's, so a mix-up
            // of the two would show.
            face->part->setGeometry(4, 20, 316, 40);
            QLabel* label = face->label;
            label->setText(text);
            label->setFont(windowFont(11, true));
            label->move(10, 12);
            label->adjustSize();
            // The descenders' edge lies below the label.
            label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
            if (asEffect) {
                QPalette white = label->palette();
                white.setColor(QPalette::WindowText, Qt::white);
                label->setPalette(white);
                auto* edge = new QGraphicsDropShadowEffect(label);
                // Without blur the shadow is a sharp copy of the text, which can be matched pixel
                // for pixel.
                edge->setBlurRadius(0);
                edge->setOffset(1, 1);
                edge->setColor(QColor(0x40, 0x40, 0x40));
                label->setGraphicsEffect(edge);
            } else {
                setWhiteText(label);
            }
            face->window.show();
            return face;
        };
        const auto differing = [](const QImage& drawn, const QImage& expected) {
            // Images of different sizes give -1, which cannot be taken for the 0 of equal images.
            if (drawn.size() != expected.size()) return -1;
            int count = 0;
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x)
                    count += drawn.pixel(x, y) != expected.pixel(x, y);
            }
            return count;
        };
        const auto effect = makeFace(true);
        const auto ours = makeFace(false);
        QVERIFY(QTest::qWaitForWindowExposed(&effect->window));
        QVERIFY(QTest::qWaitForWindowExposed(&ours->window));
        if (!changedTo.isEmpty()) {
            effect->label->setText(changedTo);
            ours->label->setText(changedTo);
            // Lets the new text be painted before the reference image is taken; that image is
            // taken once and used for all comparisons below.
            QApplication::processEvents();
        }
        const QImage expected = effect->shown();
        QTRY_COMPARE(differing(ours->shown(), expected), 0);
        // The part repainted where the edge juts out of the label, and away from it.
        const QRect label = ours->label->geometry();
        // Both rectangles are in the part's coordinates. The first covers 6 by 6 pixels around the
        // label's lower right corner, 4 inside and 2 outside in each direction. The second starts
        // 4 pixels right of the label, in the rows above it, since the label begins at y = 12.
        for (const QRect repainted : {QRect(label.bottomRight() - QPoint(3, 3), QSize(6, 6)),
                                      QRect(label.right() + 4, 0, 8, 8)}) {
            // Repaints at once and only this rectangle, so an edge that is painted with the label
            // alone would be wiped out here.
            ours->part->repaint(repainted);
            QTRY_COMPARE(differing(ours->shown(), expected), 0);
        }
        const QImage drawn = ours->shown();
        // Both show: pixels lighter and darker than the face.
        const int face = qGray(palette.color(QPalette::Button).rgb());
        int lighter = 0, darker = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                lighter += qGray(drawn.pixel(x, y)) > face;
                darker += qGray(drawn.pixel(x, y)) < face;
            }
        }
        QVERIFY(darker > 0);
        // On a button face the text has the button text's colour and not white, so lighter pixels
        // are not required there.
        if (faceRole == QPalette::Window) QVERIFY(lighter > 0);
    }

    // The main window's first paint leaves the menus that were not opened
    // unlaid out: they are measured when they open.
    void firstPaintLeavesTheMenusUnmeasured() {
        struct ResizeCount : QObject {
            int resizes = 0;
            bool eventFilter(QObject*, QEvent* event) override {
                // Adds 1 for a resize and 0 for other events; returning false lets the event go on
                // to the menu.
                resizes += event->type() == QEvent::Resize;
                return false;
            }
        } count;
        makeStore(dir_->filePath(QStringLiteral("spisok.mdb")), {});
        // Made by hand because start() also shows the window, and the filters have to be in place
        // before that. Stored in windows_ so that cleanup() destroys it.
        windows_.main = std::make_unique<TForm1>();
        const QList<QMenu*> menus = main().findChildren<QMenu*>();
        QVERIFY(!menus.isEmpty());
        for (QMenu* menu : menus) menu->installEventFilter(&count);
        main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        // Handles events still waiting after the first exposure, so that a late resize is counted
        // too.
        QApplication::processEvents();
        for (QMenu* menu : menus) menu->removeEventFilter(&count);
        QCOMPARE(count.resizes, 0);
    }

    // The garment menu stands after «&Виды выкроек» and leaves the window's
    // client area as it was.
    void patternMenuFollowsTheGarmentViews() {
        start({});
        QStringList titles;
        for (QAction* action : main().menuBar()->actions()) titles << action->text();
        QCOMPARE(titles, (QStringList{"&Виды выкроек", "Вы&кройка", "О &программе", "&Выход"}));
        // A menu bar that grew to a second line or took height from the client area would change
        // this size.
        QCOMPARE(main().clientArea->size(), QSize(668, 515));
        QStringList items;
        for (QAction* action : main().findChild<QMenu*>("PatternMenu")->actions()) {
            if (!action->isSeparator()) items << action->text();
        }
        QCOMPARE(items,
                 (QStringList{"&Печать…", "&Сохранить в PDF…", "Выкройка в &натуральную величину…",
                              "&Раскрой на ткани…", "&Выкройка: Брэ, ревет"}));
    }

    // The chosen garment's pieces at true size and on cloth, for the person
    // as the boxes show them now; the same windows as the sheet's own menu opens.
    void patternMenuOpensThePiecesOfTheChosenGarment() {
        start({shirtPerson("Иван")});
        main().findChild<QAction*>("ChooseTShens2")->trigger();
        QLineEdit* waist = main().measurementBoxes[4];
        // Changes the box alone, without storing the record, so the value 90 can reach the pattern
        // only from what is shown.
        waist->setText("90");
        main().findChild<QAction*>("FullSizeAction")->trigger();
        // The pattern window is a child of the garment's form, and its object name ends in the
        // garment's class name.
        auto* pieces =
            formObject("Shens2")->findChild<FullSizePatternWindow*>("FullSizePatternTShens2");
        QVERIFY(pieces && pieces->isVisible());
        QVERIFY(pieces->windowTitle().contains("Рубаха, шенс"));
        const PatternLayout& layout = pieces->view()->pattern();
        const auto front =
            std::find_if(layout.pieces.begin(), layout.pieces.end(),
                         [](const PlacedPiece& p) { return p.piece.name == "перед"; });
        QVERIFY(front != layout.pieces.end());
        // With the typed 90 this is (45 + 10) / 2 = 27.5; dividing by 2.0 keeps the half.
        QCOMPARE(front->piece.points.at("W").x, (90 / 2 + 10) / 2.0);  // Label3 / 2

        main().findChild<QAction*>("CuttingLayoutAction")->trigger();
        auto* cutting =
            formObject("Shens2")->findChild<CuttingLayoutWindow*>("CuttingLayoutTShens2");
        QVERIFY(cutting && cutting->isVisible());
        // The summary gets its result some time after the window opens, so this waits up to 30
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(cutting->summary().startsWith("Нужно"), 30000);

        // The sheet's own entry brings back the same window.
        auto* chainse = formObject("Shens2");
        for (QAction* action : chainse->actions()) {
            // Sheet actions are found by their text, the same constant the sheet's menu entry is
            // compared with.
            if (action->text() == QString::fromUtf8(fullSizeEntryText)) action->trigger();
        }
        // Still one window after a second opening, so the existing one was reused.
        QCOMPARE(chainse->findChildren<FullSizePatternWindow*>().size(), 1);
    }

    // Opening a garment from the menu chooses it; the list chooses any.
    void garmentIsChosenByOpeningOrFromTheList() {
        start({});
        auto* chooser = main().findChild<QMenu*>("SheetChooser");
        QCOMPARE(chooser->actions().size(), 23);
        // This action opens the garment's window; the Choose actions below select a garment
        // without it.
        main().findChild<QAction*>("N25")->trigger();
        QCOMPARE(main().chosenSheet().className, "TShens2");
        QVERIFY(main().findChild<QAction*>("ChooseTShens2")->isChecked());
        main().findChild<QAction*>("ChooseTcap")->trigger();
        QCOMPARE(main().chosenSheet().className, "Tcap");
        QCOMPARE(chooser->title(), "&Выкройка: Шапка (таблетка)");
        // The choice is exclusive: choosing another garment unchecks the one before.
        QVERIFY(!main().findChild<QAction*>("ChooseTShens2")->isChecked());
    }

    // Ctrl+P prints the chosen garment for the person shown, with the sizes
    // as typed; the garment's window is left as it was.
    void ctrlPPrintsTheChosenGarmentForTheShownPerson() {
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkdir("Documents"));
        const QByteArray previousHome = qgetenv("HOME");
        // The PDF is expected in the Documents folder under HOME, so a temporary home keeps the
        // user's own files out of the test.
        qputenv("HOME", home.path().toUtf8());
        start({shirtPerson("Иван")});
        main().findChild<QAction*>("N25")->trigger();
        auto* chainse = qobject_cast<PatternSheet*>(formObject(QStringLiteral("Shens2")));
        // Opening the garment made it the chosen one. Its window is hidden and the main window
        // activated, so that the keys below reach the measurement box.
        chainse->hide();
        main().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main()));
        QLineEdit* waist = main().measurementBoxes[4];
        waist->setFocus();
        waist->selectAll();
        QTest::keyClicks(waist, "90");
        // Set up before the key press, because the print dialog is modal and the key press does
        // not return until it is closed.
        ModalDialogAnswer<QPrintDialog> print(
            [](QPrintDialog& dialog) { static_cast<QDialog&>(dialog).accept(); });
        // Sent to the box being edited, so the shortcut has to work while a size is typed and not
        // yet stored.
        QTest::keyClick(waist, Qt::Key_P, Qt::ControlModifier);
        // HOME applies to the whole process, so it is put back ahead of the checks, which may
        // leave the method.
        qputenv("HOME", previousHome);

        QCOMPARE(print.shown, 1);
        // The file name is made of the garment's title and the person's name.
        const QString text = pdfText(home.filePath("Documents/Рубаха, шенс — Иван.pdf"));
        QVERIFY2(text.contains("Мерки: Иван"), qPrintable(text));
        QVERIFY2(text.contains("55"), qPrintable(text));  // E / 2 + 10 for the typed 90
        // The garment's own window still shows no result and the same side, so the print did its
        // calculation without touching it.
        QCOMPARE(chainse->label("Label3")->text(), "");
        QCOMPARE(chainse->frontButton(), chainse->button("Button2"));
    }

    void savingAPdfPrintsMillimetres() {
        start({person("Иван", {{'M', "56"}})});
        main().findChild<QAction*>("ChooseTcap")->trigger();
        QTemporaryDir folder;
        const QString file = folder.filePath("шапка.pdf");
        // Has to exist before the action is triggered, since it answers the file dialog from
        // within; shown counts how often it did.
        auto save = saveAs(file);
        main().findChild<QAction*>("SavePdfAction")->trigger();
        QCOMPARE(save.shown, 1);
        QVERIFY2(QFileInfo::exists(file), qPrintable(QDir(folder.path()).entryList().join(' ')));
        const QString text = pdfText(file);
        // The size has a decimal comma because main() sets a Russian locale.
        QVERIFY2(text.contains("Шапка (таблетка)") && text.contains("18,7"), qPrintable(text));
    }

    // A measurement that does not convert is reported; nothing is asked or written.
    void unconvertibleMeasurementStopsThePrint() {
        start({person("Иван")});
        main().findChild<QAction*>("ChooseTShens2")->trigger();
        // No dialog is expected. Should one open, it is rejected instead of blocking the run, and
        // shown makes the last check fail.
        ModalDialogAnswer<QFileDialog> save([](QFileDialog& dialog) { dialog.reject(); });
        main().findChild<QAction*>("SavePdfAction")->trigger();
        // take() also empties the watcher, so cleanup() does not count this box as unexpected.
        const std::vector<DialogWatcher::Dialog> shown = dialogs_->take();
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown.front().icon, QMessageBox::Critical);
        QCOMPARE(shown.front().text,
                 "Could not convert variant of type (String) into type (Boolean)");
        QCOMPARE(save.shown, 0);
    }
};

int main(int argc, char** argv) {
    // A decimal comma, as a Russian desktop writes the sizes.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    // Constructed after the locale is set, since Qt takes it from the environment at this point.
    QApplication app(argc, argv);
    ShellDesktopTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ShellDesktopTest.moc"
