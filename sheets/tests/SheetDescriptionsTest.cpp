#include <QSet>
#include <QSvgRenderer>
#include <QTest>

#include "SheetCatalogue.h"
#include "SheetFormulas.h"

using namespace tavelin;

// Checks every sheet's description for the faults a typing slip makes.
class SheetDescriptionsTest : public QObject {
    Q_OBJECT

private slots:
    void descriptions_data() {
        QTest::addColumn<const SheetDescription*>("sheet");
        for (const SheetDescription* sheet : sheetDescriptions()) {
            QTest::newRow(sheet->className.data()) << sheet;
        }
    }

    void descriptions() {
        QFETCH(const SheetDescription*, sheet);
        // Parsing throws on a formula that does not follow the notation.
        try {
            SheetFormulas formulas(*sheet);
        } catch (const FormulaSyntaxError& error) {
            QFAIL(qPrintable(QStringLiteral("%1 at %2").arg(error.what()).arg(error.position())));
        }

        // The girth over both hips is kept for the person but no garment uses it.
        for (const DimensionLabelDescription& label : sheet->labels) {
            const std::vector<char> letters = DimensionFormula::parse(label.formula).letters();
            QVERIFY2(std::find(letters.begin(), letters.end(), 'C') == letters.end(),
                     label.name.data());
        }

        QSet<QByteArray> labels;
        for (const DimensionLabelDescription& label : sheet->labels) {
            QVERIFY2(!labels.contains(label.name.data()), label.name.data());
            labels.insert(label.name.data());
        }
        for (std::string_view name : sheet->resetList) {
            QVERIFY2(labels.contains(QByteArray(name.data(), qsizetype(name.size()))), name.data());
        }
        // Every drawing is compiled in and drawn at exactly the size its window expects.
        for (const PictureDescription& picture : sheet->pictures) {
            const QString file = QStringLiteral(":/pictures/") + toQString(picture.fileName);
            QSvgRenderer drawing(file);
            QVERIFY2(drawing.isValid(), qPrintable(file));
            QCOMPARE(drawing.defaultSize(), picture.pictureSize);
        }

        if (sheet->labels.empty()) return;
        QVERIFY(sheet->show && sheet->reset);
        QCOMPARE(sheet->show->area.size(), sheet->reset->area.size());
    }
};

QTEST_GUILESS_MAIN(SheetDescriptionsTest)
#include "SheetDescriptionsTest.moc"
