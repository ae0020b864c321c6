/*
 * Drives a PersonTable against a real database file and checks both what the table reports and
 * what the file holds afterwards. A test fills the file with makeStore, opens it through
 * OpenTable, acts, and then reads the stored columns back or, where nothing may be written,
 * compares the whole file byte for byte. Tests with a _data partner receive the table operation
 * itself as a TableAction, so one body covers several ways of leaving or ending an edit.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "PersonTable.h"
#include "StoreFixture.h"

using namespace tavelin;
using namespace tavelin::testing;

namespace {

using TableAction = std::function<void(PersonTable&)>;

// An empty result means that no StoreError was thrown, so comparing with a message also proves
// that the action was refused. Other exceptions pass through and fail the test.
QString storeMessage(const std::function<void()>& action) {
    try {
        action();
    } catch (const StoreError& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// A connection and an open table over one file, as the main window holds them.
struct OpenTable {
    explicit OpenTable(const QString& file) : table(connection) {
        connection.open(file);
        table.open();
    }
    // Must stay declared before the table: members are initialised in this order and the table's
    // constructor takes the connection. Destruction runs in reverse, so the table goes first.
    StoreConnection connection;
    PersonTable table;

    QString name() const { return table.FieldByName(QStringLiteral("Name"))->AsString(); }
    QString field(const char* fieldName) const {
        return table.FieldByName(QString::fromLatin1(fieldName))->AsString();
    }
    // Only changes the row in memory and brings a browsing table into Edit; the file changes once
    // the row is posted, by Post or by a move.
    void set(const char* fieldName, const QString& text) {
        table.FieldByName(QString::fromLatin1(fieldName))->setAsString(text);
    }
};

}  // namespace

// QTest columns and QFETCH carry values through QVariant, which needs these types declared; the
// macro has to stand outside every namespace.
Q_DECLARE_METATYPE(TableAction)
Q_DECLARE_METATYPE(tavelin::TableState)

class PersonTableTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString file_;

    // Иван, Пётр and Олег, with E and W filled.
    void makeThreePersons() {
        PersonRecord ivan = person(QStringLiteral("Иван"), {{'E', "70"}});
        // Only the first person gets a W, so the tests can see both a text and a NULL come through
        // a post of another field.
        ivan.texts[kReservedColumn] = "w1";
        makeStore(file_, {ivan, person(QStringLiteral("Пётр"), {{'E', "80"}}),
                          person(QStringLiteral("Олег"), {{'E', "90"}})});
    }
    // Takes any SQL expression, not just a column name: quote(W) tells NULL from a text, and
    // count(*) yields a single value. It reads the file, not the open table.
    QStringList stored(const QString& expression) { return storedColumn(file_, expression); }

private slots:
    // Qt Test calls this before each test function and again for each data row, so no case sees a
    // file that another one changed. Replacing the pointer also removes the previous directory.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        file_ = dir_->filePath(QStringLiteral("spisok.mdb"));
    }

    void emptyTableHasNoCurrentRow() {
        makeStore(file_);
        // Taken before the table is opened, so the comparison at the end covers opening as well as
        // the calls that follow.
        const QByteArray before = fileBytes(file_);
        OpenTable open(file_);
        QCOMPARE(open.table.state(), TableState::Browse);
        QVERIFY(open.table.IsEmpty());
        QVERIFY(!open.table.currentRow().has_value());
        QVERIFY(open.table.atBeginning() && open.table.atEnd());
        QCOMPARE(open.name(), QString());
        QVERIFY(open.table.FieldByName(QStringLiteral("E"))->IsNull());
        // Moving in an empty table has to be harmless: an exception here would fail the test,
        // while Delete below is refused with a message.
        open.table.Next();
        open.table.Last();
        QCOMPARE(storeMessage([&] { open.table.Delete(); }),
                 QStringLiteral("Cannot perform this operation on an empty dataset"));
        QCOMPARE(fileBytes(file_), before);
    }

    // Rule 1: a changed row is stored before another row becomes current or a row is added.
    void changedRowIsStoredBeforeMoving_data() {
        QTest::addColumn<TableAction>("move");
        QTest::addColumn<int>("currentAfter");
        QTest::addColumn<TableState>("stateAfter");
        // std::function calls a member function pointer on the table it is given, so methods
        // without arguments fit directly; moveTo needs a lambda to supply its row.
        QTest::newRow("First") << TableAction(&PersonTable::First) << 0 << TableState::Browse;
        QTest::newRow("Prior") << TableAction(&PersonTable::Prior) << 0 << TableState::Browse;
        QTest::newRow("Next") << TableAction(&PersonTable::Next) << 2 << TableState::Browse;
        QTest::newRow("Last") << TableAction(&PersonTable::Last) << 2 << TableState::Browse;
        QTest::newRow("click on a row")
            << TableAction([](PersonTable& t) { t.moveTo(0); }) << 0 << TableState::Browse;
        // The move starts at row 1 of rows 0 to 2. Insert puts the new row at 1, ahead of the
        // changed one, and Append puts it after the last, at 3.
        QTest::newRow("Insert") << TableAction(&PersonTable::Insert) << 1 << TableState::Insert;
        QTest::newRow("Append") << TableAction(&PersonTable::Append) << 3 << TableState::Insert;
    }

    void changedRowIsStoredBeforeMoving() {
        QFETCH(TableAction, move);
        QFETCH(int, currentAfter);
        QFETCH(TableState, stateAfter);
        makeThreePersons();
        OpenTable open(file_);
        open.table.Next();
        open.set("E", QStringLiteral("82,5 см"));
        QCOMPARE(open.table.state(), TableState::Edit);
        QVERIFY(open.table.Modified());

        move(open.table);
        QCOMPARE(open.table.currentRow(), std::optional<int>(currentAfter));
        QCOMPARE(open.table.state(), stateAfter);
        // Three values are expected for Insert and Append too, since their new row is not stored
        // yet. The text with its decimal comma and unit must come back exactly as typed.
        QCOMPARE(stored(QStringLiteral("E")), (QStringList{"70", "82,5 см", "90"}));
        QCOMPARE(stored(QStringLiteral("quote(W)")), (QStringList{"'w1'", "NULL", "NULL"}));
    }

    void untouchedEditIsDroppedWithoutWriting() {
        makeThreePersons();
        const QByteArray before = fileBytes(file_);
        OpenTable open(file_);
        open.table.edit();
        open.set("E", QStringLiteral("70"));  // the value it already holds
        // Setting an equal value does not count as a change, which is why the move below has
        // nothing to post.
        QVERIFY(!open.table.Modified());
        open.table.Next();
        QCOMPARE(open.table.state(), TableState::Browse);
        QCOMPARE(fileBytes(file_), before);
    }

    // Rows Иван, *new*, Пётр, Олег with the untouched new row current.
    void untouchedNewRowVanishes_data() {
        QTest::addColumn<TableAction>("action");
        QTest::addColumn<QString>("currentName");
        QTest::addColumn<int>("rows");
        QTest::newRow("Next") << TableAction(&PersonTable::Next) << "Пётр" << 3;
        QTest::newRow("Prior") << TableAction(&PersonTable::Prior) << "Иван" << 3;
        QTest::newRow("Last") << TableAction(&PersonTable::Last) << "Олег" << 3;
        // The target row is counted with the new row still present: row 3 is Олег here and becomes
        // row 2 once the new row is gone.
        QTest::newRow("click below it")
            << TableAction([](PersonTable& t) { t.moveTo(3); }) << "Олег" << 3;
        QTest::newRow("click above it")
            << TableAction([](PersonTable& t) { t.moveTo(0); }) << "Иван" << 3;
        QTest::newRow("Cancel") << TableAction(&PersonTable::Cancel) << "Пётр" << 3;
        // Deleting the untouched new row only drops it; all three stored persons remain.
        QTest::newRow("Delete") << TableAction(&PersonTable::Delete) << "Пётр" << 3;
        // The first new row vanishes and another takes its place, so the count stays at 4 and the
        // current name is empty.
        QTest::newRow("another Insert") << TableAction(&PersonTable::Insert) << "" << 4;
    }

    void untouchedNewRowVanishes() {
        QFETCH(TableAction, action);
        QFETCH(QString, currentName);
        QFETCH(int, rows);
        makeThreePersons();
        const QByteArray before = fileBytes(file_);
        OpenTable open(file_);
        open.table.Next();
        open.table.Insert();
        QCOMPARE(open.table.currentRow(), std::optional<int>(1));
        QCOMPARE(open.table.RecordCount(), 4);

        action(open.table);
        QCOMPARE(open.name(), currentName);
        QCOMPARE(open.table.RecordCount(), rows);
        QCOMPARE(fileBytes(file_), before);
    }

    void newRowIsStoredWithFreshId() {
        makeThreePersons();
        OpenTable open(file_);
        open.table.Append();
        QCOMPARE(open.table.state(), TableState::Insert);
        open.set("Name", QStringLiteral("Анна"));
        open.table.Post();
        QCOMPARE(open.table.state(), TableState::Browse);
        // The stored persons hold 1 to 3, so the new one gets 4, and the table shows that number
        // right after Post.
        QCOMPARE(open.field("ID"), QStringLiteral("4"));
        QCOMPARE(stored(QStringLiteral("ID || ':' || Name")),
                 (QStringList{"1:Иван", "2:Пётр", "3:Олег", "4:Анна"}));
        // Fields that were never set are stored as NULL, not as empty text: quote gives NULL for
        // each of the two, joined here into one string.
        QCOMPARE(RawDatabase(file_).value(
                     QStringLiteral("SELECT quote(E) || quote(W) FROM Spisok WHERE ID = 4")),
                 QStringLiteral("NULLNULL"));
    }

    void cancelForgetsEveryUnstoredChange() {
        makeThreePersons();
        const QByteArray before = fileBytes(file_);
        OpenTable open(file_);
        open.set("E", QStringLiteral("72"));
        open.set("Name", QStringLiteral("Иван Грозный"));
        open.table.Cancel();
        QCOMPARE(open.table.state(), TableState::Browse);
        QCOMPARE(open.field("E"), QStringLiteral("70"));
        QCOMPARE(open.name(), QStringLiteral("Иван"));
        QCOMPARE(fileBytes(file_), before);
    }

    void unstoredChangeIsGoneAfterReopening() {
        makeThreePersons();
        {
            // The inner block destroys the table and its connection with the edit still pending;
            // closing must not post it.
            OpenTable open(file_);
            open.set("E", QStringLiteral("72"));
        }
        OpenTable reopened(file_);
        QCOMPARE(reopened.field("E"), QStringLiteral("70"));
    }

    void deleteMakesTheFollowingRowCurrent_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("currentName");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("first") << 0 << "Пётр" << QStringList{"Пётр", "Олег"};
        QTest::newRow("middle") << 1 << "Олег" << QStringList{"Иван", "Олег"};
        // With no following row left, the one before becomes current: deleting row 2 leads to Пётр
        // at row 1.
        QTest::newRow("last") << 2 << "Пётр" << QStringList{"Иван", "Пётр"};
    }

    void deleteMakesTheFollowingRowCurrent() {
        QFETCH(int, row);
        QFETCH(QString, currentName);
        QFETCH(QStringList, left);
        makeThreePersons();
        OpenTable open(file_);
        open.table.moveTo(row);
        open.table.Delete();
        QCOMPARE(open.name(), currentName);
        QCOMPARE(open.table.RecordCount(), 2);
        QCOMPARE(stored(QStringLiteral("Name")), left);
    }

    void deletingTheOnlyRowLeavesAnEmptyTable() {
        makeStore(file_, {person(QStringLiteral("Иван"))});
        OpenTable open(file_);
        open.table.Delete();
        QVERIFY(open.table.IsEmpty());
        QVERIFY(!open.table.currentRow().has_value());
        QCOMPARE(open.name(), QString());
        QCOMPARE(stored(QStringLiteral("count(*)")), QStringList{"0"});
    }

    // Two copies of the program on one file: the second post is refused, the first
    // copy's values stay stored and the second keeps what was typed.
    void refusedPostKeepsTheRowAsTyped_data() {
        QTest::addColumn<TableAction>("otherCopy");
        QTest::addColumn<QString>("storedE");
        QTest::newRow("other copy changed the person") << TableAction([](PersonTable& t) {
            t.FieldByName(QStringLiteral("E"))->setAsString(QStringLiteral("71"));
            t.Post();
        }) << "71";
        QTest::newRow("other copy deleted the person") << TableAction(&PersonTable::Delete) << "";
    }

    void refusedPostKeepsTheRowAsTyped() {
        QFETCH(TableAction, otherCopy);
        QFETCH(QString, storedE);
        makeThreePersons();
        // Both copies read the person before either writes, so each starts from E = 70 and the
        // later post can be recognised as a conflict.
        OpenTable own(file_);
        OpenTable other(file_);
        own.set("E", QStringLiteral("72"));
        otherCopy(other.table);

        const QString conflict = QStringLiteral(
            "Another copy of the program changed or deleted this person since it was read; nothing "
            "was stored");
        QCOMPARE(storeMessage([&] { own.table.Post(); }), conflict);
        QCOMPARE(own.table.state(), TableState::Edit);
        QCOMPARE(own.field("E"), QStringLiteral("72"));
        // Next has to post the changed row first, so it meets the same refusal and the table stays
        // on row 0 with the typed text.
        QCOMPARE(storeMessage([&] { own.table.Next(); }), conflict);
        QCOMPARE(own.table.currentRow(), std::optional<int>(0));
        QCOMPARE(own.field("E"), QStringLiteral("72"));
        QCOMPARE(storeMessage([&] { own.table.Delete(); }), conflict);
        QCOMPARE(own.table.RecordCount(), 3);
        // An empty storedE stands for a deleted person, for whom the query returns no row at all
        // rather than an empty value.
        QCOMPARE(
            RawDatabase(file_).column(QStringLiteral("SELECT E FROM Spisok WHERE Name = 'Иван'")),
            storedE.isEmpty() ? QStringList() : QStringList{storedE});

        // Cancel goes back to the value this copy read, 70, even where the other copy has since
        // stored 71.
        own.table.Cancel();
        QCOMPARE(own.field("E"), QStringLiteral("70"));
    }

    void readOnlyFileBrowsesAndRefusesPosts() {
        makeThreePersons();
        // The permissions are withdrawn only after the persons have been written.
        QVERIFY(
            QFile::setPermissions(file_, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QByteArray before = fileBytes(file_);
        OpenTable open(file_);
        QVERIFY(!open.table.CanModify());
        open.table.Last();
        QCOMPARE(open.name(), QStringLiteral("Олег"));
        // Typing is still accepted although CanModify is false; the refusal comes at Post, and the
        // typed text stays in the row.
        open.set("E", QStringLiteral("91"));
        QVERIFY(storeMessage([&] { open.table.Post(); }).contains(QLatin1String("is read-only")));
        QCOMPARE(open.table.state(), TableState::Edit);
        QCOMPARE(open.field("E"), QStringLiteral("91"));
        QCOMPARE(fileBytes(file_), before);
    }

    void fieldsOutsideTheProgramsReachAreReadOnly_data() {
        QTest::addColumn<QString>("fieldName");
        QTest::newRow("ID") << "ID";
        QTest::newRow("W") << "W";
    }

    void fieldsOutsideTheProgramsReachAreReadOnly() {
        QFETCH(QString, fieldName);
        makeThreePersons();
        OpenTable open(file_);
        // The refusal comes from setting the field, not from a later Post, so the table never
        // leaves Browse.
        QCOMPARE(storeMessage(
                     [&] { open.table.FieldByName(fieldName)->setAsString(QStringLiteral("x")); }),
                 QStringLiteral("Field '%1' cannot be modified").arg(fieldName));
        QCOMPARE(open.table.state(), TableState::Browse);
    }
};

// Runs the tests under a QCoreApplication, without a display. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(PersonTableTest)
#include "PersonTableTest.moc"
