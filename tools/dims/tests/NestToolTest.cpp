// `tavelin-dims --nest` run as a process: what it reads, writes and answers.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

// Runs the tavelin-dims executable as a separate process and judges it by exit code, output text
// and written files. The tests work in temporary folders: they write the garment text, a changed
// copy or a malformed input there, start the tool through runNest and parse what comes back.
// Expected figures follow from the garment's measurements and counts, so a change to that text
// means a change to the tests.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Blocks until the tool ends, at most 60 seconds. A tool that cannot be started also makes
// waitForFinished return false, so both cases abort the test program through qFatal instead of
// yielding a Run with a meaningless code.
Run runNest(const QStringList& arguments) {
    QProcess process;
    process.start(TAVELIN_DIMS, QStringList{"--nest"} + arguments);
    if (!process.waitForFinished(60000)) qFatal("tavelin-dims --nest did not finish");
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Ends in qFatal because QVERIFY returns without a value and cannot stand in a function that
// returns a string. The file is closed when it goes out of scope, so the text is written out
// before the tool starts.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) qFatal("cannot write");
    return path;
}

// A file that cannot be opened reads as empty; parsed as JSON it gives an empty object, so the
// comparisons on its fields fail in the calling test.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Two sleeves, left and right, a square gusset, and a panel given wider than
// the cloth but allowed to lie along it.
const QByteArray garment = R"({"width": 90, "gap": 0.5, "items": [
  {"name": "рукав", "count": 2, "rotations": [0, 180], "mirrored": true,
   "outline": [[0, 0], [44, 0], [26, 58], [0, 58]]},
  {"name": "ластовица", "count": 2, "rotations": [0], "outline": [[0, 0], [12, 0], [12, 12], [0, 12]]},
  {"name": "пояс", "count": 1, "rotations": [0, 90], "outline": [[10, 10], [110, 10], [110, 16], [10, 16]]}
]})";

}  // namespace

// Qt Test calls the private slots in turn; a slot ending in _data is run before its namesake and
// supplies the rows that QFETCH reads.
class NestToolTest : public QObject {
    Q_OBJECT

private slots:
    void writesTheLayout();
    void namesAPieceWiderThanTheCloth();
    void searchesAsAskedOnTheCommandLine();
    void searchesLongerForABetterLayout_data();
    void searchesLongerForABetterLayout();
    void refusesMalformedInput_data();
    void refusesMalformedInput();
};

void NestToolTest::writesTheLayout() {
    QTemporaryDir dir;
    const QString input = writeFile(dir, "garment.json", garment);
    const QString json = dir.filePath("layout.json"), svg = dir.filePath("layout.svg");
    const Run run = runNest({input, "--json", json, "--svg", svg});
    QCOMPARE(run.exitCode, 0);
    // With --json the layout goes to the file, leaving standard output to this summary line.
    QVERIFY2(run.out.contains(
                 QRegularExpression(R"(^length \d+\.\d cm, \d+\.\d % of the cloth used\n$)")),
             qPrintable(run.out));

    const QJsonObject layout = QJsonDocument::fromJson(readFile(json)).object();
    QCOMPARE(layout["width"].toDouble(), 90.0);
    const double length = layout["length"].toDouble();
    // The panel turned by 90 degrees reaches 100 cm along the cloth, so a layout that holds it
    // clears this floor.
    QVERIFY(length >= 60);
    QVERIFY(layout["used"].toDouble() > 0 && layout["used"].toDouble() <= 1);
    const QJsonArray pieces = layout["pieces"].toArray();
    QCOMPARE(pieces.size(), 5);
    QMultiMap<QString, int> copies;
    for (const QJsonValue& value : pieces) {
        const QJsonObject piece = value.toObject();
        copies.insert(piece["name"].toString(), piece["copy"].toInt());
        // Copies count from 1, and of a mirrored item's two copies the second is the mirrored one.
        if (piece["name"] == "рукав")
            QCOMPARE(piece["mirrored"].toBool(), piece["copy"].toInt() == 2);
        // Unturned the panel spans 110 - 10 = 100 cm, more than the 90 of the cloth; turned by 90
        // it takes 6, so that is the one allowed turn that fits.
        if (piece["name"] == "пояс") QCOMPARE(piece["rotation"].toDouble(), 90.0);
        const QJsonArray outline = piece["outline"].toArray();
        QCOMPARE(outline.size(), 4);
        for (const QJsonValue& point : outline) {
            const double x = point.toArray()[0].toDouble(), y = point.toArray()[1].toDouble();
            // Turning and shifting points can leave rounding errors, so a point may lie a
            // millionth of a cm over an edge.
            QVERIFY(x >= -1e-6 && x <= 90 + 1e-6);
            QVERIFY(y >= -1e-6 && y <= length + 1e-6);
        }
    }
    const auto copiesOf = [&](const QString& name) {
        // values() lists the latest insertion first and the pieces may come in any order, hence
        // the sort before comparing.
        QList<int> numbers = copies.values(name);
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    };
    QCOMPARE(copiesOf("рукав"), (QList<int>{1, 2}));
    QCOMPARE(copiesOf("ластовица"), (QList<int>{1, 2}));
    QCOMPARE(copiesOf("пояс"), QList<int>{1});

    const QByteArray drawing = readFile(svg);
    QVERIFY(drawing.startsWith("<svg "));
    QVERIFY(drawing.contains("height=\"940.0mm\""));  // 90 cm and the margins
    QCOMPARE(drawing.count("<polygon "), 5);
    QVERIFY(drawing.contains("ластовица 2"));

    // The same input gives the same layout, to the byte.
    const Run again = runNest({input});
    QCOMPARE(again.exitCode, 0);
    // Without --json the layout itself goes to standard output, byte for byte what --json wrote.
    QCOMPARE(again.out.toUtf8(), readFile(json));
}

void NestToolTest::namesAPieceWiderThanTheCloth() {
    QTemporaryDir dir;
    QByteArray input = garment;
    // Taking away the quarter turn leaves the panel at 100 cm across. The replaced text must match
    // the garment's spelling exactly, or the input stays as it was and the panel still fits.
    input.replace(R"("rotations": [0, 90])", R"("rotations": [0])");
    const QString json = dir.filePath("layout.json");
    const Run run = runNest({writeFile(dir, "garment.json", input), "--json", json});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(
                 "пояс (×1) is 100.0 cm wide at its narrowest, wider than the cloth (90.0 cm)"),
             qPrintable(run.err));
    const QJsonObject layout = QJsonDocument::fromJson(readFile(json)).object();
    // The layout is still written, with the 5 - 1 = 4 pieces that fit.
    QCOMPARE(layout["pieces"].toArray().size(), 4);
    const QJsonArray tooWide = layout["tooWide"].toArray();
    QCOMPARE(tooWide.size(), 1);
    QCOMPARE(tooWide[0].toObject()["name"].toString(), QStringLiteral("пояс"));
    QCOMPARE(tooWide[0].toObject()["narrowest"].toDouble(), 100.0);
}

// --searches stands for the file's own "searches"; fewer never lay out shorter.
void NestToolTest::searchesAsAskedOnTheCommandLine() {
    QTemporaryDir dir;
    const QString input = writeFile(dir, "garment.json", garment);
    QByteArray once = garment;
    once.replace(R"({"width": 90,)", R"({"width": 90, "searches": 1,)");
    const Run asked = runNest({input, "--searches", "1"});
    const Run given = runNest({writeFile(dir, "once.json", once)});
    const Run byDefault = runNest({input});
    QCOMPARE(asked.exitCode, 0);
    QCOMPARE(asked.out, given.out);
    const QJsonObject quick = QJsonDocument::fromJson(asked.out.toUtf8()).object();
    const QJsonObject thorough = QJsonDocument::fromJson(byDefault.out.toUtf8()).object();
    QCOMPARE(quick["pieces"].toArray().size(), 5);
    QVERIFY(quick["length"].toDouble() >= thorough["length"].toDouble());

    // One value parses but is too small, the other is no number; both must end with 2.
    for (const char* wrong : {"0", "many"}) {
        const Run refused = runNest({input, "--searches", wrong});
        QCOMPARE(refused.exitCode, 2);
        QVERIFY2(refused.err.contains("--searches takes a whole number"), qPrintable(refused.err));
    }
}

// --better never lays out longer than the same search without it, with or
// without a number of orders, and gives the same layout every time.
void NestToolTest::searchesLongerForABetterLayout_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("budgeted") << QStringList{};
    QTest::newRow("five orders") << QStringList{"--searches", "5"};
}

void NestToolTest::searchesLongerForABetterLayout() {
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    QByteArray input = garment;
    // Gores turned against each other leave room the search can find.
    input.chop(2);
    // chop(2) took off the closing ]} of the garment, so this goes on inside the items list and
    // closes it again.
    input += R"(, {"name": "клин", "count": 6, "rotations": [0, 180],
                   "outline": [[0, 0], [30, 0], [15, 80]]}]})";
    const QString file = writeFile(dir, "garment.json", input);
    const Run quick = runNest(QStringList{file} + arguments);
    const Run better = runNest(QStringList{file, "--better"} + arguments);
    QCOMPARE(quick.exitCode, 0);
    QCOMPARE(better.exitCode, 0);
    const QJsonObject a = QJsonDocument::fromJson(quick.out.toUtf8()).object();
    const QJsonObject b = QJsonDocument::fromJson(better.out.toUtf8()).object();
    QCOMPARE(b["pieces"].toArray().size(), 11);
    QVERIFY2(b["length"].toDouble() <= a["length"].toDouble(),
             qPrintable(QString("%1 cm against %2 cm")
                            .arg(b["length"].toDouble())
                            .arg(a["length"].toDouble())));
    QCOMPARE(runNest(QStringList{file, "--better"} + arguments).out, better.out);
}

void NestToolTest::refusesMalformedInput_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("message");
    const QByteArray square = R"("outline": [[0, 0], [1, 0], [1, 1], [0, 1]])";
    QTest::newRow("not JSON") << QByteArray("{\"width\": ") << "not JSON at offset";
    QTest::newRow("no width") << QByteArray(R"({"items": []})") << "width is not a number";
    QTest::newRow("items not a list")
        << QByteArray(R"({"width": 90, "items": 3})") << "items is not a list";
    QTest::newRow("count not whole")
        << QByteArray(R"({"width": 90, "items": [{"count": 1.5, )" + square + "}]}")
        << "item 1: count is not a whole number";
    QTest::newRow("point not a pair")
        << QByteArray(R"({"width": 90, "items": [{"outline": [[0, 0], [1], [1, 1]]}]})")
        << "item 1: outline holds a point that is not [x, y]";
    // The three points lie on one line. With no name given, the message calls the item by its
    // place in the list, counted from 1.
    QTest::newRow("no area")
        << QByteArray(R"({"width": 90, "items": [{"outline": [[0, 0], [1, 1], [2, 2]]}]})")
        << "item 'item 1': an outline without area";
}

void NestToolTest::refusesMalformedInput() {
    QFETCH(QByteArray, input);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString json = dir.filePath("layout.json");
    const Run run = runNest({writeFile(dir, "bad.json", input), "--json", json});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // Input must be refused before the output file is created.
    QVERIFY(!QFile::exists(json));
}

QTEST_GUILESS_MAIN(NestToolTest)
#include "NestToolTest.moc"
