/*
 * Runs the tavelin-dims program in a process of its own and compares its exit code, output and
 * error text with the shared examples. The expected lines are built from the catalogue's label
 * names and the example texts, so both the order of the labels and their values are checked. Exit
 * code 0 goes with printed results, 1 with a measurement that fails part way, and 2 with a sheet
 * that has no dimensions to compute.
 */
#include <QProcess>
#include <QTest>

#include "SheetCatalogue.h"
#include "SheetExamples.h"

using namespace tavelin;

Q_DECLARE_METATYPE(const SheetExample*)
Q_DECLARE_METATYPE(const FailureExample*)

namespace {

struct Run {
    int exitCode;
    QStringList lines;  // standard output, one entry per line
    QString err;
};

// Runs the real tavelin-dims as a user would, with a Russian locale.
Run runDims(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides the other locale variables, so the result does not depend on the machine's
    // settings. The expected numbers have a decimal comma, as in "250,00".
    environment.insert("LC_ALL", "ru_RU.UTF-8");
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TAVELIN_DIMS), arguments);
    // waitForFinished() also returns false when the program could not be started or ran past the
    // default 30 seconds.
    if (!process.waitForFinished()) qFatal("tavelin-dims did not finish");
    return {process.exitCode(),
            QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
            QString::fromUtf8(process.readAllStandardError())};
}

// Boxes "A=48 E=70" become the arguments sheet, "A=48" and "E=70".
QStringList dimsArguments(const QString& sheet, const QString& boxes) {
    return QStringList{sheet} + boxes.split(' ', Qt::SkipEmptyParts);
}

QStringList labelNames(const QString& sheet) {
    QStringList names;
    for (const DimensionLabelDescription& label : findSheet(sheet.toStdString())->labels) {
        names << toQString(label.name);
    }
    return names;
}

// "Label1\t39" for each name and text.
QStringList printedLines(const QStringList& names, const QStringList& texts) {
    QStringList lines;
    // Counting over the texts lets a caller pass fewer texts than names and get just the first
    // lines; there must be at least as many names as texts.
    for (qsizetype i = 0; i < texts.size(); ++i) lines << names[i] + '\t' + texts[i];
    return lines;
}

}  // namespace

// The garment sheets computed by tavelin-dims, held to the texts the windows show.
class GarmentDimsToolTest : public QObject {
    Q_OBJECT

private slots:
    void printsTheExamples_data() {
        QTest::addColumn<const SheetExample*>("example");
        for (const SheetExample& example : sheetExamples) QTest::newRow(example.name) << &example;
    }
    void printsTheExamples() {
        QFETCH(const SheetExample*, example);
        const Run result = runDims(dimsArguments(example->sheet, example->boxes));
        QCOMPARE(result.err, QString());
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.lines, printedLines(labelNames(example->sheet), example->texts));
    }

    void stopsAtTheFirstLabelOfABadMeasurement_data() {
        QTest::addColumn<const FailureExample*>("failure");
        for (const FailureExample& failure : failureExamples) {
            QTest::newRow(qPrintable(failureRowName(failure))) << &failure;
        }
    }
    void stopsAtTheFirstLabelOfABadMeasurement() {
        QFETCH(const FailureExample*, failure);
        const SheetExample& sample = sampleOf(failure->sheet);
        const Run result =
            runDims(dimsArguments(failure->sheet, withEmptyBox(sample.boxes, failure->emptyBox)));
        QCOMPARE(result.exitCode, 1);
        const qsizetype changed = failure->changed.size();
        QCOMPARE(result.lines, printedLines(failure->changed, sample.texts.mid(0, changed)));
        // With two labels in `changed`, two lines are printed and the label at index 2, the third,
        // is the one the error names.
        const QString failingLabel = labelNames(failure->sheet).at(changed);
        QCOMPARE(result.err, failingLabel + ": " + failure->message + '\n');
    }

    void listsEverySheetWithFormulas() {
        const Run result = runDims({"--list"});
        QCOMPARE(result.exitCode, 0);
        QStringList listed;
        for (const QString& line : result.lines) listed << line.section('\t', 0, 0);
        QStringList withFormulas = sheetsInMenuOrder;
        withFormulas.removeOne("Tbre2");
        QCOMPARE(listed, withFormulas);
        // Class names and titles cross here: TMantia2 is listed as "Гарнаш" and TGarnash2 as
        // "Мантия".
        QVERIFY(result.lines.contains("TMantia2\tГарнаш"));
        QVERIFY(result.lines.contains("TGarnash2\tМантия"));
    }

    // Its sizes are printed in its drawing: it shows no dimensions, only its pieces.
    void refusesTheStaticBraies() {
        const Run result = runDims({"Tbre2", "D=36"});
        QCOMPARE(result.exitCode, 2);
        QVERIFY(result.lines.isEmpty());
        QVERIFY(result.err.contains("Tbre2"));
        const Run pieces = runDims({"Tbre2", "--pieces"});
        QCOMPARE(pieces.exitCode, 0);
        QVERIFY(!pieces.lines.isEmpty());
        QCOMPARE(pieces.lines.front(), QString("брэ\t×1"));
        QVERIFY(pieces.lines.contains("\t250,00\t0,00"));  // B, the waist's right end
    }
};

// No application object is created; QProcess can wait for its child without a running event loop.
QTEST_APPLESS_MAIN(GarmentDimsToolTest)
#include "GarmentDimsToolTest.moc"
