/*
 * Checks how dimension formulas are parsed, evaluated, converted and written, mostly through Qt
 * Test tables. A slot whose name ends in _data fills the rows, and the slot of the same name then
 * runs once per row and fetches the columns by name and type, so both must change together. The
 * two formula tables go through run(), which feeds FakeInputs to a parsed formula and turns the
 * value, or the conversion failure, into one text. Other tables call apply, toText or a single
 * conversion directly. Failures are compared by their whole message.
 */
#include <QString>
#include <QStringList>
#include <QTest>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include "DimValue.h"
#include "DimensionFormula.h"

using namespace tavelin;

namespace {

// The fields are the decimal separator and the group separator. They are UTF-8 strings rather than
// characters, since a no-break space takes two bytes.
const Notation russian{",", "\xC2\xA0"};  // comma, no-break space
const Notation english{".", ","};
// The group separator here is three bytes long, so reading it cannot rest on a fixed separator
// length.
const Notation narrowGroups{",", "\xE2\x80\xAF"};  // comma, narrow no-break space

// The messages name the kind converted from and the kind converted to. Rows compare them in full,
// which shows which conversion failed and not merely that one did.
const QString doubleFailure =
    QStringLiteral("Could not convert variant of type (String) into type (Double)");
const QString booleanFailure =
    QStringLiteral("Could not convert variant of type (String) into type (Boolean)");
// Overflow has its own wording: the text was a number, but one too large for the kind wanted.
const QString integerOverflow =
    QStringLiteral("Overflow while converting variant of type (String) into type (Integer)");
const QString doubleOverflow =
    QStringLiteral("Overflow while converting variant of type (String) into type (Double)");
const QString currencyFailure =
    QStringLiteral("Could not convert variant of type (String) into type (Currency)");
const QString currencyOverflow =
    QStringLiteral("Overflow while converting variant of type (String) into type (Currency)");
// The source here is Double, not String: the box was already read as a real before the step to a
// fixed failed.
const QString realCurrencyOverflow =
    QStringLiteral("Overflow while converting variant of type (Double) into type (Currency)");

// Box texts and label texts a formula reads; counts every read.
class FakeInputs : public FormulaInputs {
public:
    // "M=55|E= 70 |Label5=78,75": one-letter keys are measurement boxes, longer
    // ones label texts. A box that is not listed is empty.
    explicit FakeInputs(const QString& text) {
        // Splitting an empty string still yields one empty entry, which has no equals sign and
        // would trip the assertion below.
        if (text.isEmpty()) return;
        for (const QString& entry : text.split(QLatin1Char('|'))) {
            // The first equals sign ends the key, so a value may hold more of them. Blanks after
            // it are kept, which the rows about blanks depend on.
            qsizetype equals = entry.indexOf(QLatin1Char('='));
            Q_ASSERT(equals > 0);
            std::string key = entry.left(equals).toStdString();
            std::string value = entry.mid(equals + 1).toStdString();
            // The key's length alone decides between box and label, so a label name in these
            // tables needs at least two characters.
            if (key.size() == 1)
                boxes_[key[0]] = value;
            else
                labels_[key] = value;
        }
    }

    std::string measurementText(char letter) override {
        // Noted before the lookup, so reading a box that is not listed counts too.
        // evaluationOrder() relies on this when it expects "J" from inputs that give K alone.
        reads_ += letter;
        auto found = boxes_.find(letter);
        return found == boxes_.end() ? std::string() : found->second;
    }

    std::string shownText(std::string_view labelName) override {
        // Counted before the lookup and once per call, so a label asked for twice shows up as two
        // reads.
        ++labelReads_;
        // The map compares std::string keys, so the view is copied into a string for the search.
        auto found = labels_.find(std::string(labelName));
        return found == labels_.end() ? std::string() : found->second;
    }

    // The letters read, in order, once per read.
    const std::string& reads() const { return reads_; }
    int labelReads() const { return labelReads_; }

private:
    std::map<char, std::string> boxes_;
    std::map<std::string, std::string> labels_;
    std::string reads_;
    int labelReads_ = 0;
};

// Evaluates a formula and writes its result, or returns the failure message.
QString run(const QString& formula, const QString& boxes, const Notation& notation, bool* failed) {
    // Fresh inputs for each call keep one row's reads and texts out of the next.
    FakeInputs inputs(boxes);
    // Parsing stands outside the try block: an exception thrown by a malformed formula leaves
    // run() instead of passing for an expected conversion failure.
    DimensionFormula parsed = DimensionFormula::parse(formula.toStdString());
    try {
        *failed = false;
        // One notation serves both for reading the boxes and for writing the result, so with a
        // comma "56,50" comes back as "56,5".
        return QString::fromStdString(toText(parsed.evaluate(inputs, notation), notation));
    } catch (const ConversionFailure& failure) {
        *failed = true;
        // The message takes the place of the result, so a table needs a single expected column.
        // The flag tells a failure from a formula that happens to give the same text.
        return QString::fromUtf8(failure.what());
    }
}

// "t:abc", "w:5", "r:2.5", "f:15000" (ten-thousandths).
DimValue valueOf(const QString& text) {
    // Skips the kind letter and the colon.
    const QString body = text.mid(2);
    switch (text.at(0).toLatin1()) {
        case 't':
            return DimValue::text(body.toStdString());
        case 'w':
            return DimValue::whole(body.toInt());
        case 'r':
            return DimValue::real(body.toDouble());
        case 'f':
            return DimValue::fixed(body.toLongLong());
    }
    // Ends the test program, since a kind letter outside the four cases is a mistake in the table
    // and there is no value to return.
    qFatal("bad value text");
}

// Names other than the four signs fall through to whole division, so the tables spell
// multiplication and subtraction in ASCII here, not with the signs × and − that formulas accept.
Operator operatorOf(const QString& name) {
    if (name == QLatin1String("+")) return Operator::Add;
    if (name == QLatin1String("-")) return Operator::Subtract;
    if (name == QLatin1String("*")) return Operator::Multiply;
    if (name == QLatin1String("/")) return Operator::Divide;
    return Operator::WholeDivide;
}

QString kindOf(const DimValue& value) { return QString::fromLatin1(kindName(value.kind())); }

// A value as a cell of a test table.
struct Written {
    // The initial value lets Written be default constructed, as Qt's metatype system may require
    // of a column type.
    DimValue value = DimValue::whole(0);
};

// A conversion run by the test, not while its table is built.
using Conversion = std::function<qint64()>;

// The group separators of the russian and narrowGroups notations again, as QStrings that can be
// joined into a box text.
const QString nbsp = QString(QChar(0x00A0));
const QString nnbsp = QString(QChar(0x202F));

}  // namespace

// The macro specialises a Qt template, so it must stand outside the unnamed namespace and before
// the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Written)
Q_DECLARE_METATYPE(Conversion)

class DimensionTest : public QObject {
    Q_OBJECT

private slots:
    // The arithmetic's edge cases with a comma as decimal separator, and the
    // further rules of conversion and evaluation.
    void edgeCases_data() {
        // The order of the columns must match the order in which row streams its values below.
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("expected");

        auto row = [](const char* name, const char* formula, const QString& boxes, bool fails,
                      const QString& expected) {
            // The formulas are decoded as UTF-8 because some hold the signs × and −, which lie
            // outside ASCII.
            QTest::newRow(name) << QString::fromUtf8(formula) << boxes << fails << expected;
        };
        // The edge cases users meet most.
        row("55 div 3", "M div 3", "M=55", false, "18");
        // 55 / 6 is 9.17 and the fraction is dropped.
        row("55 div 6", "M div 6", "M=55", false, "9");
        // Results are written to 15 significant digits: two before the comma leave thirteen threes
        // after it.
        row("55 / 3", "M / 3", "M=55", false, "18,3333333333333");
        // The box is rounded to a whole before the division. 56,5 goes to the even 56 and 56 div 3
        // is 18; rounding halves up would give 57 and then 19.
        row("56,5 div 3", "M div 3", "M=56,5", false, "18");
        row("57,5 div 3", "M div 3", "M=57,5", false, "19");
        // Truncation toward zero gives -1 where rounding down would give -2.
        row("-7 div 6", "M div 6", "M=-7", false, "-1");
        row("E 70", "E / 2 + 10", "E=70", false, "45");
        row("E 71", "E / 2 + 10", "E=71", false, "45,5");
        // Constants in a formula use a dot whatever the notation, while boxes and results follow
        // the notation.
        row("M + 8.5", "M + 8.5", "M=56", false, "64,5");
        row("fixed constant", "1.5", "", false, "1,5");
        row("whole constant", "6", "", false, "6");
        row("6 + 1", "6 + 1", "", false, "7");
        row("blanks around", "E / 2 + 10", "E=  70  ", false, "45");
        row("blanks, alone", "E", "E= 70 ", false, "70");
        // Whole division reads the box by conversion B, which takes the word as 1, and 1 div 3 is
        // 0. The / below uses conversion A, which refuses the same word.
        row("True div", "M div 3", "M=True", false, "0");
        row("True /", "M / 3", "M=True", true, doubleFailure);
        // $3C is hexadecimal for 60, so the result is 20. As with True, / does not accept it.
        row("$3C div", "M div 3", "M=$3C", false, "20");
        row("$3C /", "M / 3", "M=$3C", true, doubleFailure);
        // An empty box fails under both divisions, but the message names Boolean for div and
        // Double for /.
        row("empty div", "M div 3", "", true, booleanFailure);
        row("empty /", "E / 2 + 10", "", true, doubleFailure);
        // The number is beyond the largest whole, 2147483647, so div overflows; the same box under
        // / stays a real and divides normally.
        row("3000000000 div", "M div 3", "M=3000000000", true, integerOverflow);
        row("3000000000 /", "M / 3", "M=3000000000", false, "1000000000");
        // J is not listed and so reads as empty. It is J that fails here; K is not reached, as
        // evaluationOrder() confirms.
        row("J + K", "J + K", "K=abc", true, doubleFailure);
        // 0,0001 is the smallest power of ten still written plainly. The next row, ten times
        // smaller, switches to the E form.
        row("0,0003 / 3", "M / 3", "M=0,0003", false, "0,0001");
        row("0,00003 / 3", "M / 3", "M=0,00003", false, "1E-5");
        // Addition runs from the left, so a number meets a text at both steps: 44 + 78,75 + 78,75
        // is 201,5. Joining the two label texts first would give "78,7578,75", which is no number.
        row("read back", "L + shown(Label5) + shown(Label5)", "L=44|Label5=78,75", false, "201,5");
        // A letter alone is written as a real.
        row("letter alone", "M", "M=56,50", false, "56,5");
        // The document's signs and the ASCII ones, spaced or not.
        row("L / 2 − (M div 6)", "L / 2 − (M div 6)", "L=44|M=55", false, "13");
        // 44 / 2 is 22 and 55 div 6 is 9, which leaves 13.
        row("L / 2 - (M div 6)", "L / 2 - (M div 6)", "L=44|M=55", false, "13");
        row("2 × L", "2 × L", "L=44", false, "88");
        row("2*L", "2*L", "L=44", false, "88");
        // Both letters count as reals here, so + adds them. Two label texts under the same sign
        // are joined instead, as a later row shows.
        row("J + K adds", "J + K", "J=60,5|K=18,25", false, "78,75");
        // Conversion A.
        row("A exponent", "M + 0", "M=5,6E1", false, "56");
        row("A small exponent", "M + 0", "M=25e-1", false, "2,5");
        row("A signs", "M + N", "M=+3|N=-1,5", false, "1,5");
        row("A group nbsp", "M + 0", "M=1" + nbsp + "234,5", false, "1234,5");
        // Ordinary spaces are accepted where the notation groups with a no-break space, and more
        // than once in a number.
        row("A group space", "M + 0", "M=1 234 567", false, "1234567");
        // With a comma as decimal separator the dot is refused, neither skipped nor taken as a
        // decimal point.
        row("A dot is not decimal", "M + 0", "M=56.5", true, doubleFailure);
        // A separator without digits reads as 0, so the sum is 1.
        row("A lone separator", "M + 1", "M=,", false, "1");
        row("A no exponent digits", "M + 0", "M=1E", true, doubleFailure);
        row("A blanks only", "M + 0", "M=   ", true, doubleFailure);
        row("A text", "M + 0", "M=abc", true, doubleFailure);
        row("A tabs around", "M + 0", "M=\t70\t", false, "70");
        row("A tab only", "M + 0", "M=\t", true, doubleFailure);
        row("A inf is no number", "M + 0", "M=inf", true, doubleFailure);
        // Too large a number is an overflow, but one too small for a double quietly becomes 0, so
        // the next row gives 0 + 1.
        row("A beyond double", "M / 3", "M=1E400", true, doubleOverflow);
        row("A below double", "M + 1", "M=1E-400", false, "1");
        // Conversion B.
        row("B blanks", "M div 3", "M= 60 ", false, "20");
        // Dividing by 3, or by 1 as in rows further on, makes the whole that conversion B produced
        // visible in the result.
        row("B grouping", "M div 3", "M=3 000", false, "1000");
        row("B exponent", "M div 3", "M=6E1", false, "20");
        // A half goes to the even neighbour: 2,5 to 2, 3,5 to 4 and -2,5 to -2. Rounding halves
        // away from zero would also give 4, so the first and third rows are the telling ones.
        row("B half even 2,5", "M div 1", "M=2,5", false, "2");
        row("B half even 3,5", "M div 1", "M=3,5", false, "4");
        row("B half even -2,5", "M div 1", "M=-2,5", false, "-2");
        // The prefixes x, X, 0x and 0X mean the same as $, and digits may be in either case: 3C is
        // 60 and 60 div 3 is 20.
        row("B x", "M div 3", "M=x3C", false, "20");
        row("B X", "M div 3", "M=X3c", false, "20");
        row("B 0x", "M div 3", "M=0x3C", false, "20");
        row("B 0X", "M div 3", "M=0X3C", false, "20");
        // Spaces before a hexadecimal number are skipped, but one after it makes the text fail, as
        // a row below shows.
        row("B leading space hex", "M div 3", "M=  $3C", false, "20");
        row("B negative hex", "M div 3", "M=-$3C", false, "-20");
        // Eight digits fill all 32 bits and are taken as a signed whole, so $FFFFFFFF is -1. A
        // ninth digit is refused as unreadable text, not reported as an overflow.
        row("B hex all bits", "M div 1", "M=$FFFFFFFF", false, "-1");
        row("B hex too long", "M div 1", "M=$100000000", true, booleanFailure);
        row("B hex trailing space", "M div 3", "M=$3C ", true, booleanFailure);
        row("B hex without digits", "M div 3", "M=$", true, booleanFailure);
        row("B true any case", "M div 1", "M=tRUE", false, "1");
        row("B false", "M div 1", "M=FALSE", false, "0");
        // Truth words ignore case but not blanks, unlike decimal numbers, which may have blanks
        // around them.
        row("B truth word with blanks", "M div 1", "M= True", true, booleanFailure);
        row("B lone separator is false", "M div 1", "M=,", false, "0");
        row("B text", "M div 3", "M=abc", true, booleanFailure);
        row("B largest", "M div 1", "M=2147483647", false, "2147483647");
        row("B smallest", "M div 1", "M=-2147483648", false, "-2147483648");
        // The range is checked after rounding: the tie goes to the even 2147483648, one past the
        // largest whole.
        row("B just beyond", "M div 1", "M=2147483647,5", true, integerOverflow);
        // The target named is Integer although the number exceeds even a double; under / the same
        // box names Double.
        row("B beyond double", "M div 1", "M=1E400", true, integerOverflow);
        // The right operand of div is read by conversion B too, not by A and C.
        row("B right operand", "60 div M", "M=7", false, "8");
        // $3C on the right is 60, and 120 div 60 is 2. The next row takes true as 1, so 60 is left
        // unchanged.
        row("B right operand hex", "120 div M", "M=$3C", false, "2");
        row("B right operand truth", "60 div M", "M=true", false, "60");
        row("B right operand empty", "60 div M", "", true, booleanFailure);
        // A tab before a decimal number is skipped, yet before a hexadecimal one it makes the text
        // fail, where spaces would pass.
        row("B tab before", "M div 1", "M=\t60", false, "60");
        row("B tab before hex", "M div 1", "M=\t$3C", true, booleanFailure);
        row("B lower-case hex", "M div 1", "M=$fa", false, "250");
        // The e is a hexadecimal digit here and not the start of an exponent: 13 × 16 + 14 is 222.
        row("B lower-case hex after 0x", "M div 1", "M=0xde", false, "222");
        row("B mixed-case hex", "M div 1", "M=xFf", false, "255");
        row("B hex past f", "M div 1", "M=$fg", true, booleanFailure);
        // Conversion C: a real where a whole is needed.
        row("C half even", "(M / 2) div 1", "M=5", false, "2");
        // M / 1 has already made a real, so conversion C applies and the message differs from the
        // overflow that the text itself would give.
        row("C range", "(M / 1) div 1", "M=3000000000", true, "Range check error");
        // Whole division truncates toward zero.
        row("div truncates", "(0 - 7) div 6", "", false, "-1");
        // Real rule failures.
        row("floating overflow", "M * M", "M=1E200", true, "Floating point overflow");
        // A nonzero number over zero and zero over zero fail with different messages, and div by
        // zero below has a third.
        row("divide by zero", "M / 0", "M=5", true, "Floating point division by zero");
        row("zero by zero", "M / 0", "M=0", true, "Invalid floating point operation");
        row("div by zero", "M div 0", "M=5", true, "Division by zero");
        // The quotient 2147483648 does not fit a whole. The divisor is written (0 - 1) because the
        // grammar has no unary minus.
        row("div overflow", "(M div 1) div (0 - 1)", "M=-2147483648", true, "Integer overflow");
        // A fixed divided by a real zero fails as the floating-point unit does.
        row("fixed by real zero", "1.5 / M", "M=0", true, "Floating point division by zero");
        // 1.5 - 1.5 gives a zero that is still a fixed; the constant 0 would be a whole.
        row("fixed zero by real zero", "(1.5 - 1.5) / M", "M=0", true,
            "Invalid floating point operation");
        row("fixed by fixed zero", "1.5 / (1.5 - 1.5)", "", true,
            "Floating point division by zero");
        row("real by fixed zero", "M / (1.5 - 1.5)", "M=3", true,
            "Floating point division by zero");
        // Whole rule with overflow falling back to real.
        row("whole + overflow", "2147483647 + 1", "", false, "2147483648");
        // The product, 3600000000, exceeds the whole range, so the result becomes a real instead
        // of failing.
        row("whole * overflow", "60000 * 60000", "", false, "3600000000");
        // M div 1 turns the box into a whole, so the first subtraction stays whole at -2147483647.
        // The second leaves the range, and the result becomes a real.
        row("whole - ", "(M div 1) - 2147483647 - 2", "M=0", false, "-2147483649");
        // Fixed rule.
        row("fixed + whole", "1.5 + 2", "", false, "3,5");
        row("fixed - real", "1.5 - M", "M=0,25", false, "1,25");
        // 0,03125 is 312.5 ten-thousandths, which round to the even 312; with the 15000 of 1.5
        // that makes 15312. The next row's 1.6 round up to 2.
        row("real + fixed half even", "M + 1.5", "M=0,03125", false, "1,5312");
        row("real + fixed rounds up", "M + 1.5", "M=0,00016", false, "1,5002");
        row("fixed * whole", "1.5 * 3", "", false, "4,5");
        row("fixed * fixed", "1.5 * 1.5", "", false, "2,25");
        // The exact product is 0.00025, or 2.5 ten-thousandths, and the tie goes to 2.
        row("fixed * fixed half even", "0.0005 * 0.5", "", false, "0,0002");
        row("fixed / whole", "8.5 / 3", "", false, "2,8333");
        row("fixed / fixed", "7.5 / 1.5", "", false, "5");
        // A fixed on the right of / does not make the result a fixed, so the quotient keeps 15
        // digits instead of four decimals.
        row("whole / fixed is real", "10 / 1.5", "", false, "6,66666666666667");
        // The fixed is rounded to a whole before dividing: 1.5 becomes 2, and 2.5 in the next row
        // becomes 2 too.
        row("fixed div", "1.5 div 1", "", false, "2");
        row("fixed div half even", "2.5 div 1", "", false, "2");
        row("real beyond fixed", "M + 1.5", "M=1E300", true, realCurrencyOverflow);
        row("text + fixed", "\"abc\" + 1.5", "", true, currencyFailure);
        // The text operand goes straight to a fixed, so the overflow names String as its source
        // where the box in the row for 1E300 names Double.
        row("text beyond fixed", "\"1E400\" + 1.5", "", true, currencyOverflow);
        row("text number + fixed", "shown(Label1) + 1.5", "Label1=2,25", false, "3,75");
        // Texts.
        row("quoted", "\"80-100\"", "", false, "80-100");
        row("texts join", "\"12\" + \"3\"", "", false, "123");
        row("shown texts join", "shown(Label5) + shown(`Label5`)", "Label5=78,75", false,
            "78,7578,75");
        // Only + joins two texts; the other operators read both as numbers.
        row("texts subtract", "\"12\" - \"3\"", "", false, "9");
        row("text + whole", "\"12\" + 3", "", false, "15");
        row("empty label", "L + shown(Label5)", "L=44", true, doubleFailure);
        // Formulas of the sheets, pasted verbatim.
        row("verbatim total top", "(M div 3) × 2 + L × 2 − M + U + 16", "M=56|L=44|U=30", false,
            "114");
        // 56 div 3 is 18, (22 − 9) × 2 is 26 and 78 × 2 is 156, together 200.
        row("verbatim span", "(M div 3) + (L / 2 − (M div 6)) × 2 + (J + K) × 2",
            "M=56|L=44|J=60|K=18", false, "200");
        row("verbatim hem", "2 × (L − M / 2) + M + L", "M=56|L=44", false, "132");
        // (44 − 28.5) / 2 is 7.75, and 10 more gives 17.75.
        row("verbatim hood", "(L − M / 2) / 2 + 10", "M=57|L=44", false, "17,75");
        row("verbatim roll", "M + 8.5", "M=56,25", false, "64,75");
        row("verbatim mitten", "(N + 2) / 3 + (N + 2) / 3", "N=19", false, "14");
        row("verbatim hanging", "(M + 6) − (R − 1)", "M=56|R=30", false, "33");
    }

    void edgeCases() {
        QFETCH(QString, formula);
        QFETCH(QString, boxes);
        QFETCH(bool, fails);
        QFETCH(QString, expected);
        bool failed = false;
        QString result = run(formula, boxes, russian, &failed);
        // The text is compared before the flag, so an unexpected failure shows its message in the
        // test output.
        QCOMPARE(result, expected);
        QCOMPARE(failed, fails);
    }

    // Other notations: a dot as decimal separator, grouping separators.
    void notations_data() {
        // A notation travels as two strings, since Notation is not declared as a metatype here;
        // notations() builds it again.
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("expected");

        auto row = [](const char* name, const Notation& notation, const char* formula,
                      const QString& boxes, const QString& expected) {
            // Whether a row should fail is derived from its expected text: one that begins with
            // "Could not" is a failure. An overflow message would not be recognised by this test.
            QTest::newRow(name) << QString::fromStdString(notation.decimalSeparator)
                                << QString::fromStdString(notation.groupSeparator)
                                << QString::fromUtf8(formula) << boxes
                                << expected.startsWith(QLatin1String("Could not")) << expected;
        };
        row("dot / 3", english, "M / 3", "M=55", "18.3333333333333");
        row("dot letter", english, "M", "M=56.50", "56.5");
        row("dot div", english, "M div 3", "M=57.5", "19");
        row("dot fixed", english, "M + 8.5", "M=56", "64.5");
        row("dot groups", english, "M + 0", "M=1,234.5", "1234.5");
        row("dot groups div", english, "M div 3", "M=3,000", "1000");
        // The comma is the group separator here and is dropped without asking for three digits
        // behind it, so 56,5 reads as 565.
        row("dot comma is a group", english, "M + 0", "M=56,5", "565");
        row("dot small", english, "M / 3", "M=0.00003", "1E-5");
        // The number has 16 digits and is too long for the plain form; rounding to 15 drops just
        // the final zero.
        row("dot large", english, "M * 1", "M=1500000000000010", "1.50000000000001E15");
        row("dot read back", english, "L + shown(Label5)", "L=44|Label5=78.75", "122.75");
        row("nbsp group", russian, "M + 0", "M=12" + nbsp + "345,5", "12345,5");
        row("space for nbsp", russian, "M + 0", "M=12 345,5", "12345,5");
        row("narrow nbsp group", narrowGroups, "M + 0", "M=12" + nnbsp + "345,5", "12345,5");
        row("space for narrow nbsp", narrowGroups, "M + 0", "M=12 345,5", "12345,5");
        // Groups are allowed in the integer part alone, and a number may not begin with a group
        // separator, as the next row shows.
        row("no group after decimal", russian, "M + 0", "M=1,234 5", doubleFailure);
        row("no leading group", russian, "M + 0", "M=" + nbsp + "12", doubleFailure);
        // A plain space stands in for the no-break kinds of space, not for a comma.
        row("space no group in en", english, "M + 0", "M=1 234", doubleFailure);
    }

    void notations() {
        QFETCH(QString, decimal);
        QFETCH(QString, group);
        QFETCH(QString, formula);
        QFETCH(QString, boxes);
        QFETCH(bool, fails);
        QFETCH(QString, expected);
        Notation notation{decimal.toStdString(), group.toStdString()};
        bool failed = false;
        QCOMPARE(run(formula, boxes, notation, &failed), expected);
        QCOMPARE(failed, fails);
    }

    // ToText for every kind, with a comma as decimal separator.
    void writing_data() {
        QTest::addColumn<Written>("value");
        QTest::addColumn<bool>("dot");
        QTest::addColumn<QString>("expected");
        auto row = [](const char* name, const DimValue& value, const QString& expected) {
            // The flag picks the notation in writing(): false for a comma, true for a dot.
            QTest::newRow(name) << Written{value} << false << expected;
        };
        auto dotRow = [](const char* name, const DimValue& value, const QString& expected) {
            QTest::newRow(name) << Written{value} << true << expected;
        };
        dotRow("dot real", DimValue::real(45.5), "45.5");
        dotRow("dot exponent form", DimValue::real(1500000000000010.0), "1.50000000000001E15");
        dotRow("dot fixed", DimValue::fixed(645000), "64.5");
        // Results carry no group separators, even though this notation has one.
        dotRow("dot whole, no grouping", DimValue::whole(1234567), "1234567");
        dotRow("dot small", DimValue::real(0.00012345), "0.00012345");
        row("text", DimValue::text("80-100"), "80-100");
        row("text empty", DimValue::text(""), "");
        // A text is handed on as it is, with its blanks and its comma.
        row("text kept", DimValue::text(" 7,50 "), " 7,50 ");
        row("whole", DimValue::whole(45), "45");
        row("whole negative", DimValue::whole(-7), "-7");
        row("whole min", DimValue::whole(std::numeric_limits<std::int32_t>::min()), "-2147483648");
        row("whole max", DimValue::whole(std::numeric_limits<std::int32_t>::max()), "2147483647");
        row("whole big no grouping", DimValue::whole(1234567), "1234567");
        row("real 45", DimValue::real(45), "45");
        row("real 45.5", DimValue::real(45.5), "45,5");
        row("real 56/3", DimValue::real(56.0 / 3), "18,6666666666667");
        row("real 0.0001", DimValue::real(0.0001), "0,0001");
        row("real 0.00001", DimValue::real(0.00001), "1E-5");
        row("real 1500000000000010", DimValue::real(1500000000000010.0), "1,50000000000001E15");
        // The plain form ends at 15 digits before the separator: 999999999999999 is written out,
        // 1e15 is not. The bound is judged after rounding, so 999999999999999.9 becomes 1E15.
        row("real 1e15", DimValue::real(1e15), "1E15");
        row("real 999999999999999", DimValue::real(999999999999999.0), "999999999999999");
        row("real rounds into exponent", DimValue::real(999999999999999.9), "1E15");
        row("real 15 digits", DimValue::real(123456789012345.6), "123456789012346");
        // The sum is slightly more than 0.3 as a double, but the excess lies beyond the 15th
        // digit.
        row("real 0.1 + 0.2", DimValue::real(0.1 + 0.2), "0,3");
        row("real negative", DimValue::real(-0.5), "-0,5");
        row("real zero", DimValue::real(0), "0");
        row("real negative zero", DimValue::real(-0.0), "0");
        // Rounding to 15 digits lifts the value to 0.0001 and so into the plain form. 0.0000999
        // below has nothing to round and keeps its exponent of -5.
        row("real rounds into band", DimValue::real(0.000099999999999999999), "0,0001");
        row("real small band", DimValue::real(0.00012345), "0,00012345");
        row("real just under band", DimValue::real(0.0000999), "9,99E-5");
        row("real tiny", DimValue::real(1e-300), "1E-300");
        row("real huge", DimValue::real(1.5e300), "1,5E300");
        row("real negative exponent form", DimValue::real(-1.25e-7), "-1,25E-7");
        row("real max", DimValue::real(std::numeric_limits<double>::max()), "1,79769313486232E308");
        row("real million", DimValue::real(1e6), "1000000");
        row("fixed 1.5", DimValue::fixed(15000), "1,5");
        row("fixed 64.5", DimValue::fixed(645000), "64,5");
        row("fixed 64", DimValue::fixed(640000), "64");
        row("fixed negative", DimValue::fixed(-15000), "-1,5");
        // A fixed counts ten-thousandths, so a count of 1 is the smallest step.
        row("fixed smallest step", DimValue::fixed(1), "0,0001");
        row("fixed negative step", DimValue::fixed(-1), "-0,0001");
        row("fixed four decimals", DimValue::fixed(12345), "1,2345");
        row("fixed trailing zero", DimValue::fixed(12340), "1,234");
        row("fixed zero", DimValue::fixed(0), "0");
        row("fixed max", DimValue::fixed(std::numeric_limits<std::int64_t>::max()),
            "922337203685477,5807");
        // The lowest count has no positive counterpart in 64 bits, so writing it checks that the
        // sign is removed without overflow.
        row("fixed min", DimValue::fixed(std::numeric_limits<std::int64_t>::min()),
            "-922337203685477,5808");
    }

    void writing() {
        QFETCH(Written, value);
        QFETCH(bool, dot);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(toText(value.value, dot ? english : russian)), expected);
    }

    // The kind of a result, by the kinds of the operands.
    void kinds_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        auto row = [](const char* left, const char* op, const char* right, const char* kind,
                      const char* text) {
            // The row is named after its operation. The temporary name lives until the whole
            // statement ends, so the pointer is still good when newRow reads it.
            QTest::newRow((QString::fromUtf8(left) + " " + op + " " + right).toUtf8().constData())
                << QString::fromUtf8(left) << QString::fromUtf8(op) << QString::fromUtf8(right)
                << QString::fromUtf8(kind) << QString::fromUtf8(text);
        };
        row("t:ab", "+", "t:cd", "String", "abcd");
        row("t:12", "-", "t:3", "Double", "9");
        row("t:12", "*", "t:3", "Double", "36");
        row("t:12", "/", "t:3", "Double", "4");
        row("t:12", "div", "t:5", "Integer", "2");
        row("t:12", "+", "w:3", "Double", "15");
        row("w:3", "+", "t:12", "Double", "15");
        // A text takes on the other operand's kind: beside a real the sum is a Double, beside a
        // fixed a Currency.
        row("t:1,5", "+", "r:1", "Double", "2,5");
        row("t:1,5", "+", "f:10000", "Currency", "2,5");
        row("w:6", "+", "w:1", "Integer", "7");
        row("w:6", "-", "w:10", "Integer", "-4");
        row("w:6", "*", "w:7", "Integer", "42");
        row("w:7", "/", "w:2", "Double", "3,5");
        // Dividing two wholes with / gives a Double even when the quotient is exact, which the
        // text "2" alone would not reveal.
        row("w:6", "/", "w:3", "Double", "2");
        row("w:-7", "div", "w:6", "Integer", "-1");
        row("w:2147483647", "+", "w:1", "Double", "2147483648");
        row("w:-2147483648", "-", "w:1", "Double", "-2147483649");
        // 65536 × 65536 is 2^32, beyond the whole range, so the kind changes to Double.
        row("w:65536", "*", "w:65536", "Double", "4294967296");
        row("w:2", "+", "r:0,5", "Double", "2,5");
        row("r:0,5", "+", "w:2", "Double", "2,5");
        // 7.5 is rounded to the even 8 first, and 8 div 2 is 4; dividing first would give 3.75.
        row("r:7,5", "div", "w:2", "Integer", "4");
        row("r:56", "+", "f:85000", "Currency", "64,5");
        row("f:85000", "+", "r:56", "Currency", "64,5");
        row("w:56", "+", "f:85000", "Currency", "64,5");
        row("f:15000", "-", "w:2", "Currency", "-0,5");
        row("f:15000", "*", "f:15000", "Currency", "2,25");
        // The product 0.499995 becomes 0,5 at four decimals, whichever side the fixed is on.
        row("f:15000", "*", "r:0,33333", "Currency", "0,5");
        row("r:0,33333", "*", "f:15000", "Currency", "0,5");
        row("f:15000", "/", "f:40000", "Currency", "0,375");
        row("f:10000", "/", "r:3", "Currency", "0,3333");
        // For / the left operand decides: a fixed on the left gives a Currency, a whole or a real
        // over a fixed gives a Double.
        row("w:10", "/", "f:40000", "Double", "2,5");
        row("r:1", "/", "f:30000", "Double", "0,333333333333333");
        row("f:35000", "div", "w:1", "Integer", "4");
        row("w:7", "div", "f:20000", "Integer", "3");
    }

    void kinds() {
        QFETCH(QString, left);
        QFETCH(QString, op);
        QFETCH(QString, right);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        // Reals in the table use a comma like the expected texts, but valueOf() needs a dot. Text
        // operands keep their comma, because reading it is part of what is tested.
        auto parse = [](QString text) {
            if (text.startsWith(QLatin1String("r:")))
                text.replace(QLatin1Char(','), QLatin1Char('.'));
            return valueOf(text);
        };
        DimValue result = apply(operatorOf(op), parse(left), parse(right), russian);
        // The kind is checked as well as the text, since "4" looks the same as an Integer and as a
        // Double.
        QCOMPARE(kindOf(result), kind);
        QCOMPARE(QString::fromStdString(toText(result, russian)), text);
    }

    // Conversions B, C and D round halves to even.
    void halvesToEven_data() {
        QTest::addColumn<Conversion>("conversion");
        QTest::addColumn<qint64>("expected");
        // The pairs take a half on either side of an even number: 56,5 goes down to 56 and 57,5 up
        // to 58, which neither rounding up nor rounding down would give.
        QTest::newRow("B 56,5") << Conversion([] { return qint64(textToWhole("56,5", russian)); })
                                << 56ll;
        QTest::newRow("B 57,5") << Conversion([] { return qint64(textToWhole("57,5", russian)); })
                                << 58ll;
        QTest::newRow("C 2.5") << Conversion([] { return qint64(realToWhole(2.5)); }) << 2ll;
        QTest::newRow("C 3.5") << Conversion([] { return qint64(realToWhole(3.5)); }) << 4ll;
        QTest::newRow("C -2.5") << Conversion([] { return qint64(realToWhole(-2.5)); }) << -2ll;
        QTest::newRow("C -3.5") << Conversion([] { return qint64(realToWhole(-3.5)); }) << -4ll;
        QTest::newRow("D 1.5") << Conversion([] { return qint64(realToFixed(1.5)); }) << 15000ll;
        // 312.5 ten-thousandths.
        QTest::newRow("D 0.03125")
            << Conversion([] { return qint64(realToFixed(0.03125)); }) << 312ll;
        // The sign does not change the choice: -312.5 ten-thousandths go to -312.
        QTest::newRow("D -0.03125")
            << Conversion([] { return qint64(realToFixed(-0.03125)); }) << -312ll;
    }
    void halvesToEven() {
        QFETCH(Conversion, conversion);
        QFETCH(qint64, expected);
        QCOMPARE(conversion(), expected);
    }

    // The last values inside the whole and fixed ranges, and the first outside.
    void rangeEdges_data() {
        QTest::addColumn<Conversion>("conversion");
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<QString>("failure");
        const qint64 topCount = std::numeric_limits<qint64>::max();
        const qint64 bottomCount = std::numeric_limits<qint64>::min();
        // Doubles of this size lie 0.125 apart, so the next one is 922337203685477.625, past the
        // range's end at 922337203685477.5807.
        const double fixedTop = 922337203685477.5;  // the largest double of the fixed range
        auto row = [](const char* name, Conversion conversion, qint64 expected) {
            // An empty failure text means that the conversion must succeed.
            QTest::newRow(name) << conversion << expected << QString();
        };
        auto failing = [](const char* name, Conversion conversion, const QString& failure) {
            // The expected number is a filler, as rangeEdges() does not compare it when a failure
            // is expected.
            QTest::newRow(name) << conversion << qint64(0) << failure;
        };
        row(
            "C top", [] { return qint64(realToWhole(2147483647.4)); }, 2147483647);
        // The tie goes to the even 2147483648 and so out of range, while 2147483647.4 above still
        // rounds to the last whole.
        failing(
            "C past the top", [] { return qint64(realToWhole(2147483647.5)); },
            "Range check error");
        row(
            "C bottom", [] { return qint64(realToWhole(-2147483648.4)); }, -2147483648ll);
        // The fraction is .6 and not .5, because a tie at -2147483648.5 would go to the even
        // -2147483648 and stay inside.
        failing(
            "C past the bottom", [] { return qint64(realToWhole(-2147483648.6)); },
            "Range check error");
        // Not a number compares false with both ends of a range, so a check that asks whether the
        // value lies inside rejects it.
        failing(
            "C not a number", [] { return qint64(realToWhole(std::nan(""))); },
            "Range check error");
        row(
            "D top", [=] { return realToFixed(fixedTop); }, 9223372036854775000ll);
        failing(
            "D past the top", [=] { return realToFixed(std::nextafter(fixedTop, 1e300)); },
            realCurrencyOverflow);
        row(
            "D bottom", [=] { return realToFixed(-fixedTop); }, -9223372036854775000ll);
        failing(
            "D past the bottom", [=] { return realToFixed(std::nextafter(-fixedTop, -1e300)); },
            realCurrencyOverflow);
        failing(
            "D far past", [] { return realToFixed(1e16); }, realCurrencyOverflow);
        // A fixed product that lands exactly on 2^63 lies outside; one below it is the top.
        auto product = [](qint64 count, double real) {
            // The product is worked out when the test calls it, so a failure is thrown inside the
            // try block of rangeEdges(). The result is read with asFixed, since a fixed times a
            // real is a fixed.
            return Conversion([=] {
                return apply(Operator::Multiply, DimValue::fixed(count), DimValue::real(real),
                             russian)
                    .asFixed();
            });
        };
        // Half the top count, rounded down, is 2^62 − 1, and twice that is 2^63 − 2. A double
        // cannot hold this number exactly, so the multiplication must carry more than 53 bits.
        row("fixed product top", product(topCount / 2, 2), topCount - 1);
        failing("fixed product at 2^63", product(topCount / 2 + 1, 2),
                "Invalid floating point operation");
        // The range is not symmetric: -2^63 is still inside, although 2^63 above is not.
        row("fixed product bottom", product(bottomCount / 2, 2), bottomCount);
        failing("fixed product below", product(bottomCount / 2 - 1, 2),
                "Invalid floating point operation");
    }
    void rangeEdges() {
        QFETCH(Conversion, conversion);
        QFETCH(qint64, expected);
        QFETCH(QString, failure);
        try {
            const qint64 result = conversion();
            // Reached when nothing was thrown. A row that expects a failure stops here and shows
            // the number it got instead.
            QVERIFY2(failure.isEmpty(), qPrintable(QString::number(result)));
            QCOMPARE(result, expected);
        } catch (const ConversionFailure& error) {
            // Also catches a failure nobody expected, because the message then differs from the
            // empty text.
            QCOMPARE(QString::fromUtf8(error.what()), failure);
        }
    }

    void kindNames() {
        // The same words stand in brackets in the failure messages above, and the kinds table
        // compares against them.
        QCOMPARE(kindName(DimValue::Kind::Text), std::string_view("String"));
        QCOMPARE(kindName(DimValue::Kind::Whole), std::string_view("Integer"));
        QCOMPARE(kindName(DimValue::Kind::Real), std::string_view("Double"));
        QCOMPARE(kindName(DimValue::Kind::Fixed), std::string_view("Currency"));
    }

    // Conversion A gives the nearest double, to the last bit.
    void nearestDouble_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("56,5") << "56,5" << 56.5;
        QTest::newRow("0,1") << "0,1" << 0.1;
        QTest::newRow("15 digits") << "18,6666666666667" << 18.6666666666667;
        // All 17 digits are needed to tell the largest double from its neighbour.
        QTest::newRow("largest") << "1,7976931348623157E308" << std::numeric_limits<double>::max();
        // 4,9E-324 is not exactly the smallest double, but that is the nearest one to it.
        QTest::newRow("smallest") << "4,9E-324" << std::numeric_limits<double>::denorm_min();
        QTest::newRow("subnormal") << "0,1E-320" << 1e-321;
        // The value vanishes but its sign stays, giving negative zero.
        QTest::newRow("below the smallest") << "-1E-400" << -0.0;
    }
    void nearestDouble() {
        QFETCH(QString, text);
        QFETCH(double, expected);
        const double read = textToReal(text.toStdString(), russian);
        // Seventeen digits are enough to tell any two doubles apart, so the message shows a
        // difference in the last bit.
        QVERIFY2(read == expected, qPrintable(QString::number(read, 'g', 17)));
        // The comparison above treats 0 and -0 as equal, so the sign needs its own check.
        QCOMPARE(std::signbit(read), std::signbit(expected));
    }

    // Evaluation is depth first, left before right; the first operand that
    // fails stops it.
    void evaluationOrder() {
        {
            FakeInputs inputs("K=abc");
            DimensionFormula formula = DimensionFormula::parse("J + K");
            // J is not listed and fails as an empty box, so K, which would fail too, must stay
            // unread.
            QVERIFY_THROWS_EXCEPTION(ConversionFailure, formula.evaluate(inputs, russian));
            QCOMPARE(inputs.reads(), std::string("J"));
        }
        {
            FakeInputs inputs("K=1|J=2");
            // K is written first and read first, so the order follows the formula and not the
            // alphabet.
            DimValue value = DimensionFormula::parse("K + J").evaluate(inputs, russian);
            QCOMPARE(toText(value, russian), std::string("3"));
            QCOMPARE(inputs.reads(), std::string("KJ"));
        }
        {
            FakeInputs inputs("E=70");
            DimensionFormula formula = DimensionFormula::parse("(M div 3) + E / 2 + (U div 2)");
            // M is empty and fails in the first parentheses, so neither E nor U is read.
            QVERIFY_THROWS_EXCEPTION(ConversionFailure, formula.evaluate(inputs, russian));
            QCOMPARE(inputs.reads(), std::string("M"));
        }
        {
            // Now U alone is missing, and the failure comes after all three boxes have been read.
            FakeInputs inputs("M=56|E=70");
            DimensionFormula formula = DimensionFormula::parse("(M div 3) + E / 2 + (U div 2)");
            try {
                formula.evaluate(inputs, russian);
                // QFAIL leaves the test function, so the reads below are checked only after a
                // failure was caught.
                QFAIL("no failure");
            } catch (const ConversionFailure& failure) {
                // The message names Boolean, which points to the div on U; a failing E / 2 would
                // name Double.
                QCOMPARE(QString::fromUtf8(failure.what()), booleanFailure);
            }
            QCOMPARE(inputs.reads(), std::string("MEU"));
        }
        {
            FakeInputs inputs("L=abc|Label5=1");
            DimensionFormula formula = DimensionFormula::parse("L + shown(Label5) + shown(Label5)");
            QVERIFY_THROWS_EXCEPTION(ConversionFailure, formula.evaluate(inputs, russian));
            // L fails in the first addition, before a label is asked for.
            QCOMPARE(inputs.labelReads(), 0);
        }
        {
            FakeInputs inputs("L=44|Label5=78,75");
            DimensionFormula formula = DimensionFormula::parse("L + shown(Label5) + shown(Label5)");
            QCOMPARE(toText(formula.evaluate(inputs, russian), russian), std::string("201,5"));
            // The label occurs twice and is read twice, so its text is not kept between the two.
            QCOMPARE(inputs.labelReads(), 2);
        }
    }

    // One parsed formula evaluates again and again with new inputs.
    void parsedOnce() {
        DimensionFormula formula = DimensionFormula::parse("E / 2 + 10");
        QCOMPARE(formula.source(), std::string("E / 2 + 10"));
        // The copy and the original are both evaluated below, each with its own inputs.
        DimensionFormula copy = formula;
        FakeInputs first("E=70");
        FakeInputs second("E=71");
        QCOMPARE(toText(formula.evaluate(first, russian), russian), std::string("45"));
        QCOMPARE(toText(copy.evaluate(second, russian), russian), std::string("45,5"));
        // The notation is given at evaluation, so a formula already used with a comma can go on to
        // write a dot.
        QCOMPARE(toText(formula.evaluate(second, english), english), std::string("45.5"));
    }

    void letters_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("letters");
        QTest::newRow("none") << "\"80-100\""
                              << "";
        QTest::newRow("constant") << "1.5"
                                  << "";
        QTest::newRow("one") << "M div 3"
                             << "M";
        // Label names do not count as letters, whatever they contain.
        QTest::newRow("read back") << "L + shown(Label5) + shown(Label5)"
                                   << "L";
        // Each letter is listed once, at its first place in the formula, although M occurs twice
        // here.
        QTest::newRow("repeated") << QString::fromUtf8("(M div 3) × 2 + L × 2 − M + U + 16")
                                  << "MLU";
        QTest::newRow("order of need") << "F + T + A / 2"
                                       << "FTA";
        QTest::newRow("nested") << QString::fromUtf8("(L / 2 + 5) − (E / 4 + 5)") << "LE";
        QTest::newRow("hanging") << QString::fromUtf8("(M + 6) − (R − 1)") << "MR";
    }

    void letters() {
        QFETCH(QString, formula);
        QFETCH(QString, letters);
        std::vector<char> read = DimensionFormula::parse(formula.toStdString()).letters();
        // The letters are not followed by a terminating zero, so the length is passed along.
        QCOMPARE(QString::fromLatin1(read.data(), qsizetype(read.size())), letters);
    }

    void syntaxErrors_data() {
        QTest::addColumn<QString>("formula");
        // Positions count from 0. A formula that ends too early reports its length: "M +" gives 3.
        QTest::addColumn<int>("position");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("blank") << "   " << 3;
        QTest::newRow("missing right operand") << "M +" << 3;
        QTest::newRow("two operators") << "M + + 3" << 4;
        QTest::newRow("unary minus") << "-M" << 0;
        QTest::newRow("unclosed parenthesis") << "(M + 3" << 6;
        QTest::newRow("extra parenthesis") << "M + 3)" << 5;
        QTest::newRow("empty parentheses") << "M + ()" << 5;
        QTest::newRow("not a measurement letter") << "G + 1" << 0;
        QTest::newRow("lower-case letter") << "m + 1" << 0;
        QTest::newRow("unknown character") << "M # 3" << 2;
        QTest::newRow("regional comma") << "1,5" << 1;
        // Here the opening quote is reported and not the end of the text; a constant that is too
        // large is likewise reported at its first digit.
        QTest::newRow("unterminated text") << "\"abc" << 0;
        QTest::newRow("no decimals") << "1." << 2;
        // At most four decimals are allowed, and the error points to the first of them.
        QTest::newRow("five decimals") << "1.23456" << 2;
        QTest::newRow("div without operand") << "M div" << 5;
        QTest::newRow("div glued") << "M divN" << 2;
        QTest::newRow("shown without parenthesis") << "shown Label5" << 6;
        QTest::newRow("shown without name") << "shown()" << 6;
        // Position 13 is the closing parenthesis, where the second backtick should stand.
        QTest::newRow("shown unclosed backtick") << "shown(`Label5)" << 13;
        QTest::newRow("shown unclosed") << "shown(Label5" << 12;
        QTest::newRow("number glued to letter") << "2M" << 1;
        QTest::newRow("two operands") << "M M" << 2;
        QTest::newRow("whole constant too large") << "M + 99999999999" << 4;
        QTest::newRow("operator at start") << "* 3" << 0;
        // One hundred operators, one more than deepestNestingEvaluates() uses. The k-th stands at
        // 4k − 2, so the hundredth is at 398.
        const QString chain = QStringLiteral("M") + QStringLiteral(" + M").repeated(100);
        QTest::newRow("101 parentheses deep")
            << QString(101, u'(') + "M" + QString(101, u')') << 100;
        QTest::newRow("100 operators in a row") << chain << 398;
        // The error still comes at the 101st parenthesis, so the parser stops at its limit and
        // does not go a million levels deep.
        QTest::newRow("a million parentheses deep")
            << QString(1000000, u'(') + "M" + QString(1000000, u')') << 100;
    }

    // The deepest formulas the parser takes still evaluate.
    void deepestNestingEvaluates() {
        FakeInputs inputs("M=1");
        // One hundred parentheses is the last depth accepted; syntaxErrors_data() has the case of
        // 101.
        const std::string parentheses = std::string(100, '(') + "M" + std::string(100, ')');
        QCOMPARE(toText(DimensionFormula::parse(parentheses).evaluate(inputs, russian), russian),
                 std::string("1"));
        std::string chain = "M";
        // Ninety-nine additions join one hundred operands of 1, so the sum is 100.
        for (int i = 0; i < 99; ++i) chain += " + M";
        QCOMPARE(toText(DimensionFormula::parse(chain).evaluate(inputs, russian), russian),
                 std::string("100"));
    }

    void syntaxErrors() {
        QFETCH(QString, formula);
        QFETCH(int, position);
        try {
            DimensionFormula::parse(formula.toStdString());
            // Reached when the formula was accepted. An exception of another type would not be
            // caught below and fails the test as well.
            QFAIL("parsed");
        } catch (const FormulaSyntaxError& error) {
            QCOMPARE(int(error.position()), position);
            // The message must quote the formula, so that a reader can tell which one was wrong.
            QVERIFY(QString::fromUtf8(error.what()).contains(formula));
        }
    }
};

// Runs the tests without creating an application object, as nothing here needs an event loop or a
// window. The moc file is included after it because the class with Q_OBJECT is defined in a source
// file and not in a header.
QTEST_APPLESS_MAIN(DimensionTest)
#include "DimensionTest.moc"
