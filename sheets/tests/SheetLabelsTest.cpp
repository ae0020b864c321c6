#include <QLabel>
#include <memory>

#include "DialogWatcher.h"
#include "DimensionFormula.h"
#include "LabelTable.h"
#include "PatternSheet.h"
#include "RegionalNotation.h"
#include "SheetCatalogue.h"
#include "SheetTestSupport.h"

using namespace tavelin;

namespace {

// Tenths in every measurement: no letter is a multiple of any divisor, so that
// a "/" written as div, or a div written as "/", changes a label's text.
const QString oddPerson = QStringLiteral(
    "A=48,3 B=24,7 C=30,1 D=36,3 E=80,7 F=50,9 J=30,3 K=15,7 L=44,1 M=56,3 N=19,7 O=25,1 "
    "T=45,3 P=16,7 U=30,1 R=30,9 X=56,7 Z=20,3 Q=22,9");

std::vector<const TabledLabel*> labelsOf(const QString& sheet) {
    std::vector<const TabledLabel*> labels;
    for (const TabledLabel& label : tabledLabels) {
        if (sheet == QLatin1String(label.sheet)) labels.push_back(&label);
    }
    return labels;
}

// What a table's formula reads: the person's boxes and the sheet's own labels.
class SheetInputs : public FormulaInputs {
public:
    SheetInputs(const MeasurementSet& person, const PatternSheet& sheet)
        : person_(person), sheet_(sheet) {}
    std::string measurementText(char letter) override { return person_.MeasurementText(letter); }
    std::string shownText(std::string_view labelName) override {
        return sheet_.label(labelName)->text().toStdString();
    }

private:
    const MeasurementSet& person_;
    const PatternSheet& sheet_;
};

}  // namespace

Q_DECLARE_METATYPE(Background)

// The sheets' labels held to the label tables of the garments.
class SheetLabelsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DialogWatcher> dialogs_;

    void sheetTable() {
        QTest::addColumn<QString>("sheet");
        for (const SheetDescription* sheet : sheetDescriptions()) {
            const QString name = toQString(sheet->className);
            if (!labelsOf(name).empty()) QTest::newRow(qPrintable(name)) << name;
        }
    }

private slots:
    void init() { dialogs_ = std::make_unique<DialogWatcher>(); }
    void cleanup() {
        QVERIFY2(dialogs_->dialogs().empty(),
                 qPrintable(QStringLiteral("unexpected message box: ") + dialogs_->summary()));
    }

    // Every sheet of the tables is in the program, and no sheet has labels the tables lack.
    void everySheetHasItsTable() {
        QStringList tabled;
        for (const TabledLabel& label : tabledLabels) {
            if (!tabled.contains(QLatin1String(label.sheet))) tabled << label.sheet;
        }
        QStringList withLabels;
        for (const SheetDescription* sheet : sheetDescriptions()) {
            if (!sheet->labels.empty()) withLabels << toQString(sheet->className);
        }
        tabled.sort();
        withLabels.sort();
        QCOMPARE(withLabels, tabled);
    }

    void labelsComeInTheTablesOrder_data() { sheetTable(); }
    void labelsComeInTheTablesOrder() {
        QFETCH(QString, sheet);
        QStringList expected;
        for (const TabledLabel* label : labelsOf(sheet)) expected << label->name;
        QStringList described;
        for (const DimensionLabelDescription& label : findSheet(sheet.toStdString())->labels)
            described << toQString(label.name);
        QCOMPARE(described, expected);
    }

    // Each label stands at its place inside the window, on its background as painted.
    void labelsStandWhereTheTablesPlaceThem_data() {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<Background>("background");
        for (const TabledLabel& label : tabledLabels) {
            QTest::addRow("%s %s", label.sheet, label.name)
                << label.sheet << label.name << label.position << label.background;
        }
    }
    void labelsStandWhereTheTablesPlaceThem() {
        QFETCH(QString, sheet);
        QFETCH(QString, label);
        QFETCH(QPoint, position);
        QFETCH(Background, background);
        const MeasurementValues nobody;
        PatternSheet window(*findSheet(sheet.toStdString()), nobody);
        window.show();
        QLabel* shown = window.label(label.toStdString());
        QVERIFY(shown);
        QCOMPARE(shown->mapTo(&window, QPoint(0, 0)), position);
        QVERIFY(shown->isVisible());
        QVERIFY(window.rect().contains(QRect(position, shown->size())));
        // A label on the window colour lets the drawing under it show through.
        if (background == Background::Window) {
            QVERIFY(!shown->autoFillBackground());
            return;
        }
        const QImage painted = shown->grab().toImage();
        QVERIFY(!painted.isNull());
        QCOMPARE(painted.pixelColor(0, painted.height() - 1).name(), colourOf(background).name());
        // And so on the window, over the drawing.
        const QImage onWindow = window.grab().toImage();
        QCOMPARE(onWindow.pixelColor(position + QPoint(0, shown->height() - 1)).name(),
                 colourOf(background).name());
    }

    // The texts the sheet shows are those of the tables' formulas.
    void textsFollowTheTablesFormulas_data() { sheetTable(); }
    void textsFollowTheTablesFormulas() {
        QFETCH(QString, sheet);
        const MeasurementValues values = person(oddPerson);
        PatternSheet window(*findSheet(sheet.toStdString()), values);
        window.show();
        window.showDimensions();
        SheetInputs inputs(values, window);
        for (const TabledLabel* label : labelsOf(sheet)) {
            const DimensionFormula formula = DimensionFormula::parse(label->formula);
            const QString expected = QString::fromStdString(
                toText(formula.evaluate(inputs, regionalNotation()), regionalNotation()));
            QCOMPARE(window.label(label->name)->text(), expected);
        }
    }
};

TAVELIN_SHEET_TEST_MAIN(SheetLabelsTest)
#include "SheetLabelsTest.moc"
