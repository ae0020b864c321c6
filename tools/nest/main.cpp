// tavelin-nest: lays out a set of outlines on a strip of cloth, for measuring
// the layout engine on nesting benchmarks and for looking at its layouts.

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <iostream>
#include <stdexcept>

#include "LayoutSvg.h"
#include "NestJson.h"

using namespace tavelin;

namespace {

// Reads a request, lays it out and writes the result, each stage able to end the run with its own
// message and exit code. The command line comes first, then the file goes through
// nestRequestFromJson into a NestRequest, and nesting::nest turns that into a NestResult. Request
// and result are handed together to layoutToJson and layoutToSvg, and together they name the items
// that are too wide. The layout and summary go to standard output or files, complaints to standard
// error.
constexpr int notAllPlaced = 1;
constexpr int badArguments = 2;

const char usage[] =
    "Usage: tavelin-nest FILE.json [--json OUT] [--svg OUT] [--searches N]\n"
    "\n"
    "Lays out the outlines of FILE.json on a strip of cloth and writes the\n"
    "layout as JSON to standard output, or to OUT with --json (then a line with\n"
    "the length and the share of the cloth used goes to standard output).\n"
    "\n"
    "FILE.json: {\"width\": CM, \"gap\": CM, \"items\": [{\"name\": TEXT, \"count\": N,\n"
    "  \"rotations\": [DEGREES, ...], \"mirrored\": BOOL, \"outline\": [[x, y], ...]}]}\n"
    "  gap, name and mirrored (every second copy mirrored) may be left out.\n"
    "\n"
    "  --svg OUT     also write the layout drawn to scale\n"
    "  --searches N  lay out N orders of the pieces and keep the shortest\n"
    "                (default 30; more take longer)\n"
    "\n"
    "Exit status: 0 when every piece was placed; 1 when a piece is wider than the\n"
    "cloth in every allowed turn (each is named on standard error, the others\n"
    "are laid out); 2 for a file that cannot be read or written, or is malformed.\n";

int refuse(const QString& message) {
    std::cerr << "tavelin-nest: " << message.toStdString() << '\n';
    return badArguments;
}

// A full disk may show first when buffered bytes are flushed, so success needs the flush as well
// as the full count.
bool write(const QString& file, const QByteArray& data) {
    QFile out(file);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(data) == data.size() &&
           out.flush();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    QString input, jsonFile, svgFile;
    // 0 stands for not given, and the number in the request is then kept; the option itself
    // accepts values from 1.
    int searches = 0;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "--help") {
            std::cout << usage;
            return 0;
        }
        const bool takesValue =
            argument == "--json" || argument == "--svg" || argument == "--searches";
        // Checked before the ++i below, which would otherwise step past the end when the option is
        // the last argument.
        if (takesValue && i + 1 >= arguments.size()) return refuse(argument + " needs a value");
        if (argument == "--json") {
            jsonFile = arguments[++i];
        } else if (argument == "--svg") {
            svgFile = arguments[++i];
        } else if (argument == "--searches") {
            bool ok = false;
            searches = arguments[++i].toInt(&ok);
            if (!ok || searches < 1) return refuse("--searches needs a whole number from 1");
        } else if (argument.startsWith("--") || !input.isEmpty()) {
            std::cerr << usage;
            return badArguments;
        } else {
            input = argument;
        }
    }
    if (input.isEmpty()) {
        std::cerr << usage;
        return badArguments;
    }
    QFile file(input);
    if (!file.open(QIODevice::ReadOnly)) return refuse(input + ": " + file.errorString());

    nesting::NestRequest request;
    nesting::NestResult result;
    try {
        // A std::invalid_argument from the parser or from nest ends the run here, before any
        // output is written.
        request = nestRequestFromJson(file.readAll());
        if (searches > 0) request.searches = searches;
        result = nesting::nest(request);
    } catch (const std::invalid_argument& error) {
        return refuse(input + ": " + QString::fromStdString(error.what()));
    }

    const QByteArray json = layoutToJson(request, result);
    if (jsonFile.isEmpty()) {
        std::cout << json.toStdString();
    } else {
        if (!write(jsonFile, json)) return refuse("cannot write " + jsonFile);
        // The share is a fraction of one, so 0.825 prints as 82.5 %.
        std::printf("length %.1f cm, %.1f %% of the cloth used\n", result.length,
                    result.used * 100);
    }
    if (!svgFile.isEmpty() && !write(svgFile, layoutToSvg(request, result)))
        return refuse("cannot write " + svgFile);
    // item.item is an index into request.items, so the request must keep its order after nest has
    // run.
    for (const nesting::TooWide& item : result.tooWide) {
        std::cerr << "tavelin-nest: " << request.items[item.item].name << " (×"
                  << request.items[item.item].count << ") is " << item.narrowest
                  << " cm wide at its narrowest, wider than the cloth (" << request.width
                  << " cm): not placed\n";
    }
    // By now the layout of the other pieces has been written; the exit code tells a script that it
    // is incomplete.
    return result.tooWide.empty() ? 0 : notAllPlaced;
}
