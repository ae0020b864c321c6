#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "PersonStore.h"
#include "StoreFixture.h"

using namespace tavelin;
using namespace tavelin::testing;

namespace {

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

    Run run(const QStringList& arguments) {
        QProcess tool;
        tool.setWorkingDirectory(dir_->path());
        tool.start(QStringLiteral(STORE_TOOL), arguments);
        if (!tool.waitForFinished(30000)) return {-1, {}, QStringLiteral("did not finish")};
        return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
                QString::fromUtf8(tool.readAllStandardOutput()),
                QString::fromUtf8(tool.readAllStandardError())};
    }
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
                 QStringLiteral("tavelin-store: line 3: 1 values where the header has 2\n"));
        QCOMPARE(fileBytes(store()), before);
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("expected");  // in the output or the errors
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: tavelin-store COMMAND";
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
        QVERIFY(!QFile::exists(store()));
    }
};

QTEST_GUILESS_MAIN(StoreToolTest)
#include "StoreToolTest.moc"
