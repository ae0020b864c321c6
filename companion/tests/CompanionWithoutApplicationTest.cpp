#include <QTest>

#include "CompanionLibrary.h"

// Called before the program has its application object, an entry shows
// nothing and says so instead of bringing the process down.
class CompanionWithoutApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void entryRefusesWithoutApplication_data() {
        QTest::addColumn<int>("entry");
        for (int entry : {6, 7, 8, 9}) QTest::addRow("entry %d", entry) << entry;
    }
    void entryRefusesWithoutApplication() {
        QFETCH(int, entry);
        QCOMPARE(tavelin::callCompanionEntry(entry, 0), 0);
    }
};

QTEST_APPLESS_MAIN(CompanionWithoutApplicationTest)
#include "CompanionWithoutApplicationTest.moc"
