// tavelin-dims: a pattern sheet's dimensions as text, computed exactly as the
// sheet's window computes them, its printable page as PDF, the garment's
// pieces at true size as text, JSON, SVG or PDF, and their layout on cloth.

#include <QApplication>
#include <QCommandLineParser>
#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ClothDrawing.h"
#include "Desktop.h"
#include "LayoutSvg.h"
#include "MeasurementSet.h"
#include "NestJson.h"
#include "PatternExport.h"
#include "PersonStore.h"
#include "RegionalNotation.h"
#include "SheetCatalogue.h"
#include "SheetFormulas.h"
#include "SheetPieces.h"
#include "SheetPrint.h"

using namespace tavelin;

namespace {

// Both codes are promised in the help text below and must change together with it; 1 also covers a
// piece too wide for the cloth, although the other pieces were laid out and written.
constexpr int failedConversion = 1;
constexpr int badArguments = 2;

const char description[] =
    "Prints the dimensions of a pattern sheet, one line per label in the order\n"
    "the sheet computes them: the label's name, a tab, its text; or the\n"
    "garment's pieces at true size.\n"
    "\n"
    "  SHEET          a window class name from --list, e.g. TShens2\n"
    "  LETTER=TEXT    the text of one measurement box, exactly as typed (blanks\n"
    "                 kept); boxes not given are empty, or the person's\n"
    "\n"
    "Numbers are read and written in the user's regional notation (LC_ALL,\n"
    "LC_NUMERIC, LANG), e.g. LC_ALL=ru_RU.UTF-8 gives a decimal comma.\n"
    "\n"
    "Exit status: 0 when every label (and every piece asked for) was computed;\n"
    "1 when a measurement did not convert (the labels before it are printed,\n"
    "then 'LabelN: message' on standard error), a piece cannot be drawn for\n"
    "these measurements, or a piece is too wide for the cloth (named on standard\n"
    "error, the others laid out); 2 for an unknown sheet, letter, person or parameter, a\n"
    "store that cannot be read, a file that cannot be written, or a malformed\n"
    "argument.";

// A request that cannot be carried out as asked; exit status 2.
struct BadArguments : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The command line after checking: parseArguments fills it, and run and the functions under it
// only read it. The sheet is a description owned elsewhere and stays null with --list and --nest,
// so those two paths must be taken before anything reads it.
struct Request {
    bool list = false;
    const SheetDescription* sheet = nullptr;
    std::optional<std::string> person;
    MeasurementValues boxes;
    // Means two things: the page of filled labels, or with --cloth the drawing of the layout.
    std::optional<QString> pdf;
    bool pieces = false;
    std::optional<QString> svg;
    std::optional<QString> tiledPdf;
    std::optional<QString> fullSizePdf;
    std::optional<QString> json;
    std::map<std::string, double> parameters;
    double seam = 1.5;
    std::optional<ClothChoice> cloth;
    std::optional<QString> nest;
    std::optional<int> searches;
    bool better = false;

    // Decides whether run goes on to the pieces, and silences the labels when it does. The pdf
    // field is absent because alone it asks for the label page: --pdf prints the labels and writes
    // that page, while --svg prints no labels.
    bool asksForPieces() const { return pieces || svg || tiledPdf || fullSizePdf || json || cloth; }
};

// Prints each label as soon as the sheet computes it, unless only the pieces are asked for.
class PrintedLabels : public LabelTexts {
public:
    explicit PrintedLabels(bool print) : print_(print) {}

    std::string labelText(std::string_view label) const override {
        auto found = texts_.find(std::string(label));
        return found == texts_.end() ? std::string() : found->second;
    }
    // The text is kept even when it is not printed, as inOrder needs it for the page. A label set
    // twice is printed twice, and the later text stays.
    void setLabelText(std::string_view label, const std::string& text) override {
        texts_[std::string(label)] = text;
        if (print_) std::cout << label << '\t' << text << '\n';
    }
    // Follows the sheet's list, since the map sorts by name and would put Label10 before Label2.
    // The result has one entry per label, an empty one where nothing was set.
    std::vector<QString> inOrder(const SheetDescription& sheet) const {
        std::vector<QString> texts;
        for (const DimensionLabelDescription& label : sheet.labels) {
            texts.push_back(QString::fromStdString(labelText(label.name)));
        }
        return texts;
    }

private:
    bool print_;
    std::map<std::string, std::string> texts_;
};

// main registers these options and parseArguments asks for them through the same objects. A new
// option needs its member here, its place in main's addOptions call and its reading in
// parseArguments; without the second the parser rejects it as unknown.
struct Options {
    QCommandLineOption list{"list", "List the sheets: window class name, a tab, caption."};
    QCommandLineOption person{"person",
                              "Start from the measurements of the person NAME stored in "
                              "./spisok.mdb, as the program shows them.",
                              "NAME"};
    QCommandLineOption pdf{"pdf",
                           "Also write the sheet's printable page to FILE: one A4 page with the "
                           "drawing and its filled labels, the person's name, the date and a "
                           "table of what each dimension measures; no file is written when a "
                           "measurement does not convert.",
                           "FILE"};
    QCommandLineOption pieces{"pieces",
                              "Print the garment's pieces instead of the labels: each piece's "
                              "name, cut count, and its outline's corners in cm (x, y)."};
    QCommandLineOption svg{"svg", "Write the pieces at true size as SVG (sizes in mm).", "FILE"};
    QCommandLineOption tiledPdf{"pdf-tiled",
                                "Write the pieces at true size as PDF tiled on A4 (US Letter "
                                "where the locale measures in inches), with a 10 cm test square "
                                "and a page map on the first page.",
                                "FILE"};
    QCommandLineOption fullSizePdf{"pdf-full",
                                   "Write the pieces at true size as one large PDF page.", "FILE"};
    QCommandLineOption json{"json",
                            "Write the pieces as JSON: per piece name, count, mirrored, outline "
                            "(the sewing line, [[x, y], ...] in cm) and cut (with allowance).",
                            "FILE"};
    QCommandLineOption parameter{
        "param", "Set one of the sheet's piece parameters (see --pieces), in cm.", "NAME=VALUE"};
    QCommandLineOption seam{"seam",
                            "The seam and hem allowance of the pieces, in cm (default 1.5; 0 "
                            "for none). A fold has none.",
                            "CM"};
    QCommandLineOption cloth{"cloth",
                             "Lay the pieces out on cloth WIDTH cm wide: print each piece's "
                             "place, then the length of cloth needed and the share used; "
                             "--json, --svg and --pdf then write the layout.",
                             "WIDTH"};
    QCommandLineOption nap{"nap",
                           "The cloth has a nap or a one-way pattern: no piece is turned end "
                           "over end."};
    QCommandLineOption folded{"folded",
                              "The cloth is folded in half along its length: pieces cut on the "
                              "fold lie on it, the others are cut from both layers at once; a "
                              "note says how much open cloth does where that is less."};
    QCommandLineOption count{"count", "Lay out the pieces of N garments (default 1).", "N"};
    QCommandLineOption nest{"nest",
                            "Lay out an arbitrary set of outlines given as JSON: width (cm) and "
                            "items, each with count, rotations (degrees) and outline ([[x, y], "
                            "...] in cm), optionally gap (cm), and per item name and mirrored; "
                            "write the layout as JSON to --json FILE (then print its length and "
                            "the share used) or to standard output, and draw it with --svg FILE.",
                            "FILE"};
    QCommandLineOption searches{"searches",
                                "With --nest: lay out N orders of the pieces and keep the "
                                "shortest (by default as many as a fixed amount of work allows, "
                                "more for fewer pieces); more search longer, and the same input "
                                "still gives the same layout.",
                                "N"};
    QCommandLineOption better{"better",
                              "With --cloth or --nest: search about ten times longer for a "
                              "shorter layout; it is never longer than the default one, and the "
                              "same input still gives the same layout."};
};

// Also refuses a sheet that exists but has neither labels nor pieces. A reference comes back, so
// the address kept in the Request can be used without a null check.
const SheetDescription& sheetNamed(const QString& name) {
    const SheetDescription* sheet = findSheet(name.toStdString());
    if (!sheet || (sheet->labels.empty() && sheet->pieces.pieces.empty())) {
        throw BadArguments("unknown sheet '" + name.toStdString() + "' (see --list)");
    }
    return *sheet;
}

double numberArgument(const QString& text, const std::string& what) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok) throw BadArguments(what + " '" + text.toStdString() + "' is not a number");
    return value;
}

// Needs request.sheet, since the names and limits of parameters are the sheet's own. The text is
// split at the first equals sign, both limits are allowed values, and a later value for the same
// name replaces the earlier one.
void readParameter(Request& request, const QString& argument) {
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    if (equals < 0) throw BadArguments("malformed --param '" + argument.toStdString() + "'");
    const std::string name = argument.left(equals).toStdString();
    for (const PieceParameterDescription& parameter : request.sheet->pieces.parameters) {
        if (parameter.name != name) continue;
        const double value = numberArgument(argument.mid(equals + 1), "parameter " + name);
        if (value < parameter.minimum || value > parameter.maximum) {
            throw BadArguments("parameter " + name + " must lie between " +
                               QString::number(parameter.minimum).toStdString() + " and " +
                               QString::number(parameter.maximum).toStdString());
        }
        request.parameters[name] = value;
        return;
    }
    throw BadArguments("the sheet has no parameter '" + name + "'");
}

void readBox(Request& request, const QString& argument) {
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    if (equals < 0) throw BadArguments("malformed argument '" + argument.toStdString() + "'");
    const std::string letter = argument.left(equals).toStdString();
    // The size test comes first because front() needs a character: "=92" leaves the letter empty.
    // It counts UTF-8 bytes, so a letter outside ASCII is refused too.
    if (letter.size() != 1 || !findMeasurementRow(letter.front())) {
        throw BadArguments("unknown measurement letter '" + letter + "'");
    }
    // Nothing is converted here: blanks stay, and a text that is no number is found only when the
    // formulas run.
    request.boxes.set(letter.front(), argument.mid(equals + 1).toStdString());
}

// --list is settled first, then --nest, and only then is a sheet required. Each early return
// leaves the remaining options unread. What depends on several options is checked after they have
// been read.
Request parseArguments(QCommandLineParser& parser, const Options& options) {
    Request request;
    request.list = parser.isSet(options.list);
    const QStringList positional = parser.positionalArguments();
    if (request.list) {
        if (!positional.isEmpty()) throw BadArguments("--list takes no sheet");
        return request;
    }
    if (parser.isSet(options.nest)) {
        if (!positional.isEmpty()) throw BadArguments("--nest takes no sheet");
        request.nest = parser.value(options.nest);
        if (parser.isSet(options.json)) request.json = parser.value(options.json);
        if (parser.isSet(options.svg)) request.svg = parser.value(options.svg);
        request.better = parser.isSet(options.better);
        if (parser.isSet(options.searches)) {
            bool ok = false;
            // The assignment fills the optional even when toInt fails, so reading it in the next
            // condition is defined; 2.5 or a word clears ok and is refused along with 0 and 10001.
            request.searches = parser.value(options.searches).toInt(&ok);
            if (!ok || *request.searches < 1 || *request.searches > 10000) {
                throw BadArguments("--searches takes a whole number from 1 to 10000");
            }
        }
        return request;
    }
    if (parser.isSet(options.searches)) throw BadArguments("--searches needs --nest");
    if (positional.isEmpty()) throw BadArguments("no sheet given (see --help)");
    // The sheet comes before the parameters, which are checked against it, and before the closing
    // tests on its labels and pieces.
    request.sheet = &sheetNamed(positional.front());
    if (parser.isSet(options.person)) request.person = parser.value(options.person).toStdString();
    for (const QString& box : positional.mid(1)) readBox(request, box);
    auto file = [&](const QCommandLineOption& option) -> std::optional<QString> {
        if (!parser.isSet(option)) return std::nullopt;
        return parser.value(option);
    };
    request.pdf = file(options.pdf);
    request.pieces = parser.isSet(options.pieces);
    request.svg = file(options.svg);
    request.tiledPdf = file(options.tiledPdf);
    request.fullSizePdf = file(options.fullSizePdf);
    request.json = file(options.json);
    for (const QString& parameter : parser.values(options.parameter)) {
        readParameter(request, parameter);
    }
    if (parser.isSet(options.seam)) {
        request.seam = numberArgument(parser.value(options.seam), "allowance");
        if (request.seam < 0 || request.seam > 10) {
            throw BadArguments("the allowance must lie between 0 and 10 cm");
        }
    }
    if (parser.isSet(options.cloth)) {
        ClothChoice choice;
        choice.width = numberArgument(parser.value(options.cloth), "cloth width");
        if (choice.width < 10 || choice.width > 1000) {
            throw BadArguments("the cloth must be 10 to 1000 cm wide");
        }
        // Copied from the request, so the allowance has to be read before the cloth. Without
        // --count, the number of garments a ClothChoice starts with stands.
        choice.seam = request.seam;
        choice.nap = parser.isSet(options.nap);
        choice.folded = parser.isSet(options.folded);
        choice.thorough = parser.isSet(options.better);
        if (parser.isSet(options.count)) {
            bool ok = false;
            choice.garments = parser.value(options.count).toInt(&ok);
            if (!ok || choice.garments < 1 || choice.garments > 20) {
                throw BadArguments("--count takes a whole number from 1 to 20");
            }
        }
        request.cloth = choice;
    } else if (parser.isSet(options.nap) || parser.isSet(options.folded) ||
               parser.isSet(options.count)) {
        throw BadArguments("--nap, --folded and --count need --cloth");
    } else if (parser.isSet(options.better)) {
        throw BadArguments("--better needs --cloth or --nest");
    }
    // Stands after the options because asksForPieces looks at the fields they fill, the cloth
    // among them.
    if (request.asksForPieces() && request.sheet->pieces.pieces.empty()) {
        throw BadArguments("the sheet has no pieces");
    }
    // The static braies' sizes are printed in its drawing: it has pieces only.
    if (!request.asksForPieces() && request.sheet->labels.empty()) {
        throw BadArguments("the sheet '" + std::string(request.sheet->className) +
                           "' has no dimensions, only pieces (see --pieces)");
    }
    return request;
}

// The boxes as the sheet reads them: the person's, with the given ones over them.
MeasurementValues measurementsOf(const Request& request) {
    MeasurementValues measurements;
    if (request.person) {
        std::optional<std::map<char, std::string>> stored;
        try {
            // An unreadable store throws StoreError and an unknown name gives an empty optional;
            // both end as BadArguments, so the exit status is 2 either way.
            stored = findPerson(kPersonFileName, *request.person);
        } catch (const StoreError& error) {
            throw BadArguments(error.what());
        }
        if (!stored) {
            throw BadArguments("no person named '" + *request.person + "' in " +
                               std::string(kPersonFileName));
        }
        for (const auto& [letter, text] : *stored) measurements.set(letter, text);
    }
    // Only a box with text overrides: with 92 stored, giving the letter 94 yields 94, while giving
    // it nothing after the equals sign keeps 92.
    for (const MeasurementRow& row : measurementRows) {
        const std::string text = request.boxes.MeasurementText(row.letter);
        if (!text.empty()) measurements.set(row.letter, text);
    }
    return measurements;
}

void listSheets() {
    for (const SheetDescription* sheet : sheetDescriptions()) {
        if (sheet->labels.empty()) continue;
        std::cout << sheet->className << '\t' << sheet->caption << '\n';
    }
}

QString personOf(const Request& request) {
    return QString::fromStdString(request.person.value_or(std::string()));
}

// Runs after the formulas have filled the labels, as inOrder takes whatever is there. The caught
// error's own text is dropped for the file name; main catches BadArguments only, so the error has
// to be changed into one.
void writePage(const Request& request, const PrintedLabels& labels) {
    const SheetPage page{request.sheet, labels.inOrder(*request.sheet), personOf(request),
                         QDate::currentDate()};
    try {
        writeSheetPdf(page, *request.pdf);
    } catch (const std::runtime_error&) {
        throw BadArguments("cannot write " + request.pdf->toStdString());
    }
}

QJsonArray jsonPoints(const geometry::Polygon& polygon) {
    QJsonArray points;
    for (geometry::Point p : polygon) points.append(QJsonArray{p.x, p.y});
    return points;
}

// Writes each piece twice, as its sewing line and as its cutting line. Without allowances the two
// are the same points, so a reader finds both keys in either case.
void writeJson(const Request& request, const std::vector<Piece>& pieces,
               const std::optional<geometry::Allowances>& allowances) {
    QJsonArray list;
    for (const Piece& piece : pieces) {
        const geometry::Polygon outline = geometry::polygonOf(piece.outline);
        list.append(QJsonObject{
            {"name", QString::fromStdString(piece.name)},
            {"count", piece.count},
            {"mirrored", piece.mirrored},
            {"onFold", piece.onFold()},
            {"outline", jsonPoints(outline)},
            {"cut",
             jsonPoints(allowances ? geometry::cutOutline(piece.outline, *allowances) : outline)},
        });
    }
    const QJsonObject document{{"sheet", QString::fromUtf8(request.sheet->className.data(),
                                                           request.sheet->className.size())},
                               {"person", personOf(request)},
                               {"seam", request.seam},
                               {"pieces", list}};
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failure at any of
    // the three steps leaves an earlier file of that name as it was.
    QSaveFile file(*request.json);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(document).toJson()) < 0 ||
        !file.commit()) {
        throw BadArguments("cannot write " + request.json->toStdString());
    }
}

void printPieces(const std::vector<Piece>& pieces) {
    const Notation& notation = regionalNotation();
    // QString::number writes a plain decimal point and no group separators, so one replacement is
    // enough: 12.5 becomes 12.50, or 12,50 where the region uses a comma.
    auto number = [&](double value) {
        QString text = QString::number(value, 'f', 2);
        return text.replace(QLatin1Char('.'), QString::fromStdString(notation.decimalSeparator))
            .toStdString();
    };
    // The line has a name and a count, then the words for mirrored and for on the fold only where
    // they apply, so its number of fields varies. Corner lines begin with a tab, which tells them
    // from piece lines.
    for (const Piece& piece : pieces) {
        std::cout << piece.name << "\t×" << piece.count << (piece.mirrored ? "\tзеркально" : "")
                  << (piece.onFold() ? "\tна сгибе" : "") << '\n';
        for (geometry::Point p : geometry::polygonOf(piece.outline)) {
            std::cout << '\t' << number(p.x) << '\t' << number(p.y) << '\n';
        }
    }
}

// For text meant for people: 83.42 with one decimal gives 83.4 or 83,4 by region. JSON values do
// not pass through it, since JSON requires the point.
QString localNumber(double value, int decimals) {
    return QString::number(value, 'f', decimals)
        .replace(QLatin1Char('.'), QString::fromStdString(regionalNotation().decimalSeparator));
}

// Describes the layout as placed, its numbers neither rounded to print nor put in regional
// notation. The width written is the strip's, taken from the layout, not the WIDTH given to
// --cloth.
void writeClothJson(const ClothLayout& layout, const QString& fileName) {
    QJsonArray placed;
    for (const ClothPiece& laid : layout.pieces) {
        QJsonArray outline;
        for (const nesting::Point& p : laid.outline) outline.append(QJsonArray{p.x, p.y});
        // On folded cloth a cut through both layers gives a mirrored pair, one on
        // the fold a whole piece opened out.
        placed.append(QJsonObject{{"name", laid.name},
                                  {"copy", laid.copy},
                                  {"onFold", laid.onFold},
                                  {"gives", laid.cut},
                                  {"outline", outline}});
    }
    const QJsonObject document{{"width", layout.stripWidth},
                               {"length", layout.length},
                               {"used", layout.used},
                               {"folded", layout.choice.folded},
                               {"pieces", placed}};
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(document).toJson()) < 0 ||
        !file.commit()) {
        throw BadArguments("cannot write " + fileName.toStdString());
    }
}

// What the sheet's pieces are drawn from: these measurements and the parameters given.
PieceInputs inputsFor(const Request& request, const MeasurementSet& measurements) {
    // The sheet's own inputs come first, so that a --param value wins over one set there.
    // readParameter has already checked names and ranges, so no unknown name gets in.
    PieceInputs inputs = pieceInputs(*request.sheet, measurements, regionalNotation());
    for (const auto& [name, value] : request.parameters) inputs.parameters[name] = value;
    return inputs;
}

// Each piece's place on the cloth, the notes, and a last line with what to buy.
int layOut(const Request& request, const MeasurementSet& measurements) {
    // Needs request.cloth. Standard output gets one line per piece and then the summary; the files
    // follow, and the notes go to standard error once the files are written.
    const PieceInputs inputs = inputsFor(request, measurements);
    ClothLayout layout = layOutGarment(*request.sheet, inputs, *request.cloth);
    // On folded cloth the garment is laid out a second time as if opened out, from the same
    // inputs, only to compare. That layout is dropped after the note; the printed places and the
    // files come from the folded one.
    if (request.cloth->folded) {
        const ClothLayout open = layOutGarment(*request.sheet, inputs, openedOut(*request.cloth));
        if (const std::optional<QString> note = openClothNote(layout, open))
            layout.notes.push_back(*note);
    }
    for (const ClothPiece& laid : layout.pieces) {
        // The place is the smallest x and the smallest y of the outline, which may be no corner of
        // the piece: for (12,45), (30,40), (52,95) it prints 12.0 and 40.0. Starting from the
        // first point needs an outline that is not empty.
        double left = laid.outline.front().x, top = laid.outline.front().y;
        for (const nesting::Point& p : laid.outline) {
            left = std::min(left, p.x);
            top = std::min(top, p.y);
        }
        std::cout << laid.name.toStdString() << '\t' << laid.copy << '\t'
                  << localNumber(left, 1).toStdString() << '\t' << localNumber(top, 1).toStdString()
                  << (laid.onFold ? "\tна сгибе" : "") << '\n';
    }
    std::cout << clothSummary(layout).toStdString() << '\n';
    const QString title =
        toQString(request.sheet->caption) + QStringLiteral(": ") + clothSummary(layout);
    // writeClothJson already throws BadArguments, which is a runtime_error; it is caught here as
    // well and comes out again with the same message.
    try {
        if (request.json) writeClothJson(layout, *request.json);
        if (request.svg) writeClothSvg(layout, title, *request.svg);
        if (request.pdf) writeClothPdf(layout, title, *request.pdf);
    } catch (const std::runtime_error& error) {
        throw BadArguments(error.what());
    }
    for (const QString& note : layout.notes) std::cerr << note.toStdString() << '\n';
    // Pieces too wide change only the exit status: the places, the summary and the files for the
    // others are out by now.
    return layout.piecesTooWide == 0 ? 0 : failedConversion;
}

void writePieces(const Request& request, const std::vector<Piece>& pieces) {
    // An empty optional, not three zeros, stands for no allowance; writeJson then repeats the
    // outline as the cut.
    std::optional<geometry::Allowances> allowances;
    if (request.seam > 0)
        allowances = geometry::Allowances{request.seam, request.seam, request.seam};

    // Printing comes before the files, so the pieces are on standard output even if a file cannot
    // be written.
    if (request.pieces) printPieces(pieces);
    if (request.json) writeJson(request, pieces, allowances);
    const PatternLayout layout = layOutPattern(pieces, allowances);
    const PatternTitle title{toQString(request.sheet->caption), personOf(request),
                             QDate::currentDate()};
    try {
        if (request.svg) writePatternSvg(layout, title, *request.svg);
        if (request.tiledPdf) {
            writeTiledPatternPdf(layout, title, homePrinterPageSize(), *request.tiledPdf);
        }
        if (request.fullSizePdf) writeFullSizePatternPdf(layout, title, *request.fullSizePdf);
    } catch (const std::runtime_error& error) {
        throw BadArguments(error.what());
    }
}

// An arbitrary set of outlines laid out, for measuring the layout on
// published nesting benchmarks.
int nestFile(const Request& request) {
    QFile file(*request.nest);
    if (!file.open(QIODevice::ReadOnly)) {
        throw BadArguments("cannot read " + request.nest->toStdString());
    }
    nesting::NestRequest nestRequest;
    nesting::NestResult result;
    // Covers both the reading and the layout: an invalid_argument from either gets the file name
    // in front, e.g. "set.json: width is not a number".
    try {
        nestRequest = nestRequestFromJson(file.readAll());
        // The command line wins over the searches given in the file.
        if (request.searches) nestRequest.searches = *request.searches;
        if (request.better) nestRequest.effort = nesting::thoroughEffort;
        result = nesting::nest(nestRequest);
    } catch (const std::invalid_argument& error) {
        throw BadArguments(request.nest->toStdString() + ": " + error.what());
    }
    const auto write = [](const QString& fileName, const QByteArray& data) {
        QSaveFile out(fileName);
        if (!out.open(QIODevice::WriteOnly) || out.write(data) < 0 || !out.commit()) {
            throw BadArguments("cannot write " + fileName.toStdString());
        }
    };
    const QByteArray json = layoutToJson(nestRequest, result);
    if (request.json) {
        // With --json, standard output gets a summary for people, the share as a percentage: 0.834
        // prints as 83.4 %. The file keeps the fraction.
        write(*request.json, json);
        std::cout << "length " << localNumber(result.length, 1).toStdString() << " cm, "
                  << localNumber(result.used * 100, 1).toStdString() << " % of the cloth used\n";
    } else {
        // Nothing else goes to standard output in this case, so it can be piped as JSON.
        std::cout << json.toStdString();
    }
    if (request.svg) write(*request.svg, layoutToSvg(nestRequest, result));
    // Goes to standard error so that the JSON on standard output stays whole. The index leads back
    // to the request's item, where the name and count are.
    for (const nesting::TooWide& item : result.tooWide) {
        const nesting::NestItem& wide = nestRequest.items[item.item];
        std::cerr << "tavelin-dims: " << wide.name << " (×" << wide.count << ") is "
                  << localNumber(item.narrowest, 1).toStdString()
                  << " cm wide at its narrowest, wider than the cloth ("
                  << localNumber(nestRequest.width, 1).toStdString() << " cm): not placed\n";
    }
    return result.tooWide.empty() ? 0 : failedConversion;
}

// --list and --nest go first because their request has no sheet. Otherwise the formulas run even
// when only pieces are wanted, so a measurement that does not convert stops the work before any
// piece or file. BadArguments is not caught here and passes through to main.
int run(const Request& request) {
    if (request.list) {
        listSheets();
        return 0;
    }
    if (request.nest) return nestFile(request);
    const MeasurementValues measurements = measurementsOf(request);
    PrintedLabels labels(!request.asksForPieces());
    try {
        SheetFormulas(*request.sheet).show(measurements, regionalNotation(), labels);
    } catch (const LabelFailure& failure) {
        std::cout.flush();
        std::cerr << failure.label() << ": " << failure.what() << '\n';
        return failedConversion;
    }
    // Reached only when the formulas ran through, so a failed conversion writes no page. With
    // --cloth, layOut uses the same file name for its drawing.
    if (request.pdf && !request.cloth) writePage(request, labels);
    if (!request.asksForPieces()) return 0;
    try {
        if (request.cloth) return layOut(request, measurements);
        // buildPieces finishes before writePieces starts, so when one piece cannot be drawn none
        // is printed or written.
        writePieces(request, buildPieces(*request.sheet, inputsFor(request, measurements)));
    } catch (const PieceFailure& failure) {
        std::cout.flush();
        std::cerr << failure.what() << '\n';
        return failedConversion;
    }
    return 0;
}

// The pages are drawn with the windows' fonts, but no window is ever shown:
// no display is needed.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv) {
    // The application's class has to be chosen before the parser can run, so the raw arguments are
    // scanned. QCoreApplication keeps the reference to argc, so main's own variable is passed
    // through, not a copy.
    bool draws = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // The prefix covers --pdf, --pdf-tiled, --pdf-full and their forms with =FILE.
        draws |= argument.starts_with("--pdf") || argument == "--svg";
    }
    if (!draws) return std::make_unique<QCoreApplication>(argc, argv);
    // Must be set before QApplication is constructed, which picks its platform then; it replaces
    // any value from the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error carries the tool's own messages; Qt's remarks about the
    // desktop it does not use (no runtime folder, say) mean nothing here.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        // The handler is in place before the application starts, so start-up remarks are dropped
        // too. Debug, info and warning messages vanish; after a fatal one Qt still ends the
        // program.
        if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
    });
    auto app = std::make_unique<QApplication>(argc, argv);
    installFontSubstitutions();
    return app;
}

}  // namespace

int main(int argc, char** argv) {
    // Comes first because QCoreApplication::arguments needs an application; as the first local it
    // is also destroyed last.
    const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavelin-dims"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVELIN_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(description));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const Options options;
    parser.addOptions({options.list, options.person, options.pdf, options.pieces, options.svg,
                       options.tiledPdf, options.fullSizePdf, options.json, options.parameter,
                       options.seam, options.cloth, options.nap, options.folded, options.count,
                       options.nest, options.searches, options.better});
    parser.addPositionalArgument(QStringLiteral("SHEET"),
                                 QStringLiteral("A window class name from --list."));
    parser.addPositionalArgument(QStringLiteral("LETTER=TEXT"),
                                 QStringLiteral("The text of one measurement box."),
                                 QStringLiteral("[LETTER=TEXT...]"));
    // parse is used instead of process, which would exit by itself with status 1 on an unknown
    // option; here that status means a failed conversion.
    if (!parser.parse(QCoreApplication::arguments())) {
        std::cerr << "tavelin-dims: " << parser.errorText().toStdString() << '\n';
        return badArguments;
    }
    // parse only records --help and --version. They are answered before parseArguments, which
    // would refuse a command line without a sheet.
    if (parser.isSet(help)) {
        std::cout << parser.helpText().toStdString();
        return 0;
    }
    if (parser.isSet(version)) {
        std::cout << "tavelin-dims " << TAVELIN_VERSION << '\n';
        return 0;
    }
    try {
        // parseArguments finishes before run begins, so a refused command line has printed no
        // result and written no file.
        return run(parseArguments(parser, options));
    } catch (const BadArguments& error) {
        // Puts what was already printed, such as labels or places, ahead of the message when both
        // streams share a terminal.
        std::cout.flush();
        std::cerr << "tavelin-dims: " << error.what() << '\n';
        return badArguments;
    }
}
