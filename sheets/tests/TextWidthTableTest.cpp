#include <QFont>
#include <QFontMetrics>
#include <QTest>

#include "Desktop.h"
#include "SheetTestSupport.h"
#include "TextWidthTable.h"

using namespace tavelin;

Q_DECLARE_METATYPE(QFont)

namespace {

// Dimension texts first, as a sheet meets them, then texts that must be shaped:
// letters, a kerned Latin pair, a dash, a tab, a line separator, a soft hyphen
// and a non-breaking group space.
const QStringList texts = {
    QStringLiteral("12"),
    QStringLiteral("57,75"),
    QStringLiteral("-3,5"),
    QStringLiteral("1 234,06"),
    QStringLiteral("0"),
    QStringLiteral("98.4"),
    QString::fromUtf8("1\u00a0234,5"),
    QString::fromUtf8("возможно 2 шт"),
    QStringLiteral("AVAVA 11"),
    QString::fromUtf8("15\u201325"),
    QStringLiteral("7\t8"),
    QString::fromUtf8("4\u2028 5\u00ad6"),
    QStringLiteral("(40 + 2) / 3"),
    QStringLiteral("99,99"),
    QString(),
};

}  // namespace

class TextWidthTableTest : public QObject {
    Q_OBJECT

private slots:
    void widthIsTheShapedWidth_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<bool>("numbersSummed");
        QTest::newRow("window font") << windowFont() << true;
        QTest::newRow("bold 16 px") << windowFont(16, true) << true;
        QFont spaced = windowFont();
        spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1.25);
        QTest::newRow("letters spaced apart") << spaced << false;
        QFont words = windowFont();
        words.setWordSpacing(3);
        QTest::newRow("words spaced apart") << words << true;
        QFont unkerned = windowFont(13);
        unkerned.setKerning(false);
        QTest::newRow("13 px without kerning") << unkerned << true;
    }
    void widthIsTheShapedWidth() {
        QFETCH(QFont, font);
        QFETCH(bool, numbersSummed);
        const QFontMetrics metrics(font);
        // Met in order and again in reverse: what the table learnt from the
        // earlier texts must hold for the later ones.
        TextWidthTable table(font);
        for (const QString& text : texts)
            QCOMPARE(table.width(text), metrics.horizontalAdvance(text));
        for (auto text = texts.crbegin(); text != texts.crend(); ++text)
            QCOMPARE(table.width(*text), metrics.horizontalAdvance(*text));
        TextWidthTable fresh(font);
        for (auto text = texts.crbegin(); text != texts.crend(); ++text)
            QCOMPARE(fresh.width(*text), metrics.horizontalAdvance(*text));
        // The texts the show action writes are not shaped where the font allows.
        for (const char* number : {"12", "-3,5", "98.4"})
            QCOMPARE(table.sums(QString::fromLatin1(number)), numbersSummed);
        QVERIFY(!table.sums(QString::fromUtf8("возможно 2 шт")));
    }
};

TAVELIN_SHEET_TEST_MAIN(TextWidthTableTest)
#include "TextWidthTableTest.moc"
