#include <QAccessible>
#include <QLabel>
#include <QSet>
#include <QTest>

#include "PatternSheet.h"
#include "SheetCatalogue.h"
#include "SheetExamples.h"
#include "SheetTestSupport.h"

using namespace tavelin;

Q_DECLARE_METATYPE(const SheetDescription*)

// The sheets as a screen reader meets them, through the desktop's
// accessibility bus: ScreenReaderTest.sh runs this in an X server of its own
// with that bus, since Qt tells nobody of a change while no reader listens.
class ScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "no accessibility bus", 30000);
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (event->type() == QAccessible::NameChanged) renamed.insert(event->object());
        });
    }
    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }

    // A reader hears of each label whose text a press changes, and of no other.
    void readerIsToldOfEveryChangedLabel_data() {
        QTest::addColumn<const SheetDescription*>("sheet");
        for (const SheetDescription* sheet : sheetDescriptions()) {
            if (sheet->show) QTest::newRow(sheet->className.data()) << sheet;
        }
    }
    void readerIsToldOfEveryChangedLabel() {
        QFETCH(const SheetDescription*, sheet);
        const MeasurementValues measured = person(sampleOf(toQString(sheet->className)).boxes);
        PatternSheet window(*sheet, measured);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSet<QObject*> labels;
        for (const DimensionLabelDescription& label : sheet->labels)
            labels << window.label(label.name);
        const auto filledLabels = [&] {
            QSet<QObject*> filled;
            for (QObject* label : labels) {
                if (!static_cast<QLabel*>(label)->text().isEmpty()) filled << label;
            }
            return filled;
        };

        renamed.clear();
        window.showDimensions();
        const QSet<QObject*> filled = filledLabels();
        QVERIFY(!filled.isEmpty());
        QCOMPARE(renamed & labels, filled);

        renamed.clear();
        window.showDimensions();
        QCOMPARE(renamed & labels, QSet<QObject*>());

        renamed.clear();
        window.resetDimensions();
        QCOMPARE(renamed & labels, filled - filledLabels());
    }

private:
    static inline QSet<QObject*> renamed;
};

TAVELIN_SHEET_TEST_MAIN(ScreenReaderTest)
#include "ScreenReaderTest.moc"
