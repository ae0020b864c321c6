/*
 * Runs the built tool as a child process and judges it from outside: by its exit code, its output
 * and errors, and the files it leaves. Before each test, and each row of test data, init makes a
 * new empty folder as the tool's working directory, so tests share no files. Stores are filled by
 * the tool itself or directly by makeStore, and checked through a separate database connection or
 * by comparing bytes. Exit code 0 stands for success, 1 for a command that failed and 2 for a
 * wrong command line. The memory test reads /proc and so needs Linux.
 */
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "PersonCsv.h"
#include "PersonStore.h"
#include "StoreFixture.h"

using namespace tavelin;
using namespace tavelin::testing;

namespace {

// An exit code of -1 stands for a tool that crashed, did not start or ran too long; the codes
// expected of the tool itself are 0, 1 and 2.
struct Run {
    int exitCode;
    QString output, errors;
};

}  // namespace

// tavelin-store run as a user runs it, in a folder of its own.
class StoreToolTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;

    // Starts the tool, waits up to 30 seconds and collects what it wrote. The arguments go over as
    // a list with no shell between, so quotes and blanks reach the tool as they stand.
    Run run(const QStringList& arguments) {
        QProcess tool;
        tool.setWorkingDirectory(dir_->path());
        tool.start(QStringLiteral(STORE_TOOL), arguments);
        if (!tool.waitForFinished(30000)) return {-1, {}, QStringLiteral("did not finish")};
        // After a crash exitCode means nothing, so it is replaced by -1 and cannot pass for an
        // expected failure.
        return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
                QString::fromUtf8(tool.readAllStandardOutput()),
                QString::fromUtf8(tool.readAllStandardError())};
    }
    // No test passes this name as the store to use; the tool takes spisok.mdb in its working
    // directory by itself.
    QString store() const { return dir_->filePath(QStringLiteral("spisok.mdb")); }
    void write(const QString& name, const QByteArray& content) {
        QFile file(dir_->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    void createWithSamplesFillsEverySheet() {
        const Run created = run({QStringLiteral("create"), QStringLiteral("--sample")});
        QCOMPARE(created.exitCode, 0);
        QCOMPARE(created.errors, QString());

        const auto shirt = findPerson(store().toStdString(), "Иван");
        QVERIFY(shirt.has_value());
        const std::map<char, std::string> shirtValues{{'M', "56"}, {'E', "70"}, {'J', "60"},
                                                      {'K', "18"}, {'L', "44"}, {'P', "17"},
                                                      {'U', "30"}, {'F', "50"}, {'T', "45"}};
        // Only the letters listed are compared, so further values pass: the output of list below
        // shows that Иван has A=48 too.
        for (const auto& [letter, text] : shirtValues) QCOMPARE(shirt->at(letter), text);

        const auto outer = findPerson(store().toStdString(), "Пётр");
        QVERIFY(outer.has_value());
        const std::map<char, std::string> outerValues{
            {'A', "48"}, {'E', "80"}, {'F', "50"}, {'J', "30"}, {'K', "15"}, {'L', "44"},
            {'M', "56"}, {'O', "25"}, {'P', "16"}, {'T', "45"}, {'U', "30"}};
        for (const auto& [letter, text] : outerValues) QCOMPARE(outer->at(letter), text);
        for (const auto* person : {&*shirt, &*outer}) {
            for (const auto& [letter, text] : *person)
                QVERIFY2(!text.empty(), std::string(1, letter).c_str());
        }

        const Run listed = run({QStringLiteral("list")});
        QCOMPARE(listed.exitCode, 0);
        QCOMPARE(listed.output.count(QLatin1Char('\n')), 2);
        QVERIFY(listed.output.startsWith(QStringLiteral("1\tИван\tA=48\t")));
    }

    void createLeavesAnExistingFileAlone() {
        write(QStringLiteral("spisok.mdb"), "not mine to overwrite");
        const Run created = run({QStringLiteral("create")});
        QCOMPARE(created.exitCode, 1);
        QVERIFY(created.errors.contains(QLatin1String("already exists")));
        QCOMPARE(fileBytes(store()), QByteArray("not mine to overwrite"));
    }

    // The move of an old person list: mdb-export's CSV imported, then exported again.
    void importThenExport() {
        QCOMPARE(run({QStringLiteral("create")}).exitCode, 0);
        write(QStringLiteral("persons.csv"),
              "ID,Name,A,B,C,D,E,F,J,K,L,M,N,O,T,P,U,R,X,Z,Q,W\n"
              "3,\"Иван\",\"48\",,,,\"70\",,,,,,,,,,,,,,,\"w\"\n"
              "9,\"O'Brien\"\"; DROP TABLE Spisok;--\",,,,,\"70,5\",,,,,,,,,,,,,,,\n");
        const Run imported = run({QStringLiteral("import"), QStringLiteral("persons.csv")});
        QCOMPARE(imported.exitCode, 0);
        // The IDs 3 and 9 of the CSV are not kept: the new store numbers the persons 1 and 2. The
        // SQL in the second name stays plain text. In SQLite || gives NULL if either side is NULL,
        // so the query needs both Name and E set.
        QCOMPARE(RawDatabase(store()).column(
                     QStringLiteral("SELECT ID || ':' || Name || ':' || E FROM Spisok")),
                 (QStringList{"1:Иван:70", "2:O'Brien\"; DROP TABLE Spisok;--:70,5"}));

        QCOMPARE(run({QStringLiteral("export"), QStringLiteral("out.csv")}).exitCode, 0);
        QCOMPARE(fileBytes(dir_->filePath(QStringLiteral("out.csv"))),
                 QByteArray("Name,A,B,C,D,E,F,J,K,L,M,N,O,T,P,U,R,X,Z,Q,W\n"
                            "\"Иван\",\"48\",,,,\"70\",,,,,,,,,,,,,,,\"w\"\n"
                            "\"O'Brien\"\"; DROP TABLE Spisok;--\",,,,,\"70,5\",,,,,,,,,,,,,,,\n"));
        QCOMPARE(run({QStringLiteral("export")}).output.toUtf8(),
                 fileBytes(dir_->filePath(QStringLiteral("out.csv"))));
    }

    void badRowImportsNothing() {
        QCOMPARE(run({QStringLiteral("create"), QStringLiteral("--sample")}).exitCode, 0);
        const QByteArray before = fileBytes(store());
        write(QStringLiteral("persons.csv"), "Name,E\n\"Анна\",\"60\"\n\"Олег\"\n");
        const Run imported = run({QStringLiteral("import"), QStringLiteral("persons.csv")});
        QCOMPARE(imported.exitCode, 1);
        QCOMPARE(imported.errors,
                 QStringLiteral("tavelin-store: line 3: 1 value where the header has 2\n"));
        QCOMPARE(fileBytes(store()), before);
    }

    // An office suite's file in a Russian locale: Windows-1251, semicolons, a header
    // typed with Cyrillic look-alikes and blanks. The tool says what it found.
    void importSaysWhatItFound() {
        QCOMPARE(run({QStringLiteral("create")}).exitCode, 0);
        // In Windows-1251 the header's C0 and C5 are the Cyrillic А and Е, which the notes below
        // must name; the blank before the first is dropped.
        write(QStringLiteral("persons.csv"), "Name; \xC0;\xC5\n\xCF\xB8\xF2\xF0;48;\"70,5\"\n");
        const Run imported = run({QStringLiteral("import"), QStringLiteral("persons.csv")});
        // The notes belong to standard output, so a successful import leaves the errors empty.
        // They are compared before the exit code so that a failure shows its message.
        QCOMPARE(imported.errors, QString());
        QCOMPARE(imported.exitCode, 0);
        QCOMPARE(imported.output,
                 QStringLiteral("persons.csv: Windows-1251 text (not UTF-8), values separated by "
                                "semicolons\n"
                                "persons.csv: the column «А» in position 2 has Cyrillic letters; "
                                "read as A\n"
                                "persons.csv: the column «Е» in position 3 has Cyrillic letters; "
                                "read as E\n"
                                "Imported 1 person into spisok.mdb\n"));
        QCOMPARE(RawDatabase(store()).column(QStringLiteral("SELECT Name || ':' || A || ':' || E "
                                                            "FROM Spisok")),
                 QStringList{"Пётр:48:70,5"});
    }

    // A header column the store has no place for stops the import before anything
    // is stored: its values would be lost without a word.
    void unknownColumnImportsNothing() {
        QCOMPARE(run({QStringLiteral("create"), QStringLiteral("--sample")}).exitCode, 0);
        const QStringList before = storedColumn(store(), QStringLiteral("Name"));
        write(QStringLiteral("persons.csv"), "Name,A,Д\n\"Анна\",\"48\",\"60\"\n");
        const Run imported = run({QStringLiteral("import"), QStringLiteral("persons.csv")});
        QCOMPARE(imported.exitCode, 1);
        QCOMPARE(imported.errors,
                 QStringLiteral("tavelin-store: line 1: unknown column «Д» in position 3\n"));
        QCOMPARE(storedColumn(store(), QStringLiteral("Name")), before);
    }

    // Export never writes CSV over the person list or another database.
    void exportRefusesDatabases_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        QTest::newRow("the person list") << "spisok.mdb"
                                         << "'spisok.mdb' is the person list itself";
        // %1 becomes the folder's own name: for a folder X the path ./../X/spisok.mdb leads back
        // to the same file, so comparing the names as typed would not find it out.
        QTest::newRow("the person list by another path") << "./../%1/spisok.mdb"
                                                         << "is the person list itself";
        // SQLite keeps recent changes in the -wal file and an index to it in -shm, so both belong
        // to the list as long as it is open.
        QTest::newRow("the list's write-ahead log")
            << "spisok.mdb-wal"
            << "is the person list itself or one of its files";
        QTest::newRow("its log by another path") << "./../%1/spisok.mdb-shm"
                                                 << "is the person list itself or one of its files";
        QTest::newRow("another person list")
            << "copy.mdb"
            << "'copy.mdb' is an SQLite database; nothing was written over it";
    }

    void exportRefusesDatabases() {
        QFETCH(QString, target);
        QFETCH(QString, message);
        if (target.contains(QLatin1String("%1"))) target = target.arg(QDir(dir_->path()).dirName());
        QCOMPARE(run({QStringLiteral("create"), QStringLiteral("--sample")}).exitCode, 0);
        QVERIFY(QFile::copy(store(), dir_->filePath(QStringLiteral("copy.mdb"))));
        const QByteArray storeBefore = fileBytes(store());
        const QByteArray copyBefore = fileBytes(dir_->filePath(QStringLiteral("copy.mdb")));

        RawDatabase reader(store());  // the log and its index lie beside the list while it is open
        // SQLite opens the files of a write-ahead log on the first read and not on connecting, so
        // this query is what puts them there.
        QCOMPARE(reader.value(QStringLiteral("SELECT count(*) FROM Spisok")), QStringLiteral("2"));
        const Run exported = run({QStringLiteral("export"), target});
        QCOMPARE(exported.exitCode, 1);
        QVERIFY2(exported.errors.contains(message), qPrintable(exported.errors));
        QCOMPARE(fileBytes(store()), storeBefore);
        QCOMPARE(fileBytes(dir_->filePath(QStringLiteral("copy.mdb"))), copyBefore);
        // Asked through the connection that was open during the export, so damage to the log or
        // its index can show, which the bytes of the list alone would not tell.
        QCOMPARE(reader.value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        QCOMPARE(run({QStringLiteral("list")}).exitCode, 0);
    }

    // An export that cannot be finished (here the file size limit, as a full disk
    // would) leaves the earlier backup whole; a finished one keeps the file's mode.
    void exportReplacesTheFileOnlyWhenComplete() {
        // Makes an export of about 137000 bytes: the row for Персона 1000, for one, takes 46. That
        // is well past the 65536 bytes allowed below, so the write must fail on the way.
        std::vector<PersonRecord> persons;
        for (int p = 0; p < 3000; ++p)
            persons.push_back(person(QStringLiteral("Персона %1").arg(p), {{'E', "70"}}));
        makeStore(store(), persons);
        const QString backup = dir_->filePath(QStringLiteral("backup.csv"));
        // Longer than the new export, and all one letter, so a truncated or partly overwritten
        // backup cannot compare equal.
        write(QStringLiteral("backup.csv"), QByteArray(200000, 'b'));
        QVERIFY(QFile::setPermissions(backup, QFile::ReadOwner | QFile::WriteOwner));

        QProcess limited;
        limited.setWorkingDirectory(dir_->path());
        // Runs in the child between fork and exec, so the limit binds the tool and not this test.
        // Going over it raises SIGXFSZ, which kills a process by default; ignored, which lasts
        // through exec, it lets the write fail with an error the tool can report.
        limited.setChildProcessModifier([] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit size{64 * 1024, 64 * 1024};
            ::setrlimit(RLIMIT_FSIZE, &size);
        });
        limited.start(QStringLiteral(STORE_TOOL),
                      {QStringLiteral("export"), QStringLiteral("backup.csv")});
        QVERIFY(limited.waitForFinished(30000));
        QCOMPARE(limited.exitCode(), 1);
        QVERIFY2(limited.readAllStandardError().contains("the file was left as it was"),
                 "the failure is not reported");
        QCOMPARE(fileBytes(backup), QByteArray(200000, 'b'));
        // Hidden files count too, so a half-written temporary file left in the folder would show.
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"backup.csv", "spisok.mdb"}));

        QCOMPARE(run({QStringLiteral("export"), QStringLiteral("backup.csv")}).exitCode, 0);
        QCOMPARE(fileBytes(backup), QByteArray::fromStdString(personsToCsv(persons)));
        // QFile reports the rights of the owner and those of the current user separately, so mode
        // 0600 comes back as four flags.
        QCOMPARE(QFile::permissions(backup),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }

    // One person a line, whatever their names hold.
    void listKeepsOnePersonALine() {
        // Tab, line feed and carriage return come out as \t, \n and \r, and a backslash is
        // doubled, so the stored 7\0 of three characters is listed as 7\\0 and cannot be mistaken
        // for an escape.
        PersonRecord odd = person(QStringLiteral("Иван\tГрозный\nIV\r"), {{'E', "7\\0"}});
        makeStore(store(), {odd, person(QStringLiteral("Пётр"))});
        const Run listed = run({QStringLiteral("list")});
        QCOMPARE(listed.exitCode, 0);
        QCOMPARE(listed.output, QStringLiteral("1\tИван\\tГрозный\\nIV\\r\tE=7\\\\0\n"
                                               "2\tПётр\n"));
    }

    // A large import is read and stored one person at a time.
    void largeImportTakesLittleMemory() {
        QCOMPARE(run({QStringLiteral("create")}).exitCode, 0);
        QByteArray csv = "Name,A,B,C,D,E,F,J,K,L,M,N,O,T,P,U,R,X,Z,Q,W\n";
        // A row takes about 120 bytes, so the file comes to some 24 million. The comma at the end
        // leaves W, the last column, without a value.
        for (int p = 0; p < 200000; ++p) {
            csv += "\"Персона " + QByteArray::number(p) +
                   "\",\"48\",\"24\",\"100\",\"36\",\"70\",\"50\",\"60\",\"18\",\"44\","
                   "\"56\",\"19\",\"24\",\"45\",\"17\",\"30\",\"15\",\"56\",\"38\",\"9\",\n";
        }
        write(QStringLiteral("persons.csv"), csv);
        // AddressSanitizer holds freed memory back for a while, which would count here.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) +
                               QStringLiteral(":quarantine_size_mb=1"));
        QProcess tool;
        tool.setWorkingDirectory(dir_->path());
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral(STORE_TOOL),
                   {QStringLiteral("import"), QStringLiteral("persons.csv")});
        // The process ID needed for the path below is 0 until the tool has started.
        QVERIFY(tool.waitForStarted());
        // The tool's own high-water mark, read while it runs: its rusage would also
        // count what it shared with this process before it started the tool.
        QFile status(QStringLiteral("/proc/%1/status").arg(tool.processId()));
        long megabytes = 0;
        QElapsedTimer running;
        running.start();
        while (!tool.waitForFinished(20) && running.elapsed() < 120000) {
            if (!status.open(QIODevice::ReadOnly)) continue;
            for (const QByteArray& line : status.readAll().split('\n')) {
                // The kernel gives the peak in kB: from "VmHWM:   51200 kB" the first word after
                // the label is 51200, which makes 50 MB. Once the process has ended the line is
                // missing, and the largest value so far stands.
                if (line.startsWith("VmHWM:"))
                    megabytes = std::max(megabytes,
                                         line.mid(6).trimmed().split(' ').first().toLong() / 1024);
            }
            status.close();
        }
        QCOMPARE(tool.exitCode(), 0);
        QVERIFY(tool.readAllStandardOutput().endsWith("Imported 200000 persons into spisok.mdb\n"));
        qInfo("an import of 200000 persons (%lld MB of CSV) took %ld MB", csv.size() >> 20,
              megabytes);
        // Without a single reading the limit below would hold for no reason, so a run too quick to
        // measure fails.
        QVERIFY(megabytes > 0);
        QVERIFY2(megabytes < 120, "the import holds the whole file in memory");
    }

    // A person list in a folder nobody may write to, as on a read-only medium. Its
    // write-ahead log can be neither made nor indexed there: without one the file
    // is listed as it lies; a log left beside it is said to need a writable folder.
    void listsAListInAReadOnlyFolder_data() {
        QTest::addColumn<bool>("withLog");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no log") << false << 0 << "1\tИван\n2\tПётр\n";
        // Listing without the log would show an outdated list, so the tool has to fail and say
        // why.
        QTest::newRow("a log left beside it")
            << true << 1 << "keeps its latest changes in 'spisok.mdb-wal', which cannot be read";
    }

    void listsAListInAReadOnlyFolder() {
        QFETCH(bool, withLog);
        QFETCH(int, exitCode);
        QFETCH(QString, expected);
        makeStore(store(), {person(QStringLiteral("Иван")), person(QStringLiteral("Пётр"))});
        const QString folder = dir_->filePath(QStringLiteral("read-only"));
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QFile::copy(store(), folder + QStringLiteral("/spisok.mdb")));
        if (withLog) {
            // With automatic checkpoints off the new person stays in the log. The copy is made
            // while writer is open, since closing the last connection moves the log into the list
            // and deletes it. The list itself was copied before, so in the folder Олег is in the
            // log alone.
            RawDatabase writer(store());
            writer.execute(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
            writer.execute(QStringLiteral("INSERT INTO Spisok (Name) VALUES ('Олег')"));
            QVERIFY(QFile::copy(store() + QStringLiteral("-wal"),
                                folder + QStringLiteral("/spisok.mdb-wal")));
        }
        // Only an ordinary user meets a read-only folder: root writes into it all the same.
        QStringList command{QStringLiteral(STORE_TOOL), QStringLiteral("list")};
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            QVERIFY(nobody != nullptr);
            // The outer folder changes hands too: QTemporaryDir opens it to its owner only, so
            // another user could not pass through it to the inner one. The log is there in one of
            // the two rows only, hence the check that a path exists.
            for (const QString& path :
                 {dir_->path(), folder, folder + "/spisok.mdb", folder + "/spisok.mdb-wal"}) {
                if (QFile::exists(path))
                    QCOMPARE(
                        ::chown(path.toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid), 0);
            }
            // setpriv gives up root before it starts the tool, and --clear-groups drops the extra
            // groups that could still grant access.
            command = QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=nobody"),
                                  QStringLiteral("--regid=%1").arg(nobody->pw_gid),
                                  QStringLiteral("--clear-groups")} +
                      command;
        }
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::ExeGroup |
                                                  QFile::ReadOther | QFile::ExeOther));
        QProcess tool;
        tool.setWorkingDirectory(folder);
        // start takes the arguments by reference, so it sees the list after takeFirst has removed
        // the program from it.
        tool.start(command.takeFirst(), command);
        QVERIFY(tool.waitForFinished(30000));
        const QString output = QString::fromUtf8(tool.readAllStandardOutput());
        const QString errors = QString::fromUtf8(tool.readAllStandardError());
        // Made writable again ahead of the checks: a failed check leaves the function at once, and
        // an ordinary user could then not empty and delete the folder.
        QVERIFY(
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(tool.exitCode(), exitCode);
        QVERIFY2((output + errors).contains(expected), qPrintable(output + errors));
        // The tool must not add a file of its own: there is the list alone, or the list and the
        // copied log.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), withLog ? 2 : 1);
    }

    // Listing while another process is in the middle of a large import.
    void listsWhileAnotherProcessImports() {
        makeStore(store(), {person(QStringLiteral("Иван"))});
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(run({QStringLiteral("list")}).exitCode, 0);
        const qint64 alone = timer.elapsed();
        RawDatabase importer(store());
        // The transaction stays open until the COMMIT after the checks, so the whole second run
        // falls within it. The list must come out as last committed, with Иван alone and none of
        // the 2000 new rows.
        importer.execute(QStringLiteral("BEGIN EXCLUSIVE"));
        for (int row = 0; row < 2000; ++row)
            importer.execute(
                QStringLiteral("INSERT INTO Spisok (Name) VALUES ('Новый %1')").arg(row));
        timer.restart();
        const Run listed = run({QStringLiteral("list")});
        const qint64 beside = timer.elapsed();
        QCOMPARE(listed.errors, QString());
        QCOMPARE(listed.output, QStringLiteral("1\tИван\n"));
        // Waiting for the importer, which keeps its lock, would add the store's
        // whole wait to what a list takes alone (the tool's start-up included).
        QVERIFY2(beside - alone < kBusyTimeoutMs,
                 qPrintable(QStringLiteral("list waited for the importer: %1 ms against %2 ms")
                                .arg(beside)
                                .arg(alone)));
        importer.execute(QStringLiteral("COMMIT"));
    }

    // A person the store itself refuses halfway through: the persons before it
    // are not kept either.
    void personRefusedByTheStoreImportsNothing() {
        QCOMPARE(run({QStringLiteral("create"), QStringLiteral("--sample")}).exitCode, 0);
        // RAISE(ABORT) undoes only the statement that fails and leaves the transaction open, so
        // Анна, inserted before Олег, goes only if the tool gives up the whole import. The CSV
        // itself is well formed, so reading it does not stop the import earlier.
        RawDatabase(store()).execute(
            QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Spisok WHEN NEW.Name = 'Олег' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        write(QStringLiteral("persons.csv"),
              "Name,E\n\"Анна\",\"60\"\n\"Олег\",\"70\"\n\"Юрий\",\"80\"\n");
        const Run imported = run({QStringLiteral("import"), QStringLiteral("persons.csv")});
        QCOMPARE(imported.exitCode, 1);
        QVERIFY2(imported.errors.contains(QLatin1String("refused")), qPrintable(imported.errors));
        QCOMPARE(RawDatabase(store()).column(QStringLiteral("SELECT Name FROM Spisok ORDER BY ID")),
                 (QStringList{"Иван", "Пётр"}));
    }

    // Code 2 answers a command line that makes no sense, code 1 one that is understood but cannot
    // be carried out, such as a list without a store.
    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("expected");  // in the output or the errors
        QTest::newRow("help") << QStringList{"--help"} << 0 << "[options] COMMAND [FILE]";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "Commands:";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "tavelin-store 1.1\n";
        QTest::newRow("-v") << QStringList{"-v"} << 0 << "tavelin-store 1.1\n";
        QTest::newRow("unknown option")
            << QStringList{"list", "--all"} << 2 << "tavelin-store: Unknown option 'all'.";
        QTest::newRow("unknown short option")
            << QStringList{"-x", "list"} << 2 << "tavelin-store: Unknown option 'x'.";
        QTest::newRow("--sample without create")
            << QStringList{"list", "--sample"} << 2 << "--sample goes with create only";
        QTest::newRow("no command") << QStringList{} << 2 << "no command given";
        QTest::newRow("unknown command")
            << QStringList{"drop"} << 2 << "unknown command or arguments: drop";
        QTest::newRow("import without file")
            << QStringList{"import"} << 2 << "unknown command or arguments";
        QTest::newRow("list without store") << QStringList{"list"} << 1 << "does not exist";
        QTest::newRow("import of a missing file")
            << QStringList{"import", "none.csv"} << 1 << "cannot read none.csv";
    }

    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, expected);
        const Run result = run(arguments);
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2((result.output + result.errors).contains(expected),
                 qPrintable(result.output + result.errors));
        // None of these runs may create a store, not even the import whose command line is right
        // but whose file is missing.
        QVERIFY(!QFile::exists(store()));
    }
};

QTEST_GUILESS_MAIN(StoreToolTest)
#include "StoreToolTest.moc"
