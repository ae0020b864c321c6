/*
 * Checks which separators notationOf() takes from a locale, and that regionalNotation() changes
 * when the application receives a LocaleChange event. The second test depends on main() setting
 * LC_ALL before the application exists and on its own steps running in order, since the notation
 * and the environment are shared by the whole process.
 */
#include <QCoreApplication>
#include <QTest>

#include "RegionalNotation.h"

using namespace tavelin;

class RegionalNotationTest : public QObject {
    Q_OBJECT

private slots:
    void notationOfALocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("group");
        // Russian groups digits with a no-break space, which passes through std::string as UTF-8.
        QTest::newRow("Russian") << "ru_RU"
                                 << "," << QString(QChar(0x00A0));
        QTest::newRow("English") << "en_US"
                                 << "."
                                 << ",";
        QTest::newRow("German") << "de_DE"
                                << ","
                                << ".";
    }
    void notationOfALocale() {
        QFETCH(QString, locale);
        QFETCH(QString, decimal);
        QFETCH(QString, group);
        const Notation notation = notationOf(QLocale(locale));
        QCOMPARE(QString::fromStdString(notation.decimalSeparator), decimal);
        QCOMPARE(QString::fromStdString(notation.groupSeparator), group);
    }

    void followsAChangeOfRegionalSettings() {
        qputenv("LC_ALL", "en_US.UTF-8");
        followRegionalSettings();
        QCOMPARE(regionalNotation().decimalSeparator, ".");

        qputenv("LC_ALL", "ru_RU.UTF-8");
        // sendEvent() delivers at once and takes no ownership, so one event on the stack serves
        // both changes.
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        QCOMPARE(regionalNotation().decimalSeparator, ",");

        // Takes the branch for "C", which uses QLocale::c() instead of looking up a language.
        qputenv("LC_ALL", "C");
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        QCOMPARE(regionalNotation().decimalSeparator, ".");
    }
};

int main(int argc, char** argv) {
    // Read when the application starts, so set before it exists.
    qputenv("LC_ALL", "en_US.UTF-8");
    QCoreApplication app(argc, argv);
    RegionalNotationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RegionalNotationTest.moc"
