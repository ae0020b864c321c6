/*
 * Drives the data-aware controls with synthesized keys and clicks in a real window and checks what
 * follows in the controls, the table and the stored file. A test first fills a store file in a
 * temporary directory and only then builds a Form over it, because the table reads its rows once
 * when it opens. Keyboard focus is the state nearly everything hangs on: typed text stays in its
 * control until that control loses focus or a post asks for it, so the order of focus changes,
 * clicks and saves is part of what is tested. Message boxes are collected by a watcher, and one
 * that a test has not taken makes that test fail.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "DBEdit.h"
#include "DBGrid.h"
#include "DBNavigator.h"
#include "DBText.h"
#include "DialogWatcher.h"
#include "ErrorDisplay.h"
#include "StoreFixture.h"

using namespace tavelin;
using namespace tavelin::testing;

namespace {

// Types text as key presses into whichever control holds the focus, as a user does.
void type(const QString& text) {
    // The focus widget is looked up again for each character because the first one can move the
    // focus: typed into the grid, it opens a cell editor, and the rest must go there. With "Ян",
    // "Я" goes to the grid and "н" to the editor. Empty text sends nothing.
    for (const QChar character : text) {
        QWidget* target = QApplication::focusWidget();
        QVERIFY(target != nullptr);
        // The character travels as the event's text, so Cyrillic letters need no key code of their
        // own. sendEvent() delivers at once, and callers can check the result straight after
        // type() returns.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
}

// The key goes to whatever holds the focus, so the same Escape acts on an open cell editor, a box
// or the grid depending on what came before. Some widget must hold the focus when this is called.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// A window with the controls the main window places, all on one data source.
struct Form {
    // The store has to be open before table.open() can read the rows, and both come before the
    // controls are built, so these start out on a table that already has its data.
    explicit Form(const QString& file) : table(connection), source(table) {
        connection.open(file);
        table.open();
        window = std::make_unique<QWidget>();
        grid = new DBGrid(source, QStringLiteral("Name"));
        navigator = new DBNavigator(source);
        name = new DBText(source, QStringLiteral("Name"));
        boxE = new DBEdit(source, QStringLiteral("E"));
        boxA = new DBEdit(source, QStringLiteral("A"));
        save = new QPushButton(QStringLiteral("Сохранить"));
        // The Modified() test keeps a click with nothing to save from calling Post().
        QObject::connect(save, &QPushButton::clicked, guarded([this] {
                             if (table.Modified()) table.Post();
                         }));
        auto* layout = new QVBoxLayout(window.get());
        // Adding a control to the window's layout makes the window its parent, so the raw pointers
        // below are owned by the window and need no delete of their own.
        for (QWidget* control :
             std::initializer_list<QWidget*>{name, grid, navigator, boxE, boxA, save}) {
            layout->addWidget(control);
        }
        window->resize(300, 500);
        window->show();
        window->activateWindow();
        // The result is kept instead of checked here; focus() checks it, so a desktop that will
        // not activate the window fails the tests that need keyboard focus at that point, with a
        // clear cause.
        active = QTest::qWaitForWindowActive(window.get());
    }

    // visualRect() is in viewport coordinates, hence the click on the viewport and not on the grid
    // itself. The row must be scrolled into view, or there is no cell to hit. The click also takes
    // the focus from a box, which makes that box hand over its text.
    void clickRow(int row) {
        const QRect cell = grid->visualRect(grid->model()->index(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // A failed check returns from this helper only; the calling test is marked as failed but runs
    // on.
    void focus(QWidget* control) {
        QVERIFY(active);
        control->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), control);
    }
    // Reads the field, not a control, so a test can tell text still sitting in a box from text the
    // table has already received.
    QString field(const char* name) const {
        return table.FieldByName(QString::fromLatin1(name))->AsString();
    }

    // Members are destroyed in reverse order, so the window and its controls go before the source,
    // table and connection they refer to. Moving window above these would leave controls alive
    // with dangling references.
    StoreConnection connection;
    PersonTable table;
    DataSource source;
    std::unique_ptr<QWidget> window;
    DBGrid* grid;
    DBNavigator* navigator;
    DBText* name;
    DBEdit* boxE;
    DBEdit* boxA;
    QPushButton* save;
    bool active = false;
};

// Gives one digit per button in the order of the Button values, 1 for enabled: "000010" means that
// only the fifth button, Insert, can be pressed.
QString enabledButtons(const DBNavigator& navigator) {
    QString flags;
    for (int b = 0; b < DBNavigator::buttonCount; ++b) {
        flags += navigator.button(DBNavigator::Button(b))->isEnabled() ? QLatin1Char('1')
                                                                       : QLatin1Char('0');
    }
    return flags;
}

}  // namespace

// QtTest calls init() and cleanup() around every test function and every data row, so no row sees
// a file or message box left by another.
class DataAwareControlsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString file_;
    std::unique_ptr<DialogWatcher> boxes_;

    // The E values differ from person to person, so a stored column such as 72, 80, 90 shows both
    // what was written and to which row.
    void makeThreePersons() {
        makeStore(file_, {person(QStringLiteral("Иван"), {{'E', "70"}}),
                          person(QStringLiteral("Пётр"), {{'E', "80"}}),
                          person(QStringLiteral("Олег"), {{'E', "90"}})});
    }
    // Reads from the file by its name and not through the form's table, so unstored changes do not
    // show up here.
    QStringList stored(const QString& expression) { return storedColumn(file_, expression); }

private slots:
    void init() {
        // Assigning the new directory deletes the one of the previous test along with its store
        // file.
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        file_ = dir_->filePath(QStringLiteral("spisok.mdb"));
        boxes_ = std::make_unique<DialogWatcher>();
    }

    void cleanup() {
        // Tests that expect a message box call take() first, which empties the list; whatever is
        // left here was not expected.
        QVERIFY2(boxes_->dialogs().empty(),
                 qPrintable("unexpected message box: " + boxes_->summary()));
        // Undoes the read-only case of navigatorFollowsPositionAndState, since Windows does not
        // delete a write-protected file and the directory has to be removable.
        QFile::setPermissions(file_, QFile::ReadOwner | QFile::WriteOwner);
    }

    void emptyTableShowsNothing() {
        makeStore(file_);
        Form form(file_);
        QCOMPARE(form.name->text(), QString());
        QCOMPARE(form.boxE->text(), QString());
        QCOMPARE(form.grid->model()->rowCount(), 0);
        QCOMPARE(enabledButtons(*form.navigator), QStringLiteral("000010"));

        // Typing into a box of the empty list starts a new person holding the text.
        form.focus(form.boxE);
        // The first key already creates the row, and the grid counts it although nothing is stored
        // yet: the state is Insert and the row count goes from 0 to 1.
        type(QStringLiteral("70"));
        QCOMPARE(form.boxE->text(), QStringLiteral("70"));
        QCOMPARE(form.table.state(), TableState::Insert);
        QCOMPARE(form.grid->model()->rowCount(), 1);
    }

    // The indicator shows the first person's edit mark as soon as a box is typed
    // into: what the grid shows without being asked to repaint.
    void indicatorMarksTheFirstPersonsEdit() {
        makeThreePersons();
        Form form(file_);
        QVERIFY(QTest::qWaitForWindowExposed(form.window.get()));
        QHeaderView* indicator = form.grid->verticalHeader();
        // Takes the pixels that are really on the screen. QWidget::grab() would paint the header
        // afresh and so hide a missing repaint. Pending events are processed first so that an
        // update already requested gets drawn.
        const auto onScreen = [&] {
            QCoreApplication::processEvents();
            QWidget* window = form.window.get();
            const QImage screen = window->screen()->grabWindow(window->winId()).toImage();
            const QRect area(indicator->mapTo(window, QPoint(0, 0)), indicator->size());
            // Widget geometry is in logical pixels and the screenshot in device pixels: at a ratio
            // of 2, a header at (10, 40) starts at (20, 80) in the image. The common format keeps
            // the comparison to colours alone.
            const qreal ratio = window->devicePixelRatio();
            return screen.copy(QRect((area.topLeft() * ratio), area.size() * ratio))
                .convertToFormat(QImage::Format_RGB32);
        };
        const QImage browsing = onScreen();
        QCOMPARE(form.grid->model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("▶"));

        form.focus(form.boxE);
        type(QStringLiteral("5"));
        QCOMPARE(form.table.state(), TableState::Edit);
        QCOMPARE(form.grid->model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("I"));
        const QImage editing = onScreen();
        QVERIFY(editing != browsing);
        // A forced repaint must change nothing. If part of the header had still been out of date,
        // this would bring it up to date and the two images would differ.
        indicator->viewport()->repaint();
        QCOMPARE(onScreen(), editing);
    }

    // A grid that goes while it holds the focus, as the main window's grid does when the
    // program ends, hears nothing of its own last loss of focus (the sanitizers watch).
    void focusedGridGoesQuietly() {
        makeThreePersons();
        Form form(file_);
        form.focus(form.grid);
        // A new untouched row is the telling case, because leaving the grid normally drops it.
        // That the state is still Insert after the delete shows that the dying grid did not act on
        // its focus loss.
        press(Qt::Key_Insert);
        QCOMPARE(form.table.state(), TableState::Insert);
        // Deleting a child also takes it out of its parent, so the window will not delete the grid
        // again; the exchange leaves no dangling pointer in the form.
        delete std::exchange(form.grid, nullptr);
        QCOMPARE(form.table.state(), TableState::Insert);
        QCOMPARE(QApplication::focusWidget(), nullptr);
    }

    void navigatorFollowsPositionAndState_data() {
        QTest::addColumn<int>("persons");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("enabled");  // first, prior, next, last, insert, delete
        QTest::newRow("first of three") << 3 << 0 << false << "001111";
        QTest::newRow("middle of three") << 3 << 1 << false << "111111";
        QTest::newRow("last of three") << 3 << 2 << false << "110011";
        QTest::newRow("only person") << 1 << 0 << false << "000011";
        // The middle row of a read-only file keeps all four moves and loses Insert and Delete, the
        // counterpart of "middle of three" with its 111111.
        QTest::newRow("read-only file") << 3 << 1 << true << "111100";
    }

    void navigatorFollowsPositionAndState() {
        QFETCH(int, persons);
        QFETCH(int, row);
        QFETCH(bool, readOnly);
        QFETCH(QString, enabled);
        std::vector<PersonRecord> records;
        for (int p = 0; p < persons; ++p)
            records.push_back(person(QStringLiteral("Person %1").arg(p)));
        makeStore(file_, records);
        // The protection has to come after makeStore(), which writes the file, and before the form
        // opens it, because the test is about a file that is read-only from the start.
        if (readOnly) QVERIFY(QFile::setPermissions(file_, QFile::ReadOwner));
        Form form(file_);
        form.clickRow(row);
        QCOMPARE(form.table.currentRow(), std::optional<int>(row));
        QCOMPARE(enabledButtons(*form.navigator), enabled);
    }

    void navigatorButtonsMoveAndCarryHints() {
        makeThreePersons();
        Form form(file_);
        QStringList hints;
        for (int b = 0; b < DBNavigator::buttonCount; ++b) {
            hints << form.navigator->button(DBNavigator::Button(b))->toolTip();
        }
        QCOMPARE(hints, (QStringList{"Первая запись", "Вперед", "Назад", "Последняя запись",
                                     "Добавить", "Удалить"}));

        QTest::mouseClick(form.navigator->button(DBNavigator::Button::Last), Qt::LeftButton);
        QCOMPARE(form.name->text(), QStringLiteral("Олег"));
        QCOMPARE(form.grid->currentIndex().row(), 2);
        QTest::mouseClick(form.navigator->button(DBNavigator::Button::Prior), Qt::LeftButton);
        QCOMPARE(form.name->text(), QStringLiteral("Пётр"));
        QCOMPARE(form.boxE->text(), QStringLiteral("80"));
    }

    // A measurement typed into a box is read as typed and stored by a click on another person.
    void typedMeasurementIsStoredByClickOnAnotherPerson_data() {
        // E holds text, so nothing is parsed or trimmed: "70,5" keeps its comma and " 72 " comes
        // back with both blanks.
        QTest::addColumn<QString>("typed");
        QTest::newRow("number") << "72";
        QTest::newRow("decimal comma") << "70,5";
        QTest::newRow("letters") << "семьдесят два";
        QTest::newRow("blanks around") << " 72 ";
    }

    void typedMeasurementIsStoredByClickOnAnotherPerson() {
        QFETCH(QString, typed);
        makeThreePersons();
        Form form(file_);
        form.focus(form.boxE);
        // With the old text selected the first key replaces it; otherwise the typed text would be
        // mixed with the 70.
        form.boxE->selectAll();
        type(typed);
        QCOMPARE(form.boxE->text(), typed);
        QCOMPARE(form.table.state(), TableState::Edit);
        QCOMPARE(form.field("E"), QStringLiteral("70"));  // not yet handed over

        // The click does two things in order: the box loses the focus and hands its text over,
        // then the table stores the row before row 2 becomes current.
        form.clickRow(2);
        QCOMPARE(stored(QStringLiteral("E")), (QStringList{typed, "80", "90"}));
        QCOMPARE(form.table.currentRow(), std::optional<int>(2));
        QCOMPARE(form.table.state(), TableState::Browse);
        QCOMPARE(form.boxE->text(), QStringLiteral("90"));
    }

    // A post takes first the text a box holds and has not handed over yet.
    void postTakesTheTextABoxStillHolds() {
        makeThreePersons();
        Form form(file_);
        form.focus(form.boxE);
        form.boxE->selectAll();
        type(QStringLiteral("72"));
        QCOMPARE(form.field("E"), QStringLiteral("70"));  // not yet handed over
        form.table.Post();
        // The focus has not moved, so the text cannot have been handed over by a focus loss; it
        // came through the table's request to its controls during Post().
        QCOMPARE(QApplication::focusWidget(), form.boxE);
        QCOMPARE(form.table.state(), TableState::Browse);
        QCOMPARE(stored(QStringLiteral("E")), (QStringList{"72", "80", "90"}));
    }

    void escapeInBoxRestoresItsField() {
        makeThreePersons();
        Form form(file_);
        form.focus(form.boxE);
        type(QStringLiteral("5"));
        press(Qt::Key_Escape);
        QCOMPARE(form.boxE->text(), QStringLiteral("70"));
        QCOMPARE(form.table.state(), TableState::Edit);
        // Leaving the box hands over the restored 70, which equals the stored value. The table is
        // then in Edit with nothing modified.
        form.focus(form.boxA);
        QVERIFY(!form.table.Modified());
    }

    void fiftyFirstCharacterIsRefused_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("paste");
        QTest::newRow("box, typed") << "box" << false;
        QTest::newRow("box, pasted") << "box" << true;
        QTest::newRow("name cell, typed") << "grid" << false;
        QTest::newRow("name cell, pasted") << "grid" << true;
    }

    void fiftyFirstCharacterIsRefused() {
        QFETCH(QString, control);
        QFETCH(bool, paste);
        makeThreePersons();
        Form form(file_);
        // The 50th character differs from the 49 before it, so the comparison shows that exactly
        // the 50th is kept. The six letters added to make tooLong must all be refused, whether
        // they come one by one or in a single paste.
        const QString fifty = QString(49, QChar(u'ж')) + QStringLiteral("я");
        const QString tooLong = fifty + QStringLiteral("лишнее");
        if (control == QLatin1String("box")) {
            form.focus(form.boxE);
            form.boxE->selectAll();
        } else {
            form.focus(form.grid);
            press(Qt::Key_F2);
            QVERIFY(form.grid->cellEditor() != nullptr);
            form.grid->cellEditor()->selectAll();
        }
        if (paste) {
            QApplication::clipboard()->setText(tooLong);
            press(Qt::Key_V, Qt::ControlModifier);
        } else {
            type(tooLong);
        }
        // Moving the focus first makes the box or cell editor hand over its text, so the table is
        // modified by the time the button asks.
        form.focus(form.save);
        QTest::mouseClick(form.save, Qt::LeftButton);
        QCOMPARE(form.table.state(), TableState::Browse);
        QCOMPARE(
            stored(control == QLatin1String("box") ? QStringLiteral("E") : QStringLiteral("Name"))
                .first(),
            fifty);
    }

    // A value longer than the boxes take, stored by another program, is shown and
    // kept whole: only the typing is limited, and the value cannot grow.
    void longerStoredValueIsShownAndKeptWhole_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("box") << "box";
        QTest::newRow("name cell") << "grid";
    }

    void longerStoredValueIsShownAndKeptWhole() {
        QFETCH(QString, control);
        makeThreePersons();
        const QString sixtyOne = QString(60, QChar(u'ж')) + QStringLiteral("я");
        // Written with plain SQL past the table, as another program would do it, and before the
        // form opens, since later changes to the file would not reach its rows. Both columns get
        // the long value, so the one not edited can be checked too.
        RawDatabase(file_).execute(
            QStringLiteral("UPDATE Spisok SET Name = '%1', E = '%1' WHERE Name = 'Иван'")
                .arg(sixtyOne));
        Form form(file_);
        QLineEdit* line = nullptr;
        if (control == QLatin1String("box")) {
            form.focus(form.boxE);
            line = form.boxE;
        } else {
            QCOMPARE(form.grid->model()->index(0, 0).data().toString(), sixtyOne);
            form.focus(form.grid);
            press(Qt::Key_F2);
            line = form.grid->cellEditor();
            QVERIFY(line != nullptr);
        }
        QCOMPARE(line->text(), sixtyOne);
        // The limit for this value is its own length, 61. Backspace leaves 60 characters, "a"
        // fills the free place and "b" is refused, so the text ends in "a" and is 61 long again.
        press(Qt::Key_End);
        press(Qt::Key_Backspace);
        type(QStringLiteral("ab"));
        const QString edited = sixtyOne.chopped(1) + QStringLiteral("a");
        QCOMPARE(line->text(), edited);
        form.focus(form.save);
        QTest::mouseClick(form.save, Qt::LeftButton);
        QCOMPARE(form.table.state(), TableState::Browse);
        QCOMPARE(
            stored(control == QLatin1String("box") ? QStringLiteral("E") : QStringLiteral("Name"))
                .first(),
            edited);
        // Storing the edited column must not shorten the other one, which still holds its 61
        // characters.
        QCOMPARE(
            stored(control == QLatin1String("box") ? QStringLiteral("Name") : QStringLiteral("E"))
                .first(),
            sixtyOne);
    }

    // Escape in the name cell first restores typed text, then drops the row's changes,
    // those the boxes handed over included.
    void escapeInGridWorksInTwoLevels_data() {
        QTest::addColumn<QString>("typedInCell");
        QTest::newRow("typed text in the cell") << "Ян";
        QTest::newRow("cell opened, nothing typed") << "";
        QTest::newRow("cell closed") << "-";
    }

    void escapeInGridWorksInTwoLevels() {
        QFETCH(QString, typedInCell);
        makeThreePersons();
        // Comparing the whole file at the end proves that nothing was written, not even a value
        // that was later put back.
        const QByteArray before = fileBytes(file_);
        Form form(file_);
        form.focus(form.boxE);
        form.boxE->selectAll();
        type(QStringLiteral("72"));
        // Row 0 is already current, so this click moves the focus without storing the row; the 72
        // stays an unstored change.
        form.clickRow(0);  // leaving the box hands the text over
        QCOMPARE(form.field("E"), QStringLiteral("72"));
        QCOMPARE(QApplication::focusWidget(), form.grid);

        // An empty string opens the cell without typing and "-" leaves it closed. In both cases
        // there is no typed text to restore, so the single Escape below already drops the row's
        // changes.
        if (typedInCell.isEmpty()) {
            press(Qt::Key_F2);
            QVERIFY(form.grid->cellEditor() != nullptr);
        } else if (typedInCell != QLatin1String("-")) {
            type(typedInCell);
            QVERIFY(form.grid->cellEditor() != nullptr);
            QCOMPARE(form.grid->cellEditor()->text(), typedInCell);
            // The first level gives back the name only; the 72 from the box and the Edit state
            // survive it.
            press(Qt::Key_Escape);
            QCOMPARE(form.field("Name"), QStringLiteral("Иван"));
            QCOMPARE(form.field("E"), QStringLiteral("72"));
            QCOMPARE(form.table.state(), TableState::Edit);
            QCOMPARE(QApplication::focusWidget(), form.grid);
        }

        press(Qt::Key_Escape);
        QCOMPARE(form.table.state(), TableState::Browse);
        QCOMPARE(form.field("E"), QStringLiteral("70"));
        QCOMPARE(form.boxE->text(), QStringLiteral("70"));
        QCOMPARE(form.name->text(), QStringLiteral("Иван"));
        QCOMPARE(fileBytes(file_), before);
    }

    void newRowFromTheGrid_data() {
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<QStringList>("storedNames");
        QTest::addColumn<QString>("currentName");
        // The new row takes the place of Пётр at row 1 and pushes him to row 2. Dropping it brings
        // him back to row 1, so he is current again.
        QTest::newRow("left untouched")
            << QString() << QStringList{"Иван", "Пётр", "Олег"} << "Пётр";
        QTest::newRow("named and saved")
            << "Анна" << QStringList{"Иван", "Пётр", "Олег", "Анна"} << "Анна";
    }

    void newRowFromTheGrid() {
        QFETCH(QString, typedName);
        QFETCH(QStringList, storedNames);
        QFETCH(QString, currentName);
        makeThreePersons();
        Form form(file_);
        form.clickRow(1);
        QTest::mouseClick(form.navigator->button(DBNavigator::Button::Insert), Qt::LeftButton);
        QCOMPARE(form.table.state(), TableState::Insert);
        QCOMPARE(form.grid->model()->rowCount(), 4);
        QCOMPARE(form.grid->model()->headerData(1, Qt::Vertical).toString(), QStringLiteral("*"));
        form.focus(form.grid);
        type(typedName);

        // The mouse click itself takes the focus from the grid, which ends the cell editor and
        // settles the new row before the button's handler runs.
        QTest::mouseClick(form.save, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), form.save);
        QCOMPARE(form.table.state(), TableState::Browse);
        QCOMPARE(stored(QStringLiteral("Name")), storedNames);
        QCOMPARE(form.name->text(), currentName);
        QCOMPARE(form.grid->model()->rowCount(), storedNames.size());
        QCOMPARE(form.grid->currentIndex().row(), int(*form.table.currentRow()));
        if (!typedName.isEmpty()) {
            // quote() turns a NULL into the word NULL; joined without it, the whole result would
            // be NULL. "4NULL" thus says that the ID follows the three existing ones and that the
            // untouched E was stored as NULL and not as an empty string.
            QCOMPARE(RawDatabase(file_).value(
                         QStringLiteral("SELECT ID || quote(E) FROM Spisok WHERE Name = 'Анна'")),
                     QStringLiteral("4NULL"));
        }
    }

    void keysMoveBetweenRowsAndAppend_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("fromRow");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<int>("rows");
        QTest::newRow("Tab in the middle") << int(Qt::Key_Tab) << 0 << 1 << 2 << 3;
        // Qt reports Shift+Tab as the key Backtab with the Shift modifier still set, so both are
        // needed.
        QTest::newRow("Shift+Tab in the middle")
            << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << 1 << 0 << 3;
        QTest::newRow("Tab on the last row") << int(Qt::Key_Tab) << 0 << 2 << 3 << 4;
        QTest::newRow("Down on the last row") << int(Qt::Key_Down) << 0 << 2 << 3 << 4;
        // Insert adds the row at the current place, so the row number stays 1 while the count
        // rises to 4.
        QTest::newRow("Insert") << int(Qt::Key_Insert) << 0 << 1 << 1 << 4;
    }

    void keysMoveBetweenRowsAndAppend() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, fromRow);
        QFETCH(int, toRow);
        QFETCH(int, rows);
        makeThreePersons();
        Form form(file_);
        form.clickRow(fromRow);
        press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(form.table.currentRow(), std::optional<int>(toRow));
        QCOMPARE(form.grid->currentIndex().row(), toRow);
        QCOMPARE(form.table.RecordCount(), rows);
        QCOMPARE(QApplication::focusWidget(), form.grid);
        // Applies to Tab and Down on the last row, which have just appended a row and now stand on
        // it.
        if (rows > 3 && key != Qt::Key_Insert) {
            // Pressing again on the untouched new last row adds no second one.
            press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(form.table.RecordCount(), rows);
        }
    }

    void deleteAsksForConfirmation_data() {
        QTest::addColumn<bool>("fromNavigator");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("storedNames");
        QTest::addColumn<QString>("currentName");
        const QStringList all{"Иван", "Пётр", "Олег"};
        // Deleting row 1 makes the person after it current, so Олег is shown; Cancel leaves Пётр
        // in place.
        QTest::newRow("Ctrl+Delete, OK")
            << false << int(QMessageBox::Ok) << QStringList{"Иван", "Олег"} << "Олег";
        QTest::newRow("Ctrl+Delete, Cancel") << false << int(QMessageBox::Cancel) << all << "Пётр";
        QTest::newRow("navigator, OK")
            << true << int(QMessageBox::Ok) << QStringList{"Иван", "Олег"} << "Олег";
        QTest::newRow("navigator, Cancel") << true << int(QMessageBox::Cancel) << all << "Пётр";
    }

    void deleteAsksForConfirmation() {
        QFETCH(bool, fromNavigator);
        QFETCH(int, answer);
        QFETCH(QStringList, storedNames);
        QFETCH(QString, currentName);
        makeThreePersons();
        Form form(file_);
        form.clickRow(1);
        // The answer must be set beforehand, because the question runs inside the click or key
        // press, which returns only after it has been answered.
        boxes_->setAnswer(QMessageBox::StandardButton(answer));
        if (fromNavigator) {
            QTest::mouseClick(form.navigator->button(DBNavigator::Button::Delete), Qt::LeftButton);
        } else {
            press(Qt::Key_Delete, Qt::ControlModifier);
        }
        const auto seen = boxes_->take();
        QCOMPARE(seen.size(), std::size_t(1));
        QCOMPARE(seen[0].title, QStringLiteral("Confirm"));
        QCOMPARE(seen[0].text, QStringLiteral("Delete record?"));
        QCOMPARE(seen[0].icon, QMessageBox::Question);
        QCOMPARE(stored(QStringLiteral("Name")), storedNames);
        QCOMPARE(form.name->text(), currentName);
    }

    // Another copy changed the person: the implicit post on a click is refused, the
    // error display shows why, and the row stays current with what was typed.
    void refusedPostReachesTheErrorDisplay() {
        makeThreePersons();
        Form form(file_);
        {
            // This second table stores 71 after the form has read 70. Updates are matched on the
            // values as read, so the form's later post no longer finds its row. The scope closes
            // the second connection before the form goes on.
            StoreConnection otherConnection;
            otherConnection.open(file_);
            PersonTable other(otherConnection);
            other.open();
            other.FieldByName(QStringLiteral("E"))->setAsString(QStringLiteral("71"));
            other.Post();
        }
        form.focus(form.boxE);
        form.boxE->selectAll();
        type(QStringLiteral("72"));
        form.clickRow(1);

        const auto seen = boxes_->take();
        QCOMPARE(seen.size(), std::size_t(1));
        QCOMPARE(seen[0].objectName, QStringLiteral("ErrorDisplay"));
        QVERIFY(seen[0].text.startsWith(
            QLatin1String("Another copy of the program changed or deleted this person")));
        QCOMPARE(form.table.currentRow(), std::optional<int>(0));
        QCOMPARE(form.grid->currentIndex().row(), 0);
        QCOMPARE(form.table.state(), TableState::Edit);
        QCOMPARE(form.boxE->text(), QStringLiteral("72"));
        // The file keeps the other copy's 71; the refused 72 lives on only in the form.
        QCOMPARE(stored(QStringLiteral("E")), (QStringList{"71", "80", "90"}));

        // The highlight stays with the boxes on the current row, not on the clicked one.
        const QItemSelectionModel& selection = *form.grid->selectionModel();
        QVERIFY(selection.isSelected(form.grid->model()->index(0, 0)));
        QVERIFY(!selection.isSelected(form.grid->model()->index(1, 0)));
        const QImage shown = form.grid->viewport()->grab().toImage();
        // Samples near the right edge of the cell, where the short names leave the background
        // bare. Row 0 must differ from row 1, and row 1 must look like row 2, which was never
        // clicked.
        auto background = [&](int row) {
            const QRect cell = form.grid->visualRect(form.grid->model()->index(row, 0));
            return shown.pixelColor(cell.right() - 3, cell.center().y());
        };
        QVERIFY(background(0) != background(1));
        QCOMPARE(background(1), background(2));
    }

    void manyPersonsCostNothingPerRow() {
        std::vector<PersonRecord> persons;
        for (int p = 0; p < 100000; ++p)
            persons.push_back(person(QStringLiteral("Персона %1").arg(p), {{'E', "70"}}));
        makeStore(file_, persons);

        // How long this takes is measured in the benchmarks (GridThroughAllPersons).
        Form form(file_);
        form.focus(form.grid);
        press(Qt::Key_End, Qt::ControlModifier);
        QApplication::processEvents();
        for (int page = 0; page < 20; ++page) press(Qt::Key_PageUp);
        QApplication::processEvents();

        QCOMPARE(form.table.RecordCount(), 100000);
        // Ctrl+End goes to row 99999. Even at one row per page, 20 presses end at 99979, just
        // below the bound of 99980, so a stuck Page Up is noticed.
        QVERIFY(*form.table.currentRow() < 100000 - 20);
        // Person N stands at row N, so the name shown must carry the number of the current row.
        QCOMPARE(form.name->text(), QStringLiteral("Персона %1").arg(*form.table.currentRow()));
        // Rows are painted and have no widgets of their own; a widget per row would show up here
        // as a child of the viewport.
        QVERIFY(form.grid->viewport()->findChildren<QWidget*>().isEmpty());
    }
};

QTEST_MAIN(DataAwareControlsTest)
#include "DataAwareControlsTest.moc"
