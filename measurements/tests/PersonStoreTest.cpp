/*
 * Runs the person store against real files in a temporary directory. A test lays out a file, acts
 * on it through PersonStore and in many cases checks the outcome through RawDatabase, a separate
 * route to the same file. Refusals are compared by their exact text, which storeMessage turns from
 * an exception into a string. Data-driven tests take their rows from the slot of the same name
 * ending in _data. SyncWatch and limitToCurrentPages change SQLite for the whole process, so each
 * has to be withdrawn before later tests open their files.
 */
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "PersonStore.h"
#include "StoreFixture.h"

using namespace tavelin;
using namespace tavelin::testing;

namespace {

// CREATE TABLE Spisok with the store's columns; `changes` gives a column another
// declared type, or removes it with "-"; `extra` is appended to the column list.
QString spisokSql(const QMap<QString, QString>& changes = {}, const QString& extra = {}) {
    // A change replaces the whole declaration, not a part of it: {"ID", "INTEGER"} yields "ID
    // INTEGER" with neither primary key nor AUTOINCREMENT, and {"Q", "-"} leaves Q out. Keys must
    // match the column name exactly; a key that matches none is silently ignored and the usual
    // table comes out.
    QStringList columns;
    auto add = [&](const QString& name, const QString& type) {
        const QString declared = changes.value(name, type);
        if (declared != QLatin1String("-")) columns << name + QLatin1Char(' ') + declared;
    };
    add(QStringLiteral("Name"), QStringLiteral("TEXT"));
    add(QStringLiteral("ID"), QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"));
    // Taking the letters from measurementRows keeps the test table in step with the program's own
    // list. Name, ID and W are not part of that list and are added by hand.
    for (const MeasurementRow& row : measurementRows)
        add(QString(QChar(row.letter)), QStringLiteral("TEXT"));
    add(QStringLiteral("W"), QStringLiteral("TEXT"));
    if (!extra.isEmpty()) columns << extra;
    return QStringLiteral("CREATE TABLE Spisok (%1)").arg(columns.join(QStringLiteral(", ")));
}

// Gives a missing value a visible form, so that a comparison tells SQL NULL ("<null>") from a
// stored empty text ("").
QString text(const FieldText& value) {
    return value ? QString::fromStdString(*value) : QStringLiteral("<null>");
}

// Returns a reference into the record, so the same call serves for reading and for assigning. The
// row lookup is dereferenced unchecked, so the letter must be one that measurementRows holds; W is
// reached through kReservedColumn instead.
FieldText& measurement(PersonRecord& person, char letter) {
    return person.texts[measurementColumn(*findMeasurementRow(letter))];
}

// An empty result means the action went through. Exceptions other than StoreError are not caught
// here and fail the test, so a refusal counts only when it has the type whose message the user is
// shown.
QString storeMessage(const std::function<void()>& action) {
    try {
        action();
    } catch (const StoreError& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// Has the signature of an SQLite extension entry point, so that it can run on each connection as
// it is opened. SQLite does not lower max_page_count below the present size of the database, so
// asking for 1 freezes the file at the pages it already has: free room inside them can still be
// filled, but a change that needs a further page fails as on a full disk. A result other than
// SQLITE_OK would make the opening itself fail.
int limitToCurrentPages(sqlite3* connection, char**, const sqlite3_api_routines*) {
    sqlite3_exec(connection, "PRAGMA max_page_count = 1", nullptr, nullptr, nullptr);
    return SQLITE_OK;
}

// Every write and sync SQLite makes through the default file system, by file. A change
// is on the disk when every file it wrote has been synced after its last write.
class SyncWatch {
public:
    // Registers a wrapper as the default file system, so connections opened from now on pass
    // through it without knowing. The object must therefore be created before the stores and raw
    // databases it is to watch, and outlive them, because their open files keep using its method
    // table.
    SyncWatch() {
        real_ = sqlite3_vfs_find(nullptr);
        // Starting from a copy leaves the other entries, such as deleting a file or testing for
        // its existence, pointing at the real functions; only the name, the file size and the
        // opening are replaced.
        watch_ = *real_;
        watch_.zName = "syncwatch";
        // SQLite allocates szOsFile bytes for an open file. The sum makes room for the wrapper's
        // own header and for the real file object placed directly behind it.
        watch_.szOsFile = int(sizeof(File)) + real_->szOsFile;
        watch_.xOpen = open;
        sqlite3_vfs_register(&watch_, 1);
    }
    SyncWatch(const SyncWatch&) = delete;
    SyncWatch& operator=(const SyncWatch&) = delete;
    // Unregistering the default leaves SQLite to pick some other file system as default, so the
    // real one is registered again with the default flag set.
    ~SyncWatch() {
        sqlite3_vfs_unregister(&watch_);
        sqlite3_vfs_register(real_, 1);
    }

    // Clears the marks but keeps the entries, because files that are still open refer to them by
    // index. Called after the preparations of a test, so that the marks and the count cover just
    // the change under test.
    static void reset() {
        for (State& state : files_) state.writtenSinceSync = false;
        syncs_ = 0;
    }
    static int syncs() { return syncs_; }
    // The files written since they were last synced, by their last part ("spisok.mdb-wal").
    static QStringList unsynced() {
        // One entry stands for one opening, not for one path, so a name can appear twice when two
        // connections wrote the same file. Entries of closed files stay in the list, which means a
        // file closed with unsynced writes is still reported.
        QStringList names;
        for (const State& state : files_) {
            if (state.writtenSinceSync) names << QFileInfo(state.name).fileName();
        }
        return names;
    }

private:
    struct State {
        QString name;
        bool writtenSinceSync = false;
    };
    // The header SQLite sees as its file object. The base has to come first, since SQLite hands
    // back a pointer to it and watched() casts that pointer to the whole struct.
    struct File {
        sqlite3_file base;
        // An index into files_ rather than a pointer, because the vector may move its elements
        // when another file is opened.
        std::size_t state;
        // The real file object begins right after this header, in the extra bytes asked for
        // through szOsFile.
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static File* watched(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
    static State& state(sqlite3_file* file) { return files_[watched(file)->state]; }

    // Lets the real file system open its file in the space behind the header, then puts the
    // watching methods in front. The real function gets real_ and not the wrapper, so it works
    // with its own registration.
    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags) {
        File* self = watched(file);
        const int code = real_->xOpen(real_, name, self->real(), flags, outFlags);
        // SQLite calls xClose whenever pMethods is set, even after a failed opening. A null is
        // therefore passed on as null, so that nothing is closed that was not opened, while an
        // error that comes with methods still gets the wrapper and its close reaches the real
        // file.
        if (self->real()->pMethods == nullptr) {
            file->pMethods = nullptr;
            return code;
        }
        self->state = files_.size();
        // SQLite passes a null name for temporary files; these are entered under an empty name.
        files_.push_back({QString::fromUtf8(name ? name : ""), false});
        file->pMethods = &methods_;
        return code;
    }
    static const sqlite3_io_methods* realMethods(sqlite3_file* file) {
        return watched(file)->real()->pMethods;
    }

    static inline sqlite3_vfs* real_ = nullptr;
    static inline sqlite3_vfs watch_{};
    static inline std::vector<State> files_;
    static inline int syncs_ = 0;
    // The initializers are matched to the members of sqlite3_io_methods by position, so their
    // order must not change. Version 3 announces the shared-memory calls, which the write-ahead
    // log needs, and the fetch calls for mapped pages. Each entry forwards to the real method with
    // the real file object; write, truncate and sync also keep the record.
    static inline const sqlite3_io_methods methods_ = {
        3,
        [](sqlite3_file* f) { return realMethods(f)->xClose(watched(f)->real()); },
        [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
            return realMethods(f)->xRead(watched(f)->real(), data, amount, offset);
        },
        [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
            // Marked before the real call, so that even a write that fails part way counts as
            // unsynced. Truncating is treated the same, since a changed length has to reach the
            // disk too.
            state(f).writtenSinceSync = true;
            return realMethods(f)->xWrite(watched(f)->real(), data, amount, offset);
        },
        [](sqlite3_file* f, sqlite3_int64 size) {
            state(f).writtenSinceSync = true;
            return realMethods(f)->xTruncate(watched(f)->real(), size);
        },
        [](sqlite3_file* f, int flags) {
            const int code = realMethods(f)->xSync(watched(f)->real(), flags);
            // A failed sync leaves the mark in place, because nothing is then known to be on the
            // disk, yet it is still counted as a sync call.
            if (code == SQLITE_OK) state(f).writtenSinceSync = false;
            ++syncs_;
            return code;
        },
        [](sqlite3_file* f, sqlite3_int64* size) {
            return realMethods(f)->xFileSize(watched(f)->real(), size);
        },
        [](sqlite3_file* f, int lock) { return realMethods(f)->xLock(watched(f)->real(), lock); },
        [](sqlite3_file* f, int lock) { return realMethods(f)->xUnlock(watched(f)->real(), lock); },
        [](sqlite3_file* f, int* out) {
            return realMethods(f)->xCheckReservedLock(watched(f)->real(), out);
        },
        [](sqlite3_file* f, int op, void* arg) {
            return realMethods(f)->xFileControl(watched(f)->real(), op, arg);
        },
        [](sqlite3_file* f) { return realMethods(f)->xSectorSize(watched(f)->real()); },
        [](sqlite3_file* f) { return realMethods(f)->xDeviceCharacteristics(watched(f)->real()); },
        [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
            return realMethods(f)->xShmMap(watched(f)->real(), region, size, extend, out);
        },
        [](sqlite3_file* f, int offset, int n, int flags) {
            return realMethods(f)->xShmLock(watched(f)->real(), offset, n, flags);
        },
        [](sqlite3_file* f) { realMethods(f)->xShmBarrier(watched(f)->real()); },
        [](sqlite3_file* f, int deleteFlag) {
            return realMethods(f)->xShmUnmap(watched(f)->real(), deleteFlag);
        },
        [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
            return realMethods(f)->xFetch(watched(f)->real(), offset, amount, out);
        },
        [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
            return realMethods(f)->xUnfetch(watched(f)->real(), offset, page);
        },
    };
};

}  // namespace

class PersonStoreTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString file_;

private slots:
    // Qt Test calls this before each test function and again for each data row, so no row sees the
    // file of the row before. Replacing dir_ deletes the previous directory with its content. The
    // path in file_ names a file that does not exist until the test makes it.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        file_ = dir_->filePath(QStringLiteral("spisok.mdb"));
    }

    void openRefusesUnusableFiles_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("expected");

        QByteArray noise(8192, Qt::Uninitialized);
        // The fixed seed produces the same noise in each run, so a failure can be repeated.
        QRandomGenerator random(7);
        for (char& byte : noise) byte = char(random.bounded(256));
        const QString notDatabase =
            QStringLiteral("The file '%FILE' is not a person list database");
        const QString noTable = QStringLiteral("The file '%FILE' holds no table Spisok");

        QTest::newRow("random bytes") << noise << QString() << notDatabase;
        QTest::newRow("text file") << QByteArray("Name,A\nИван,70\n") << QString() << notDatabase;
        // A file of no bytes is a valid, empty database to SQLite, so it is refused for the
        // missing table and not for its format.
        QTest::newRow("empty file") << QByteArray() << QString() << noTable;
        QTest::newRow("other table")
            << QByteArray() << QStringLiteral("CREATE TABLE Persons (Name TEXT)") << noTable;
        // The view offers all the columns the store asks for, with the right names, so the refusal
        // can come only from its being a view.
        QTest::newRow("a view named Spisok")
            << QByteArray()
            << spisokSql().replace(QLatin1String("TABLE Spisok"), QLatin1String("TABLE Persons")) +
                   QStringLiteral("; CREATE VIEW Spisok AS SELECT * FROM Persons")
            << noTable;
        QTest::newRow("missing Q") << QByteArray() << spisokSql({{"Q", "-"}})
                                   << QStringLiteral("ADOTable1: Field 'Q' not found");
        QTest::newRow("missing ID") << QByteArray() << spisokSql({{"ID", "-"}})
                                    << QStringLiteral("ADOTable1: Field 'ID' not found");
        QTest::newRow("ID as text")
            << QByteArray() << spisokSql({{"ID", "TEXT"}})
            << QStringLiteral("Type mismatch for field 'ID', expecting: INTEGER actual: TEXT");
        QTest::newRow("A as integer")
            << QByteArray() << spisokSql({{"A", "INTEGER"}})
            << QStringLiteral("Type mismatch for field 'A', expecting: TEXT actual: INTEGER");
        QTest::newRow("W as blob")
            << QByteArray() << spisokSql({{"W", "BLOB"}})
            << QStringLiteral("Type mismatch for field 'W', expecting: TEXT actual: BLOB");
    }

    void openRefusesUnusableFiles() {
        QFETCH(QByteArray, content);
        QFETCH(QString, sql);
        QFETCH(QString, expected);
        // A row supplies either raw bytes or SQL. When both are empty, as for the empty file, this
        // branch still creates a file of length zero.
        if (sql.isEmpty()) {
            QFile output(file_);
            QVERIFY(output.open(QIODevice::WriteOnly));
            output.write(content);
        } else {
            RawDatabase(file_).execute(sql);
        }
        const QByteArray before = fileBytes(file_);

        // The expected text carries %FILE because the data function runs without knowing the
        // directory a row will get; the path is filled in here.
        QCOMPARE(storeMessage([&] { PersonStore::open(file_.toStdString()); }),
                 QString(expected).replace(QLatin1String("%FILE"), file_));
        QCOMPARE(fileBytes(file_), before);
        // The listing would show a journal or log left beside the file, which a comparison of the
        // file's bytes alone would miss.
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("spisok.mdb")});
    }

    // A plain SQLite open creates a file that is missing, so the store has to prevent this itself:
    // a mistyped path must end in a message and not in a new empty list.
    void openRefusesMissingFileAndCreatesNone() {
        QCOMPARE(storeMessage([&] { PersonStore::open(file_.toStdString()); }),
                 QStringLiteral("The person list '%1' does not exist").arg(file_));
        QVERIFY(!QFile::exists(file_));
    }

    // Every kind of table a person list may come in is read, unchanged, and takes new rows.
    void openAcceptsCompatibleTables_data() {
        QTest::addColumn<QString>("sql");
        QTest::newRow("store's own table") << spisokSql();
        QTest::newRow("further columns")
            << spisokSql({}, QStringLiteral("Notes TEXT, Age INTEGER"));
        // Without PRIMARY KEY this column is not SQLite's row key, and an insert that gave no ID
        // would leave it NULL. The 8 expected after row 7 must therefore come from the store in
        // this case.
        QTest::newRow("plain integer ID") << spisokSql({{"ID", "INTEGER"}});
        QTest::newRow("sized text kinds")
            << spisokSql({{"Name", "NVARCHAR(50)"}, {"A", "VARCHAR(255)"}});
        // SQLite gives a declared type containing CHAR, CLOB or TEXT the text affinity, so these
        // columns hold texts just as TEXT does.
        QTest::newRow("text kinds declared CLOB")
            << spisokSql({{"Name", "CLOB"}, {"A", "CLOB"}, {"W", "CLOB"}});
        QTest::newRow("names in lower case")
            << spisokSql().replace(QLatin1String("Name "), QLatin1String("name "));
    }

    void openAcceptsCompatibleTables() {
        QFETCH(QString, sql);
        {
            RawDatabase raw(file_);
            raw.execute(sql);
            raw.execute(
                QStringLiteral("INSERT INTO Spisok (ID, Name, A) VALUES (7, 'Иван', '48')"));
        }
        const QByteArray before = fileBytes(file_);

        PersonStore store = PersonStore::open(file_.toStdString());
        QVERIFY(!store.isReadOnly());
        const std::vector<PersonRecord> persons = store.readAll();
        QCOMPARE(persons.size(), std::size_t(1));
        QCOMPARE(persons[0].id, std::optional<std::int64_t>(7));
        QCOMPARE(text(persons[0].texts[kNameColumn]), QStringLiteral("Иван"));
        QCOMPARE(text(persons[0].texts[measurementColumn(measurementRows[0])]),
                 QStringLiteral("48"));
        QCOMPARE(text(persons[0].texts[kReservedColumn]), QStringLiteral("<null>"));
        // Compared before the insert, while the store is still open: opening and reading must
        // leave the bytes of the file alone, whatever a later change may do to it.
        QCOMPARE(fileBytes(file_), before);

        QCOMPARE(store.insert(person(QStringLiteral("Пётр")), ColumnSet().set(kNameColumn)), 8);
        QCOMPARE(RawDatabase(file_).column(QStringLiteral("SELECT ID FROM Spisok ORDER BY ID")),
                 (QStringList{"7", "8"}));
    }

    // Only the columns a post changes are written and compared, and W is never written.
    void postWritesOnlyChangedColumns() {
        PersonRecord ivan = person(QStringLiteral("Иван"), {{'E', "70"}, {'B', "24"}});
        ivan.texts[kReservedColumn] = "из старого списка";
        makeStore(file_, {ivan});
        PersonStore first = PersonStore::open(file_.toStdString());
        PersonStore second = PersonStore::open(file_.toStdString());
        // Both copies read before either writes, so each holds E 70 and B 24. The second then
        // stores B 25; the first, whose B is now stale, must still succeed with E 72, since E is
        // the one column it compares. The row ends as 72/25 with its old W.
        const PersonRecord firstRead = first.readAll().at(0);
        const PersonRecord secondRead = second.readAll().at(0);

        PersonRecord changedB = secondRead;
        measurement(changedB, 'B') = "25";
        second.update(secondRead, changedB,
                      ColumnSet().set(measurementColumn(*findMeasurementRow('B'))));

        PersonRecord changedE = firstRead;
        measurement(changedE, 'E') = "72";
        changedE.texts[kReservedColumn] = "overwritten";
        ColumnSet columns;
        // W is asked for on purpose, here and through the full column set of the insert below, to
        // show that the store drops it from the set.
        columns.set(measurementColumn(*findMeasurementRow('E'))).set(kReservedColumn);
        first.update(firstRead, changedE, columns);

        PersonRecord newcomer = person(QStringLiteral("Пётр"));
        newcomer.texts[kReservedColumn] = "never stored";
        first.insert(newcomer, ColumnSet().set());

        RawDatabase raw(file_);
        QCOMPARE(raw.column(QStringLiteral(
                     "SELECT E || '/' || B || '/' || W FROM Spisok WHERE Name = 'Иван'")),
                 QStringList{"72/25/из старого списка"});
        QCOMPARE(raw.value(QStringLiteral("SELECT quote(W) FROM Spisok WHERE Name = 'Пётр'")),
                 QStringLiteral("NULL"));
    }

    // W is never written: an update of W alone stores nothing and raises nothing.
    void updateOfOnlyWStoresNothing() {
        PersonRecord ivan = person(QStringLiteral("Иван"), {{'E', "70"}});
        ivan.texts[kReservedColumn] = "из старого списка";
        makeStore(file_, {ivan});
        const QByteArray before = fileBytes(file_);
        PersonStore store = PersonStore::open(file_.toStdString());
        const PersonRecord stored = store.readAll().at(0);
        PersonRecord changed = stored;
        changed.texts[kReservedColumn] = "overwritten";
        QCOMPARE(
            storeMessage([&] { store.update(stored, changed, ColumnSet().set(kReservedColumn)); }),
            QString());
        QCOMPARE(fileBytes(file_), before);
    }

    // A second copy of the program acts on a person the first one changed or deleted.
    void changesOfAnotherCopy_data() {
        QTest::addColumn<QString>("otherAction");
        QTest::addColumn<QString>("ownAction");
        QTest::addColumn<bool>("refused");
        QTest::newRow("both change E") << "E"
                                       << "E" << true;
        QTest::newRow("other changed B, own changes E") << "B"
                                                        << "E" << false;
        QTest::newRow("other deleted, own changes E") << "delete"
                                                      << "E" << true;
        // Deleting compares the whole row, unlike an update: a change of B by the other copy is
        // enough to refuse it, although the same change lets an update of E through.
        QTest::newRow("other changed B, own deletes") << "B"
                                                      << "delete" << true;
        QTest::newRow("both delete") << "delete"
                                     << "delete" << true;
    }

    void changesOfAnotherCopy() {
        QFETCH(QString, otherAction);
        QFETCH(QString, ownAction);
        QFETCH(bool, refused);
        makeStore(file_, {person(QStringLiteral("Иван"), {{'E', "70"}, {'B', "24"}}),
                          person(QStringLiteral("Пётр"), {{'E', "80"}})});
        PersonStore own = PersonStore::open(file_.toStdString());
        PersonStore other = PersonStore::open(file_.toStdString());
        const PersonRecord ownRead = own.readAll().at(0);

        // One action for both copies: "delete" removes the person, anything else is taken as a
        // letter whose measurement is set to the value. The comparison uses the record passed in,
        // so handing over a record read earlier plays the part of an outdated screen.
        auto act = [](PersonStore& store, const PersonRecord& read, const QString& action,
                      const char* value) {
            if (action == QLatin1String("delete")) return store.remove(read);
            PersonRecord changed = read;
            const char letter = action.at(0).toLatin1();
            measurement(changed, letter) = value;
            store.update(read, changed,
                         ColumnSet().set(measurementColumn(*findMeasurementRow(letter))));
        };
        act(other, other.readAll().at(0), otherAction, "71");
        RawDatabase raw(file_);
        // Joining with || gives NULL as soon as one part is NULL, so quote() turns a missing value
        // into the word NULL and keeps the row readable. It also puts texts in quotes, hence '72'
        // in the expected rows.
        const QStringList afterOther = raw.column(
            QStringLiteral("SELECT Name || ':' || quote(E) || ':' || quote(B) FROM Spisok"));

        const QString message = storeMessage([&] { act(own, ownRead, ownAction, "72"); });
        if (refused) {
            QCOMPARE(message,
                     QStringLiteral("Another copy of the program changed or deleted this person "
                                    "since it was read; nothing was stored"));
            QCOMPARE(raw.column(QStringLiteral(
                         "SELECT Name || ':' || quote(E) || ':' || quote(B) FROM Spisok")),
                     afterOther);
        } else {
            QCOMPARE(message, QString());
            // The other copy set B to 71 and this one set E to 72, so both changes must show in
            // the same row, with the second person untouched.
            QCOMPARE(raw.column(QStringLiteral(
                         "SELECT Name || ':' || quote(E) || ':' || quote(B) FROM Spisok")),
                     (QStringList{"Иван:'72':'71'", "Пётр:'80':NULL"}));
        }
    }

    // What other programs may have put into a measurement column reads as a text,
    // and only SQL NULL reads as no value.
    void foreignValuesReadAsTexts_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty text") << QStringLiteral("''") << QString();
        QTest::newRow("no value") << QStringLiteral("NULL") << QStringLiteral("<null>");
        // Text affinity leaves a blob as a blob, so the store really meets a value of another type
        // here. An empty blob must read as an empty text and not as a missing value.
        QTest::newRow("empty blob") << QStringLiteral("X''") << QString();
        QTest::newRow("blob of text")
            << QStringLiteral("CAST('56' AS BLOB)") << QStringLiteral("56");
        QTest::newRow("integer") << QStringLiteral("CAST(48 AS INTEGER)") << QStringLiteral("48");
    }

    void foreignValuesReadAsTexts() {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        {
            RawDatabase raw(file_);
            raw.execute(spisokSql());
            raw.execute(
                QStringLiteral("INSERT INTO Spisok (Name, A) VALUES ('Иван', %1)").arg(value));
        }
        // at(0) refers into a temporary list; copying it into a local record within the same
        // statement keeps it valid after the list is gone.
        PersonRecord read = PersonStore::open(file_.toStdString()).readAll().at(0);
        QCOMPARE(text(measurement(read, 'A')), expected);
    }

    // A value another program stored as a BLOB or a number is compared as the text
    // it was read as: the field can be changed and the person deleted.
    void foreignValuesCanBeChangedAndDeleted_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("blob of text") << QStringLiteral("CAST('56' AS BLOB)");
        QTest::newRow("empty blob") << QStringLiteral("X''");
        // These bytes are not valid UTF-8 and end in a zero byte, so a comparison that converts
        // the text or stops at the zero would no longer match the stored value.
        QTest::newRow("blob not UTF-8") << QStringLiteral("X'C0FF00'");
        QTest::newRow("integer") << QStringLiteral("48");
    }

    void foreignValuesCanBeChangedAndDeleted() {
        QFETCH(QString, value);
        {
            RawDatabase raw(file_);
            raw.execute(spisokSql());
            // arg() fills both places marked %1 with the same value. The first person has it in A,
            // where the update compares it as the changed column; the second has it in E, where
            // the delete compares it as part of the whole row.
            raw.execute(QStringLiteral("INSERT INTO Spisok (Name, A, E) VALUES ('Иван', %1, '70'), "
                                       "('Пётр', '48', %1)")
                            .arg(value));
        }
        PersonStore store = PersonStore::open(file_.toStdString());
        const std::vector<PersonRecord> read = store.readAll();
        PersonRecord changed = read.at(0);
        measurement(changed, 'A') = "50";
        const ColumnSet columnA = ColumnSet().set(measurementColumn(*findMeasurementRow('A')));
        QCOMPARE(storeMessage([&] { store.update(read.at(0), changed, columnA); }), QString());
        QCOMPARE(storeMessage([&] { store.remove(read.at(1)); }), QString());
        QCOMPARE(RawDatabase(file_).column(QStringLiteral("SELECT Name || ':' || A FROM Spisok")),
                 QStringList{"Иван:50"});
    }

    // A column of the table that this program does not know and that must hold a value.
    void extraRequiredColumnIsNamed() {
        RawDatabase(file_).execute(spisokSql({}, QStringLiteral("Age INTEGER NOT NULL")));
        const QByteArray before = fileBytes(file_);
        // Opening succeeds because further columns are allowed; the refusal comes at the insert,
        // where SQLite rejects the row for the missing Age.
        PersonStore store = PersonStore::open(file_.toStdString());
        QCOMPARE(storeMessage([&] {
                     store.insert(person(QStringLiteral("Иван")), ColumnSet().set(kNameColumn));
                 }),
                 QStringLiteral("The person list '%1' has a column Age that must hold a value, "
                                "which this program never writes; storing the person was refused")
                     .arg(file_));
        QCOMPARE(RawDatabase(file_).value(QStringLiteral("SELECT count(*) FROM Spisok")),
                 QStringLiteral("0"));
    }

    // While another process writes a large import, the persons can still be opened
    // and read at once: a list made by the store, and one made by another program
    // that this one has changed since.
    void writerDoesNotKeepReadersOut_data() {
        QTest::addColumn<bool>("madeElsewhere");
        QTest::newRow("made by the store") << false;
        QTest::newRow("made by another program, changed here") << true;
    }

    void writerDoesNotKeepReadersOut() {
        QFETCH(bool, madeElsewhere);
        if (madeElsewhere) {
            RawDatabase raw(file_);
            raw.execute(spisokSql());
            raw.execute(QStringLiteral("INSERT INTO Spisok (Name) VALUES ('Иван')"));
            // Opening leaves a foreign file as it is, so it takes a change through the store to
            // bring it into the state in which a writer no longer shuts readers out.
            PersonStore::open(file_.toStdString())
                .insert(person(QStringLiteral("Пётр")), ColumnSet().set(kNameColumn));
        } else {
            makeStore(file_, {person(QStringLiteral("Иван")), person(QStringLiteral("Пётр"))});
        }

        RawDatabase importer(file_);
        // With a write-ahead log, an exclusive transaction keeps out other writers but not
        // readers; with a rollback journal it would keep out both. The test thus fails if either
        // kind of list is not using the log.
        importer.execute(QStringLiteral("BEGIN EXCLUSIVE"));
        for (int row = 0; row < 2000; ++row) {
            importer.execute(
                QStringLiteral("INSERT INTO Spisok (Name, A) VALUES ('Новый %1', '%2')")
                    .arg(row)
                    .arg(QString(40, QLatin1Char('x'))));
        }
        QElapsedTimer waited;
        waited.start();
        std::vector<PersonRecord> persons;
        QCOMPARE(storeMessage([&] { persons = PersonStore::open(file_.toStdString()).readAll(); }),
                 QString());
        // Waiting for the writer would take the whole wait: the writer keeps its lock.
        QVERIFY2(waited.elapsed() < kBusyTimeoutMs, "opening waited for the writer");
        // The 2000 new rows are not committed yet, so a reader sees the two persons from before;
        // after the commit it sees 2 + 2000.
        QCOMPARE(persons.size(), std::size_t(2));
        importer.execute(QStringLiteral("COMMIT"));
        QCOMPARE(PersonStore::open(file_.toStdString()).readAll().size(), std::size_t(2002));
    }

    void textsAreStoredLiterally_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("measurement");
        QTest::newRow("quotes and SQL")
            << QStringLiteral("O'Brien\"; DROP TABLE Spisok;--") << QStringLiteral("'); --");
        QTest::newRow("Cyrillic and guillemets")
            << QStringLiteral("Ёжиков «Ёж» Щукин") << QStringLiteral("семьдесят");
        QTest::newRow("beyond the basic plane")
            << QStringLiteral("Рыцарь 🛡️⚔️") << QStringLiteral("½");
        QTest::newRow("decimal comma") << QStringLiteral("Иван") << QStringLiteral("70,5");
        QTest::newRow("blanks kept") << QStringLiteral("  Иван  ") << QStringLiteral(" 70 см ");
        QTest::newRow("empty texts") << QString() << QString();
    }

    void textsAreStoredLiterally() {
        QFETCH(QString, name);
        // This local variable hides the helper function measurement() for the rest of the test,
        // which is why the record is filled through person() instead.
        QFETCH(QString, measurement);
        makeStore(file_);
        PersonRecord record = person(name, {{'E', measurement}});
        {
            PersonStore store = PersonStore::open(file_.toStdString());
            ColumnSet columns;
            columns.set(kNameColumn).set(measurementColumn(*findMeasurementRow('E')));
            store.insert(record, columns);
        }
        RawDatabase raw(file_);
        QCOMPARE(raw.column(QStringLiteral("SELECT Name FROM Spisok")), QStringList{name});
        QCOMPARE(raw.column(QStringLiteral("SELECT E FROM Spisok")), QStringList{measurement});
        QCOMPARE(raw.column(QStringLiteral("SELECT quote(A) FROM Spisok")), QStringList{"NULL"});

        const PersonRecord read = PersonStore::open(file_.toStdString()).readAll().at(0);
        record.id = read.id;
        // The store assigned the ID, so it is copied over first. The comparison then covers the
        // whole record, including that the columns not given come back without a value and not as
        // empty texts.
        QCOMPARE(read, record);
    }

    void readOnlyFileBrowsesAndRefusesChanges() {
        makeStore(file_, {person(QStringLiteral("Иван"), {{'E', "70"}})});
        QVERIFY(
            QFile::setPermissions(file_, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QByteArray before = fileBytes(file_);

        PersonStore store = PersonStore::open(file_.toStdString());
        QVERIFY(store.isReadOnly());
        PersonRecord read = store.readAll().at(0);
        QCOMPARE(text(measurement(read, 'E')), QStringLiteral("70"));
        PersonRecord changed = read;
        measurement(changed, 'E') = "72";
        // arg() replaces the lowest-numbered marker, so filling in the path leaves %2 behind,
        // which the next arg() call fills with the refused action.
        const QString refusal =
            QStringLiteral("The person list '%1' is read-only; %2 was refused").arg(file_);
        QCOMPARE(storeMessage([&] { store.update(read, changed, ColumnSet().set()); }),
                 refusal.arg(QStringLiteral("storing the person")));
        QCOMPARE(storeMessage([&] { store.insert(changed, ColumnSet().set()); }),
                 refusal.arg(QStringLiteral("storing the person")));
        QCOMPARE(storeMessage([&] { store.remove(read); }),
                 refusal.arg(QStringLiteral("deleting the person")));
        QCOMPARE(fileBytes(file_), before);
    }

    void lockedFileIsWaitedForThenRefused() {
        makeStore(file_);
        PersonStore store = PersonStore::open(file_.toStdString());
        const PersonRecord newcomer = person(QStringLiteral("Иван"));

        // A lock released within the wait: the post goes through.
        {
            RawDatabase briefHolder(file_);
            briefHolder.execute(QStringLiteral("BEGIN EXCLUSIVE"));
            std::thread release([&] {
                // 400 ms is well inside the wait of 3000 ms, so the insert must find the lock
                // taken and then succeed once it is released.
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                briefHolder.execute(QStringLiteral("COMMIT"));
            });
            const QString message =
                storeMessage([&] { store.insert(newcomer, ColumnSet().set()); });
            // The thread is joined before the message is checked: a failing QCOMPARE returns from
            // the function, and destroying a thread that is still joinable ends the process.
            release.join();
            QCOMPARE(message, QString());
        }

        RawDatabase holder(file_);
        holder.execute(QStringLiteral("BEGIN EXCLUSIVE"));
        QElapsedTimer waited;
        waited.start();
        QCOMPARE(
            storeMessage([&] { store.insert(newcomer, ColumnSet().set()); }),
            QStringLiteral("The person list '%1' is in use by another program; storing the person "
                           "was refused. Try again in a moment")
                .arg(file_));
        QVERIFY2(waited.elapsed() >= kBusyTimeoutMs, "the store gave up without waiting");
        holder.execute(QStringLiteral("ROLLBACK"));
        // One row: the insert that waited out the brief lock. The refused one must have left
        // nothing behind.
        QCOMPARE(holder.value(QStringLiteral("SELECT count(*) FROM Spisok")), QStringLiteral("1"));
    }

    // A change is on the disk when the action returns, even while another program
    // reads an older state of the list and keeps the file itself from taking it; with
    // no such reader the file alone holds the change, after no more than two syncs.
    void everyChangeIsOnTheDiskWhenItReturns_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("readerElsewhere");
        for (const char* change : {"insert", "update", "remove"}) {
            QTest::newRow(change) << QString::fromLatin1(change) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 while another reads").arg(change)))
                << QString::fromLatin1(change) << true;
        }
    }

    void everyChangeIsOnTheDiskWhenItReturns() {
        QFETCH(QString, change);
        QFETCH(bool, readerElsewhere);
        // Declared first so that it is destroyed last, after the store and the reader whose files
        // run through it.
        const SyncWatch watch;
        makeStore(file_, {person(QStringLiteral("Иван"), {{'E', "70"}})});
        PersonStore store = PersonStore::open(file_.toStdString());
        // A first change, so that the one watched finds the log as every later one does.
        store.insert(person(QStringLiteral("Пётр")), ColumnSet().set(kNameColumn));
        std::optional<RawDatabase> reader;
        if (readerElsewhere) {
            reader.emplace(file_);
            reader->execute(QStringLiteral("BEGIN"));
            // BEGIN alone takes no snapshot in SQLite; the first SELECT does. This read therefore
            // pins the state with two persons for as long as the transaction stays open.
            QCOMPARE(reader->value(QStringLiteral("SELECT count(*) FROM Spisok")),
                     QStringLiteral("2"));
        }

        SyncWatch::reset();
        const PersonRecord ivan = store.readAll().front();
        PersonRecord changed = ivan;
        measurement(changed, 'E') = "72";
        if (change == QLatin1String("insert"))
            store.insert(person(QStringLiteral("Анна")), ColumnSet().set(kNameColumn));
        else if (change == QLatin1String("update"))
            store.update(ivan, changed,
                         ColumnSet().set(measurementColumn(*findMeasurementRow('E'))));
        else
            store.remove(ivan);
        QCOMPARE(SyncWatch::unsynced(), QStringList());
        // With the reader holding its snapshot, the change may rest in the log alone, so the main
        // file cannot be expected to hold it and the checks below would not apply.
        if (readerElsewhere) return;

        QVERIFY2(SyncWatch::syncs() <= 3, qPrintable(QString::number(SyncWatch::syncs())));
        const QString copy = dir_->filePath(QStringLiteral("copy.mdb"));
        // Copies the main file without its log, so the copy shows the change only if it has
        // already been moved out of the log.
        QVERIFY(QFile::copy(file_, copy));
        const QString expected = change == QLatin1String("insert")
                                     ? "Иван:70,Пётр:<null>,Анна:<null>"
                                 : change == QLatin1String("update") ? "Иван:72,Пётр:<null>"
                                                                     : "Пётр:<null>";
        QCOMPARE(storedColumn(copy, QStringLiteral("Name || ':' || ifnull(E, '<null>')"))
                     .join(QLatin1Char(',')),
                 expected);
    }

    void fullDiskRefusesAndKeepsTheFileWhole() {
        makeStore(file_, {person(QStringLiteral("Иван"), {{'E', "70"}})});
        // An insert writes Name and the nineteen measurements, 20 texts of 50 characters or 1000
        // bytes a row, so the frozen pages fill up long before the 100 attempts are used.
        const std::string longText(kTextFieldSize, 'x');
        PersonRecord bulky;
        for (FieldText& column : bulky.texts) column = longText;

        // Applies to connections opened from here on, so the store must be opened after this line.
        // The limit belongs to the connection and is not kept in the file.
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(limitToCurrentPages));
        int stored = 0;
        QString refusal;
        {
            PersonStore store = PersonStore::open(file_.toStdString());
            for (int attempt = 0; attempt < 100 && refusal.isEmpty(); ++attempt) {
                refusal = storeMessage([&] { store.insert(bulky, ColumnSet().set()); });
                // How many rows still fit depends on the free room in the existing pages, so the
                // successes are counted rather than assumed; the count expected later adds 1 for
                // the person stored beforehand.
                if (refusal.isEmpty()) ++stored;
            }
        }
        // Withdrawn before anything is compared, because a failing comparison returns at once and
        // would leave later tests with the limit.
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(limitToCurrentPages));

        QCOMPARE(
            refusal,
            QStringLiteral("The disk is full; storing the person in '%1' was refused").arg(file_));
        RawDatabase raw(file_);
        QCOMPARE(raw.value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM Spisok")),
                 QString::number(stored + 1));
        QCOMPARE(raw.value(QStringLiteral("SELECT E FROM Spisok WHERE Name = 'Иван'")),
                 QStringLiteral("70"));
    }

    void findPersonReadsMeasurementsByName() {
        makeStore(file_, {person(QStringLiteral("Иван"), {{'E', "70"}}),
                          person(QStringLiteral("Пётр"), {{'E', "80"}, {'M', "56"}})});
        const auto found = findPerson(file_.toStdString(), "Пётр");
        QVERIFY(found.has_value());
        QCOMPARE(found->size(), measurementRows.size());
        QCOMPARE(found->at('E'), std::string("80"));
        QCOMPARE(found->at('M'), std::string("56"));
        // A letter without a value is still present in the map, as an empty text, so at() does not
        // throw for it. That is also why the size equals the number of measurement rows.
        QCOMPARE(found->at('C'), std::string());
        // The name differs just in the case of its first letter, so the search has to be exact,
        // unlike the comparison of column names.
        QVERIFY(!findPerson(file_.toStdString(), "пётр").has_value());
    }
};

// Supplies a main() with a core application and no GUI, so the tests run without a display. The
// include after it brings in the code moc generates for the class, which is needed because a
// Q_OBJECT class is defined in a source file here.
QTEST_GUILESS_MAIN(PersonStoreTest)
#include "PersonStoreTest.moc"
