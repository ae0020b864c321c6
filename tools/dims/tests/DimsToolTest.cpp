#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "StoreFixture.h"

using namespace tavelin::testing;

// Runs the real tavelin-dims as a user would, with a Russian locale.
class DimsToolTest : public QObject {
    Q_OBJECT

    struct Run {
        int exitCode;
        QString out;
        QString err;
    };

    static Run run(const QStringList& arguments, const QString& workingDirectory = {}) {
        QProcess process;
        process.setWorkingDirectory(workingDirectory);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LC_ALL", "ru_RU.UTF-8");
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TAVELIN_DIMS), arguments);
        process.waitForFinished();
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

private slots:
    void computesASheet() {
        const Run result = run({"TShens2", "M=56", "E=70", "J=60", "K=18", "L=44", "P=17", "U=30",
                                "F=50", "T=45"});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out,
                 "Label2\t18\nLabel3\t45\nLabel4\t12\nLabel5\t78\nLabel6\t200\nLabel7\t10,5\n"
                 "Label8\t13\nLabel9\t23\nLabel10\t8\nLabel11\t105\n");
        QVERIFY(result.err.isEmpty());
    }

    void boxTextIsTakenAsTyped() {
        // The blanks reach the conversion, which reads " 70 " as 70.
        const Run result = run({"Trubah", "M=56", "E= 70 "});
        QCOMPARE(result.out.section('\n', 0, 1), "Label1\t18\nLabel2\t45");
    }

    void failureReportsTheLabelAndStops() {
        const Run result = run({"TShens2", "M=56", "E=", "J=60"});
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.out, "Label2\t18\n");
        QCOMPARE(result.err,
                 "Label3: Could not convert variant of type (String) into type (Double)\n");
    }

    void readsAStoredPerson() {
        QTemporaryDir dir;
        makeStore(dir.filePath("spisok.mdb"),
                  {person("Анна", {{'M', "55"}, {'E', "70"}}),
                   person("Иван", {{'M', "56"}, {'E', "70"}, {'J', "60"}, {'K', "18"}, {'L', "44"},
                                   {'P', "17"}, {'U', "30"}, {'F', "50"}, {'T', "45"}})});
        Run result = run({"TShens2", "--person", "Иван"}, dir.path());
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out.section('\n', -2, -2), "Label11\t105");

        // A box given on the command line stands over the stored one.
        result = run({"TShens2", "--person", "Иван", "E=72"}, dir.path());
        QCOMPARE(result.out.section('\n', 1, 1), "Label3\t46");

        result = run({"TShens2", "--person", "Никто"}, dir.path());
        QCOMPARE(result.exitCode, 2);
        QVERIFY(result.err.contains("Никто"));
    }

    void refusesAMissingStore() {
        QTemporaryDir dir;
        const Run result = run({"TShens2", "--person", "Иван"}, dir.path());
        QCOMPARE(result.exitCode, 2);
        QVERIFY(result.err.contains("spisok.mdb"));
    }

    void refusesBadArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown sheet") << QStringList{"TNothing"};
        QTest::newRow("unknown letter") << QStringList{"TShens2", "G=5"};
        QTest::newRow("two letters") << QStringList{"TShens2", "ME=5"};
        QTest::newRow("no equals sign") << QStringList{"TShens2", "M56"};
        QTest::newRow("nothing") << QStringList{};
    }
    void refusesBadArguments() {
        QFETCH(QStringList, arguments);
        const Run result = run(arguments);
        QCOMPARE(result.exitCode, 2);
        QVERIFY(result.out.isEmpty());
        QCOMPARE(result.err.count('\n'), 1);
    }

    void listsSheetsWithFormulas() {
        const Run result = run({"--list"});
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.out.contains("TShens2\tРубаха, шенс\n"));
        QVERIFY(result.out.contains("Tkamiz\tКамиза (нижняя рубаха)\n"));
    }

    void explainsItself() {
        const Run result = run({"--help"});
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.out.contains("LETTER=TEXT"));
    }
};

QTEST_APPLESS_MAIN(DimsToolTest)
#include "DimsToolTest.moc"
