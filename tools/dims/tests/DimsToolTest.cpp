/*
 * Starts the command-line tool as a separate process and checks its exit code, its two output
 * streams and the files it writes. A test slot hands its arguments to run(), which waits for the
 * process to end and returns what it printed. Tests that need files pass the path of a
 * QTemporaryDir as working directory, so relative names such as "shens.pdf" land there and vanish
 * with the slot. PDFs go back through pdftotext in readPdf, and linesOf and findWord then look for
 * text in the words found. The slots share no state; a slot whose name ends in _data fills the
 * rows for the slot of the same name without it.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "SheetCatalogue.h"
#include "StoreFixture.h"

using namespace tavelin::testing;

namespace {

// One word of a PDF page as pdftotext finds it, in points from the top left.
struct PdfWord {
    // The left and top edges of the word's box. y grows down the page, so a smaller y stands
    // higher.
    double x;
    double y;
    QString text;
};

// The words of all pages share one list with no page number, and y starts again on each page.
// Grouping by height therefore makes sense for a one-page file only.
struct PdfText {
    int pages = 0;
    std::vector<PdfWord> words;
};

// If pdftotext gives no output, the result has no pages and no words, so a caller's check of the
// page count fails. A machine without pdftotext stops the whole test program through qFatal.
PdfText readPdf(const QString& file) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) qFatal("pdftotext (Debian package poppler-utils) is not installed");
    QProcess process;
    // With -bbox pdftotext writes an HTML page holding one word element with its coordinates per
    // word; "-" sends it to standard output, so no file is left behind.
    process.start(pdftotext, {"-bbox", file, "-"});
    process.waitForFinished();
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    PdfText text;
    text.pages = int(html.count("<page "));
    // The groups are the left edge, the top edge and the text. The number pattern has no minus
    // sign, so a word starting left of or above the page is not matched. Escapes such as &amp;
    // stay in the text as they are.
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re");
    for (const QRegularExpressionMatch& match : word.globalMatch(html)) {
        text.words.push_back(
            {match.captured(1).toDouble(), match.captured(2).toDouble(), match.captured(3)});
    }
    return text;
}

// The words at one height, left to right, joined by blanks.
std::map<double, QString> linesOf(const std::vector<PdfWord>& words) {
    // The map sorts by height, so begin() is the top line of the page and std::next(begin()) the
    // second.
    std::map<double, QString> lines;
    for (const PdfWord& word : words) {
        // Rounding to a tenth of a point brings together words whose tops differ by a hair: 99.96
        // and 100.04 both get the key 100.0. Code that looks up a line by a word's height must
        // round in the same way.
        QString& line = lines[qRound(word.y * 10) / 10.0];
        // Words are added in the order they arrive; nothing here sorts by x, so the order within a
        // line is that of pdftotext's output.
        line += (line.isEmpty() ? "" : " ") + word.text;
    }
    return lines;
}

// Finds the first word equal to the wanted text, punctuation included: "Размер," needs its comma.
// The pointer leads into text.words, so the PdfText must outlive it; it is null if no word
// matches.
const PdfWord* findWord(const PdfText& text, const QString& wanted) {
    for (const PdfWord& word : text.words) {
        if (word.text == wanted) return &word;
    }
    return nullptr;
}

}  // namespace

// Runs the real tavelin-dims as a user would, with a Russian locale.
class DimsToolTest : public QObject {
    Q_OBJECT

    struct Run {
        int exitCode;
        QString out;
        QString err;
    };

    // The arguments go to the process as a list with no shell between, so blanks inside "E= 70 "
    // survive. An empty working directory leaves the process in the test's own. waitForFinished
    // waits 30 seconds by default, so a command has to finish within that time.
    static Run run(const QStringList& arguments, const QString& workingDirectory = {}) {
        QProcess process;
        process.setWorkingDirectory(workingDirectory);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LC_ALL stands over the other locale variables inherited from the environment, so the
        // expected decimal comma, as in "10,5", doesn't depend on the machine's settings.
        environment.insert("LC_ALL", "ru_RU.UTF-8");
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TAVELIN_DIMS), arguments);
        process.waitForFinished();
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

private slots:
    void computesASheet() {
        // All nine measurements are given and the whole output is compared: the order of the rows,
        // the tab, whole numbers without decimals and the half with a comma all count.
        const Run result = run(
            {"TShens2", "M=56", "E=70", "J=60", "K=18", "L=44", "P=17", "U=30", "F=50", "T=45"});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out,
                 "Label2\t18\nLabel3\t45\nLabel4\t12\nLabel5\t78\nLabel6\t200\nLabel7\t10,5\n"
                 "Label8\t13\nLabel9\t23\nLabel10\t8\nLabel11\t105\n");
        QVERIFY(result.err.isEmpty());
    }

    void boxTextIsTakenAsTyped() {
        // The blanks reach the conversion, which reads " 70 " as 70.
        const Run result = run({"Trubah", "M=56", "E= 70 "});
        // Only the first two rows are compared and the exit code is left alone, because J, K and
        // the other measurements are not given here.
        QCOMPARE(result.out.section('\n', 0, 1), "Label1\t18\nLabel2\t45");
    }

    void failureReportsTheLabelAndStops() {
        // Label3 is the first label to need E, which is empty. The row for Label2 is already
        // printed and must stay, and nothing may follow the failure. Exit status 1 means the sheet
        // couldn't be worked out, while 2 marks a refused request.
        const Run result = run({"TShens2", "M=56", "E=", "J=60"});
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.out, "Label2\t18\n");
        QCOMPARE(result.err,
                 "Label3: Could not convert variant of type (String) into type (Double)\n");
    }

    void readsAStoredPerson() {
        QTemporaryDir dir;
        // The tool finds spisok.mdb in its working directory. Two people are stored so that the
        // name has to select the right one; Анна has only M and E, too few for the whole sheet.
        makeStore(dir.filePath("spisok.mdb"),
                  {person("Анна", {{'M', "55"}, {'E', "70"}}), shirtPerson("Иван")});
        Run result = run({"TShens2", "--person", "Иван"}, dir.path());
        QCOMPARE(result.exitCode, 0);
        // The output ends in a line break, so the field at -1 is empty and -2 is the last row.
        QCOMPARE(result.out.section('\n', -2, -2), "Label11\t105");

        // A box given on the command line stands over the stored one.
        result = run({"TShens2", "--person", "Иван", "E=72"}, dir.path());
        // E=70 gives 45 for Label3 in computesASheet, so 46 shows that the 72 from the command
        // line was used.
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

    // Each row breaks one rule of the command line. Add a new refusal here as one more row;
    // refusesBadArguments applies the same checks to them all.
    void refusesBadArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown sheet") << QStringList{"TNothing"};
        QTest::newRow("unknown letter") << QStringList{"TShens2", "G=5"};
        QTest::newRow("two letters") << QStringList{"TShens2", "ME=5"};
        QTest::newRow("no equals sign") << QStringList{"TShens2", "M56"};
        QTest::newRow("nothing") << QStringList{};
        QTest::newRow("no PDF file") << QStringList{"TShens2", "M=56", "--pdf"};
        QTest::newRow("no person name") << QStringList{"TShens2", "--person"};
        QTest::newRow("unknown option") << QStringList{"TShens2", "--frobnicate"};
        QTest::newRow("unknown parameter")
            << QStringList{"TShens2", "M=56", "--pieces", "--param", "sleeve=3"};
        // 40 lies outside the allowed range, while writesThePiecesAsJson uses frontNeck=12 as a
        // valid depth.
        QTest::newRow("parameter out of its range")
            << QStringList{"TShens2", "M=56", "--pieces", "--param", "frontNeck=40"};
        QTest::newRow("parameter not a number")
            << QStringList{"TShens2", "M=56", "--pieces", "--param", "frontNeck=deep"};
        QTest::newRow("allowance not a number")
            << QStringList{"TShens2", "M=56", "--pieces", "--seam", "wide"};
        QTest::newRow("negative allowance")
            << QStringList{"TShens2", "M=56", "--pieces", "--seam", "-1"};
        QTest::newRow("cloth width not a number")
            << QStringList{"TShens2", "M=56", "--cloth", "wide"};
        QTest::newRow("nap without cloth") << QStringList{"TShens2", "M=56", "--nap"};
        QTest::newRow("no garments")
            << QStringList{"TShens2", "M=56", "--cloth", "150", "--count", "0"};
        QTest::newRow("better without cloth") << QStringList{"TShens2", "M=56", "--better"};
        QTest::newRow("better with the pieces only")
            << QStringList{"TShens2", "M=56", "--pieces", "--better"};
    }
    void refusesBadArguments() {
        QFETCH(QStringList, arguments);
        const Run result = run(arguments);
        QCOMPARE(result.exitCode, 2);
        QVERIFY(result.out.isEmpty());
        // A single line break means the complaint is one full line, with no help text after it.
        QCOMPARE(result.err.count('\n'), 1);
    }

    // The page a person takes to the cutting table, read back as a PDF reader
    // sees it: one page; the caption and the person on top; every label's
    // text in the drawing; and the table, one row per label in evaluation
    // order, its text beside what it measures.
    void writesThePrintablePage() {
        QTemporaryDir dir;
        makeStore(dir.filePath("spisok.mdb"), {shirtPerson("Иван")});
        const Run result = run({"TShens2", "--person", "Иван", "--pdf", "shens.pdf"}, dir.path());
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.err.isEmpty());
        // The values without their label names: "Label7\t10,5" leaves "10,5". They are what the
        // page has to show, in the order the tool printed them.
        QStringList texts;
        for (const QString& line : result.out.split('\n', Qt::SkipEmptyParts)) {
            texts << line.section('\t', 1);
        }
        QCOMPARE(texts.size(), 10);
        QVERIFY(texts.contains("10,5"));

        const PdfText pdf = readPdf(dir.filePath("shens.pdf"));
        QCOMPARE(pdf.pages, 1);
        const std::map<double, QString> lines = linesOf(pdf.words);
        QCOMPARE(lines.begin()->second, "Рубаха, шенс");
        QVERIFY(std::next(lines.begin())->second.startsWith("Мерки: Иван "));

        // The first words of the two column headings. The height of the first parts the drawing
        // from the table, and the x of the second parts the table's columns.
        const PdfWord* header = findWord(pdf, "Размер,");
        const PdfWord* measuresColumn = findWord(pdf, "Что");
        QVERIFY(header && measuresColumn);
        QStringList inDrawing;
        std::vector<PdfWord> inTable;
        for (const PdfWord& word : pdf.words) {
            // The margin of one point keeps the heading row out of both lists. Words below it
            // belong to the table, and words between the person's line and the heading belong to
            // the drawing; the two top lines go into neither.
            if (word.y > header->y + 1) {
                inTable.push_back(word);
            } else if (word.y > std::next(lines.begin())->first + 1 && word.y < header->y - 1) {
                inDrawing << word.text;
            }
        }
        for (const QString& text : texts) {
            // removeOne takes away a single match, so two labels with the same text need two such
            // words in the drawing.
            QVERIFY2(inDrawing.removeOne(text), qPrintable(text + " is not in the drawing"));
        }

        // A row starts with the label's text; a measure too long for one line goes on below.
        QStringList rows;
        std::map<double, QString> tableLines = linesOf(inTable);
        for (const PdfWord& word : inTable) {
            // A word left of the second column is a label's text and so opens a row. A line that
            // only continues a long measure has nothing there and is passed over. The key is
            // rounded just as in linesOf; otherwise operator[] would add an empty line.
            if (word.x < measuresColumn->x) rows << tableLines[qRound(word.y * 10) / 10.0];
        }
        const tavelin::SheetDescription* sheet = tavelin::findSheet("TShens2");
        QCOMPARE(rows.size(), qsizetype(sheet->labels.size()));
        for (qsizetype i = 0; i < rows.size(); ++i) {
            // fromUtf8 gets a bare pointer here and reads up to the terminating zero, so the
            // stored text has to end in one.
            const QString measures =
                QString::fromUtf8(sheet->labels[size_t(i)].measuresInRussian.data());
            // Only the first two words of the measure are compared, since the rest may stand on
            // the next line.
            const QString begins = texts[i] + ' ' + measures.section(' ', 0, 1);
            QVERIFY2(rows[i].startsWith(begins), qPrintable(rows[i] + " | " + begins));
        }
    }

    void writesNoPageItCannotFill_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        QTest::newRow("measurement missing")
            << QStringList{"TShens2", "M=56", "--pdf", "page.pdf"} << 1
            << "Label3: Could not convert variant of type (String) into type (Double)\n";
        // All nine measurements are there, so the missing folder is the only thing that can stop
        // the page.
        QTest::newRow("folder missing")
            << QStringList{"TShens2", "M=56", "E=70", "J=60", "K=18",  "L=44",
                           "P=17",    "U=30", "F=50", "T=45", "--pdf", "missing/page.pdf"}
            << 2 << "tavelin-dims: cannot write missing/page.pdf\n";
    }
    void writesNoPageItCannotFill() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const Run result = run(arguments, dir.path());
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY(result.err.endsWith(error));
        // The folder starts empty and must stay so: a failed run leaves no half-written or empty
        // PDF.
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void listsSheetsWithFormulas() {
        const Run result = run({"--list"});
        QCOMPARE(result.exitCode, 0);
        // Each entry is the sheet's name as used on the command line, a tab and its Russian title.
        // Two entries are looked for, so new sheets don't disturb the test.
        QVERIFY(result.out.contains("TShens2\tРубаха, шенс\n"));
        QVERIFY(result.out.contains("Tkamiz\tКамиза (нижняя рубаха)\n"));
    }

    void explainsItself_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("long") << "--help";
        QTest::newRow("short") << "-h";
    }
    void explainsItself() {
        QFETCH(QString, option);
        const Run result = run({option});
        QCOMPARE(result.exitCode, 0);
        // Looks for chosen fragments only, so the help text can be reworded around them.
        for (const char* text : {"LETTER=TEXT", "--pdf <FILE>", "--pieces", "--svg <FILE>",
                                 "--pdf-tiled <FILE>", "--pdf-full <FILE>", "--json <FILE>",
                                 "--param <NAME=VALUE>", "--seam <CM>", "Exit status"}) {
            QVERIFY2(result.out.contains(text), text);
        }
    }

    void saysItsVersion_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("long") << "--version";
        QTest::newRow("short") << "-v";
    }
    void saysItsVersion() {
        QFETCH(QString, option);
        const Run result = run({option});
        QCOMPARE(result.exitCode, 0);
        // The version is written out in full, so this line has to change together with the tool's
        // version.
        QCOMPARE(result.out, QStringLiteral("tavelin-dims 1.1\n"));
    }

    // The pieces on their own, in cm with a decimal comma, and nothing of the labels.
    void printsThePieces() {
        // The same measurements as in computesASheet, so the sleeve's figures can be compared: 78,
        // 10,5 and 23 are also the values of Label5, Label7 and Label9 there. Only half the sleeve
        // is listed, with the fold along the second coordinate's zero.
        const Run result = run({"TShens2", "M=56", "E=70", "J=60", "K=18", "L=44", "P=17", "U=30",
                                "F=50", "T=45", "--pieces"});
        QCOMPARE(result.exitCode, 0);
        QVERIFY(!result.out.contains("Label"));
        QVERIFY(
            result.out.contains("рукав\t×2\tна сгибе\n"
                                "\t0,00\t0,00\n"
                                "\t78,00\t0,00\n"
                                "\t78,00\t10,50\n"
                                "\t0,00\t23,00\n"));
        QVERIFY(result.out.contains("ластовица\t×2\n"));
    }

    void writesThePiecesAsJson() {
        QTemporaryDir dir;
        const QStringList person{"TShens2", "M=56", "E=70", "J=60", "K=18",
                                 "L=44",    "P=17", "U=30", "F=50", "T=45"};
        // Every call writes the same pieces.json, so the exit code is checked before reading;
        // without that a failed run could pass off the file of the run before as its own.
        auto piecesOf = [&](const QStringList& options) {
            const Run result =
                run(person + QStringList{"--json", "pieces.json"} + options, dir.path());
            QFile file(dir.filePath("pieces.json"));
            if (result.exitCode != 0 || !file.open(QIODevice::ReadOnly)) return QJsonArray();
            return QJsonDocument::fromJson(file.readAll()).object()["pieces"].toArray();
        };
        // Gives an empty object if no piece has the name. Its fields then read as 0, false or an
        // empty array, so a check for false alone doesn't prove that the piece is there; the
        // sleeve's count of 2 does.
        auto named = [](const QJsonArray& pieces, const QString& name) {
            for (const QJsonValue& piece : pieces) {
                if (piece["name"].toString() == name) return piece.toObject();
            }
            return QJsonObject();
        };
        const QJsonArray pieces = piecesOf({});
        // Five different pieces, each listed once with its count, unlike the cloth layout, which
        // lists every copy.
        QCOMPARE(pieces.size(), 5);
        const QJsonObject sleeve = named(pieces, "рукав");
        QCOMPARE(sleeve["count"].toInt(), 2);
        QCOMPARE(sleeve["mirrored"].toBool(), false);
        QCOMPARE(sleeve["outline"].toArray(),
                 QJsonArray({QJsonArray{0, 0}, QJsonArray{78, 0}, QJsonArray{78, 10.5},
                             QJsonArray{0, 23}}));
        // The cut line lies outside: 1.5 cm beyond the end, nothing beyond the fold.
        double right = -1, top = 1;
        // The start values of right and top can't pass the checks below, so an empty cut line
        // fails. The sleeve ends at 78, and 78 + 1.5 = 79.5.
        for (const QJsonValue& point : sleeve["cut"].toArray()) {
            right = std::max(right, point[0].toDouble());
            top = std::min(top, point[1].toDouble());
        }
        QCOMPARE(right, 79.5);
        QCOMPARE(top, 0.0);

        // With no allowance the cut line must be the outline itself, point for point and in the
        // same order.
        const QJsonObject bare = named(piecesOf({"--seam", "0"}), "рукав");
        QCOMPARE(bare["cut"], bare["outline"]);
        // The front neck's depth is the point where the neck meets the fold.
        const QJsonArray front =
            named(piecesOf({"--param", "frontNeck=12"}), "перед")["outline"].toArray();
        QVERIFY(front.contains(QJsonArray{0, 12}));
    }

    void writesThePiecesAtTrueSize() {
        QTemporaryDir dir;
        makeStore(dir.filePath("spisok.mdb"), {shirtPerson("Иван")});
        // All three formats are asked for in one run, so they must also work side by side.
        const Run result = run({"TShens2", "--person", "Иван", "--svg", "shens.svg", "--pdf-tiled",
                                "shens-a4.pdf", "--pdf-full", "shens-full.pdf"},
                               dir.path());
        QCOMPARE(result.exitCode, 0);
        QFile svg(dir.filePath("shens.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        // A width in millimetres fixes the drawing's real size; a bare number would leave the
        // scale to the program that opens it.
        QVERIFY(QString::fromUtf8(svg.readAll())
                    .contains(QRegularExpression(R"(<svg[^>]* width="[\d.]+mm")")));
        const PdfText tiled = readPdf(dir.filePath("shens-a4.pdf"));
        QVERIFY(tiled.pages > 2);
        QVERIFY(findWord(tiled, "Иван,"));
        QVERIFY(findWord(tiled, "A1"));
        QCOMPARE(readPdf(dir.filePath("shens-full.pdf")).pages, 1);
    }

    // What to buy, in the user's notation, and the layout as JSON: every piece
    // its count, within the width, from the length's start.
    void laysThePiecesOutOnCloth() {
        QTemporaryDir dir;
        const Run result = run(
            {"TShens2", "M=56", "E=70", "J=60", "K=18", "L=44", "P=17", "U=30", "F=50", "T=45",
             "--cloth", "150", "--json", "cloth.json", "--svg", "cloth.svg", "--pdf", "cloth.pdf"},
            dir.path());
        QCOMPARE(result.exitCode, 0);
        const QStringList lines = result.out.split('\n', Qt::SkipEmptyParts);
        // The amount to buy must end in 0 in its second decimal, which means full tenths of a
        // metre, while the amount needed keeps both decimals.
        QVERIFY2(lines.last().contains(QRegularExpression(
                     "^Нужно \\d,\\d\\d м ткани шириной 150 см, купить \\d,\\d0 м; детали "
                     "занимают \\d+ %$")),
                 qPrintable(lines.last()));
        QCOMPARE(lines.size(), 1 + 8);  // front, back, two sleeves, gussets, gores
        QFile file(dir.filePath("cloth.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject layout = QJsonDocument::fromJson(file.readAll()).object();
        QCOMPARE(layout["width"].toDouble(), 150.0);
        const double length = layout["length"].toDouble();
        QVERIFY(length > 100 && length < 300);
        // The share of cloth covered is a fraction from 0 to 1 here, whereas the printed summary
        // gives it in per cent.
        QVERIFY(layout["used"].toDouble() > 0.5 && layout["used"].toDouble() <= 1);
        std::map<QString, int> copies;
        // Each entry is one laid copy, so counting names gives the number of copies.
        for (const QJsonValue& piece : layout["pieces"].toArray()) {
            ++copies[piece["name"].toString()];
            for (const QJsonValue& point : piece["outline"].toArray()) {
                // The tolerance of a millionth of a centimetre allows for floating-point rounding
                // in points that lie exactly on an edge.
                QVERIFY(point[0].toDouble() >= -1e-6 && point[0].toDouble() <= 150 + 1e-6);
                QVERIFY(point[1].toDouble() >= -1e-6 && point[1].toDouble() <= length + 1e-6);
            }
        }
        QCOMPARE(copies,
                 (std::map<QString, int>{
                     {"перед", 1}, {"спинка", 1}, {"рукав", 2}, {"ластовица", 2}, {"клин", 2}}));
        QCOMPARE(readPdf(dir.filePath("cloth.pdf")).pages, 1);
        QFile svg(dir.filePath("cloth.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(
            QString::fromUtf8(svg.readAll()).contains(QRegularExpression(R"(width="[\d.]+mm")")));
    }

    // On folded cloth every fold piece lies along the one fold: where the
    // same pieces need less open cloth, a note says how much, on the standard
    // error and under the drawing. The JSON says which cuts lie on the fold
    // and how many pieces each gives: a cut through both layers, two.
    void foldedClothIsWeighedAgainstOpen() {
        QTemporaryDir dir;
        const QStringList person{"M=56", "E=70", "J=60", "K=18", "L=44",
                                 "P=17", "U=30", "F=50", "T=45"};
        // Both widths and two sheets are covered, and the last case is one where folding costs no
        // more cloth, so that the absence of the note is tested too.
        const struct {
            const char* sheet;
            const char* width;
            bool longer;  // folded than open
        } cases[] = {{"TShens2", "150", true}, {"TShens2", "90", true}, {"Trubah", "90", false}};
        for (const auto& row : cases) {
            const QString what = QString("%1 at %2 cm").arg(row.sheet, row.width);
            const QStringList garment =
                QStringList{row.sheet} + person + QStringList{"--cloth", row.width};
            const Run open = run(garment + QStringList{"--json", "open.json"}, dir.path());
            const Run folded = run(
                garment + QStringList{"--folded", "--json", "folded.json", "--pdf", "folded.pdf"},
                dir.path());
            QCOMPARE(open.exitCode, 0);
            QCOMPARE(folded.exitCode, 0);
            // Picks the metres to buy out of the summary line, still as text with its comma, so
            // they can be put into the expected note unchanged.
            static const QRegularExpression buy(", купить (\\d,\\d\\d) м;");
            const QString openBuy = buy.match(open.out).captured(1);
            const QString foldedBuy = buy.match(folded.out).captured(1);
            QVERIFY2(!openBuy.isEmpty() && !foldedBuy.isEmpty(), qPrintable(what));
            const QString note = "На развёрнутой ткани хватит " + openBuy + " м";
            // The note must be a whole line of its own and name the very amount that the open run
            // printed. The check works both ways: the note has to be missing where row.longer is
            // false.
            QVERIFY2(folded.err.split('\n').contains(note) == row.longer,
                     qPrintable(what + ": " + folded.err));
            QVERIFY2(!folded.err.contains("развёрнутой") || row.longer, qPrintable(folded.err));
            QVERIFY(!open.err.contains("развёрнутой"));
            bool printed = false;
            for (const auto& [y, line] : linesOf(readPdf(dir.filePath("folded.pdf")).words))
                printed = printed || line == note;
            QVERIFY2(printed == row.longer, qPrintable(what));

            // A file that can't be opened gives an empty array, and the loops over it check
            // nothing. The comparison of given with wanted and the check for "перед" on the fold
            // then fail instead.
            const auto pieces = [&](const QString& file) {
                QFile json(dir.filePath(file));
                return json.open(QIODevice::ReadOnly)
                           ? QJsonDocument::fromJson(json.readAll()).object()["pieces"].toArray()
                           : QJsonArray();
            };
            for (const QJsonValue& laid : pieces("open.json")) {
                // isBool is asked first because a missing field would also read as false.
                QVERIFY(laid["onFold"].isBool() && !laid["onFold"].toBool());
                QCOMPARE(laid["gives"].toInt(), 1);
            }
            // Every piece given its count, those on the fold whole, the others in pairs.
            std::map<QString, int> given, onFold, cuts;
            for (const QJsonValue& laid : pieces("folded.json")) {
                const QString name = laid["name"].toString();
                QVERIFY(laid["onFold"].isBool() && laid["copy"].toInt() >= 1);
                // "ластовица" has a count of 2 and gets it from one cut through both layers, which
                // gives 2; "перед" has a count of 1 and gets it from one cut on the fold, which
                // gives 1.
                given[name] += laid["gives"].toInt();
                ++cuts[name];
                if (laid["onFold"].toBool()) {
                    ++onFold[name];
                    QCOMPARE(laid["gives"].toInt(), 1);
                } else {
                    QCOMPARE(laid["gives"].toInt(), 2);
                }
            }
            std::map<QString, int> wanted;
            // In the open layout each entry gives one piece, as checked above, so the number of
            // entries is the number of pieces wanted.
            for (const QJsonValue& laid : pieces("open.json")) ++wanted[laid["name"].toString()];
            QCOMPARE(given, wanted);
            QVERIFY2(onFold["перед"] == 1 && onFold["спинка"] == 1, qPrintable(what));
            QVERIFY2(onFold["ластовица"] == 0 && cuts["ластовица"] == 1, qPrintable(what));
        }
    }

    // --better searches longer: never a longer layout than without it, every
    // piece still laid within the width, the same every time; it needs cloth.
    void searchesLongerForABetterLayout() {
        QTemporaryDir dir;
        const QStringList rubakha{"Trubah", "M=56", "E=70", "J=60", "K=18",    "L=44",
                                  "P=17",   "U=30", "F=50", "T=45", "--cloth", "150"};
        // Returns the file's raw bytes rather than parsed JSON, so that two runs can be compared
        // byte for byte. A failed run gives an empty array, which is ruled out before the lengths
        // are compared; two missing lengths would both read as 0 and pass.
        const auto layOut = [&](const QStringList& more, const QString& file) {
            const Run result = run(rubakha + more + QStringList{"--json", file}, dir.path());
            QFile json(dir.filePath(file));
            if (result.exitCode != 0 || !json.open(QIODevice::ReadOnly)) return QByteArray();
            return json.readAll();
        };
        const QByteArray quick = layOut({}, "quick.json");
        const QByteArray better = layOut({"--better"}, "better.json");
        QVERIFY(!quick.isEmpty() && !better.isEmpty());
        const QJsonObject a = QJsonDocument::fromJson(quick).object();
        const QJsonObject b = QJsonDocument::fromJson(better).object();
        QVERIFY2(b["length"].toDouble() <= a["length"].toDouble(),
                 qPrintable(QString("%1 cm against %2 cm")
                                .arg(b["length"].toDouble())
                                .arg(a["length"].toDouble())));
        // A layout could become shorter by leaving a piece out, so the number of pieces is
        // compared as well.
        QCOMPARE(b["pieces"].toArray().size(), a["pieces"].toArray().size());
        for (const QJsonValue& piece : b["pieces"].toArray()) {
            for (const QJsonValue& point : piece["outline"].toArray()) {
                QVERIFY(point[0].toDouble() >= -1e-6 && point[0].toDouble() <= 150 + 1e-6);
                QVERIFY(point[1].toDouble() >= -1e-6 &&
                        point[1].toDouble() <= b["length"].toDouble() + 1e-6);
            }
        }
        // Byte equality demands a repeatable search: one that stopped by the clock or drew
        // unseeded random numbers could fail here.
        QCOMPARE(layOut({"--better"}, "again.json"), better);

        // Only M is given, which would end in status 1 at the first label that needs more. Status
        // 2 shows that the options are checked before anything is computed.
        const Run refused = run({"Trubah", "M=56", "--better"});
        QCOMPARE(refused.exitCode, 2);
        QVERIFY2(refused.err.contains("--better needs --cloth or --nest"), qPrintable(refused.err));
    }

    void clothTooNarrowNamesThePiece() {
        // The same garment fits on 90 and 150 cm, but at 30 cm the front is too wide. The run ends
        // with status 1 and still prints the pieces that could be laid.
        const Run result = run({"TShens2", "M=56", "E=70", "J=60", "K=18", "L=44", "P=17", "U=30",
                                "F=50", "T=45", "--cloth", "30"});
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains("«перед» шире ткани"), qPrintable(result.err));
        QVERIFY(result.out.contains("ластовица\t1"));
        // No length to buy for a layout that lacks a piece.
        const QString last = result.out.split('\n', Qt::SkipEmptyParts).last();
        QVERIFY2(last.startsWith("Не все детали легли на ткань шириной 30 см") &&
                     !last.contains("купить"),
                 qPrintable(last));
    }

    // A mantle wider than the cloth is pieced down the back: both halves laid,
    // and the note on standard error and under the drawing.
    void aPieceWiderThanTheClothIsPieced() {
        QTemporaryDir dir;
        const Run result =
            run({"TGarnash2", "M=56", "E=70", "J=60", "K=18", "L=44", "P=17", "U=30", "F=50",
                 "T=45", "A=48", "--cloth", "90", "--svg", "cloth.svg", "--pdf", "cloth.pdf"},
                dir.path());
        QCOMPARE(result.exitCode, 0);
        // The two halves are listed as copies 1 and 2 under one name; the tabs around the number
        // keep the match to that column.
        QVERIFY2(result.out.contains("мантия — половина\t1\t") &&
                     result.out.contains("мантия — половина\t2\t"),
                 qPrintable(result.out));
        const QString note =
            "Деталь «мантия» шире ткани (ей нужна ткань не уже 134 см): она "
            "раскроена из 2 половин со швом по середине спинки; на шве у "
            "каждой части припуск 1,5 см";
        QVERIFY2(result.err.contains(note), qPrintable(result.err));
        const PdfText pdf = readPdf(dir.filePath("cloth.pdf"));
        QCOMPARE(pdf.pages, 1);
        bool printed = false, named = false;
        for (const auto& [y, line] : linesOf(pdf.words)) {
            // linesOf gathers words at one height, so the whole long note has to stand on a single
            // line of the page to match.
            printed = printed || line == note;
            named = named || line == "мантия — половина № 2";
        }
        QVERIFY(printed);
        QVERIFY(named);
        QFile svg(dir.filePath("cloth.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        // Only a fragment is looked for in the SVG; the full wording is already checked on
        // standard error and in the PDF.
        QVERIFY(QString::fromUtf8(svg.readAll()).contains("по середине спинки"));
    }

    // Any set of outlines, for measuring the layout on published benchmarks.
    void nestsAnArbitrarySet() {
        QTemporaryDir dir;
        QFile input(dir.filePath("set.json"));
        QVERIFY(input.open(QIODevice::WriteOnly));
        input.write(R"({"width": 40, "items": [
            {"count": 3, "rotations": [0, 180], "outline": [[0, 0], [10, 0], [10, 20], [0, 20]]},
            {"count": 2, "rotations": [0, 90], "outline": [[0, 0], [30, 0], [0, 15]]}]})");
        // Closing flushes the buffered text to disk before the tool, another process, opens the
        // file.
        input.close();
        const Run result = run({"--nest", "set.json"}, dir.path());
        QCOMPARE(result.exitCode, 0);
        const QJsonObject layout = QJsonDocument::fromJson(result.out.toUtf8()).object();
        QCOMPARE(layout["width"].toDouble(), 40.0);
        QCOMPARE(layout["pieces"].toArray().size(), 5);
        // No layout can be shorter than the total area divided by the width. Three rectangles of
        // 10 by 20 are 600, two triangles of 30 by 15 halved are 450, and 1050 / 40 = 26.25 cm.
        QVERIFY(layout["length"].toDouble() >= (3 * 200 + 2 * 225) / 40.0);
        QCOMPARE(run({"--nest", "missing.json"}, dir.path()).exitCode, 2);
    }

    // U is given twice, and the later -80 has to win: with U=30 alone the same command succeeds in
    // printsThePieces.
    void piecesThatCannotBeDrawnSaySo() {
        // An armpit above the shoulder: the sleeve would cross itself.
        const Run result = run({"TShens2", "M=56", "E=70", "J=60", "K=18", "L=44", "P=17", "U=30",
                                "F=50", "T=45", "--pieces", "U=-80"});
        QCOMPARE(result.exitCode, 1);
        // Not even the pieces that could be drawn are printed, unlike a failing sheet, which keeps
        // the rows before the error.
        QVERIFY(result.out.isEmpty());
        QVERIFY2(result.err.contains("пересекаются"), qPrintable(result.err));
    }
};

// No application object is created. The tests need none, as they wait for each process directly
// instead of running an event loop. The .moc file is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_APPLESS_MAIN(DimsToolTest)
#include "DimsToolTest.moc"
