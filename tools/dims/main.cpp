// tavelin-dims: a pattern sheet's dimensions as text, computed exactly as the
// sheet's window computes them, and the sheet's printable page as PDF.

#include <QApplication>
#include <QDate>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "Desktop.h"
#include "MeasurementSet.h"
#include "PersonStore.h"
#include "RegionalNotation.h"
#include "SheetCatalogue.h"
#include "SheetFormulas.h"
#include "SheetPrint.h"

using namespace tavelin;

namespace {

constexpr int failedConversion = 1;
constexpr int badArguments = 2;

const char usage[] =
    "Usage: tavelin-dims --list\n"
    "       tavelin-dims SHEET [--person NAME] [LETTER=TEXT]... [--pdf FILE]\n"
    "\n"
    "Prints the dimensions of a pattern sheet, one line per label in the order\n"
    "the sheet computes them: the label's name, a tab, its text.\n"
    "\n"
    "  --list         list the sheets: window class name, a tab, caption\n"
    "  SHEET          a window class name from --list, e.g. TShens2\n"
    "  --person NAME  start from the measurements of the person NAME stored in\n"
    "                 ./spisok.mdb, as the program shows them\n"
    "  LETTER=TEXT    the text of one measurement box, exactly as typed (blanks\n"
    "                 kept); boxes not given are empty, or the person's\n"
    "  --pdf FILE     also write the sheet's printable page to FILE: one A4 page\n"
    "                 with the drawing and its filled labels, the person's name,\n"
    "                 the date and a table of what each dimension measures; no\n"
    "                 file is written when a measurement does not convert\n"
    "\n"
    "Numbers are read and written in the user's regional notation (LC_ALL,\n"
    "LC_NUMERIC, LANG), e.g. LC_ALL=ru_RU.UTF-8 gives a decimal comma.\n"
    "\n"
    "Exit status: 0 when every label was computed; 1 when a measurement did not\n"
    "convert (the labels before it are printed, then 'LabelN: message' on\n"
    "standard error); 2 for an unknown sheet, letter or person, a store that\n"
    "cannot be read, a PDF file that cannot be written, or a malformed argument.\n";

// Prints each label as soon as the sheet computes it.
class PrintedLabels : public LabelTexts {
public:
    std::string labelText(std::string_view label) const override {
        auto found = texts_.find(std::string(label));
        return found == texts_.end() ? std::string() : found->second;
    }
    void setLabelText(std::string_view label, const std::string& text) override {
        texts_[std::string(label)] = text;
        std::cout << label << '\t' << text << '\n';
    }
    std::vector<QString> inOrder(const SheetDescription& sheet) const {
        std::vector<QString> texts;
        for (const DimensionLabelDescription& label : sheet.labels) {
            texts.push_back(QString::fromStdString(labelText(label.name)));
        }
        return texts;
    }

private:
    std::map<std::string, std::string> texts_;
};

int refuse(const std::string& message) {
    std::cerr << "tavelin-dims: " << message << '\n';
    return badArguments;
}

void listSheets() {
    for (const SheetDescription* sheet : sheetDescriptions()) {
        if (sheet->labels.empty()) continue;
        std::cout << sheet->className << '\t' << sheet->caption << '\n';
    }
}

bool asksForPdf(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--pdf") return true;
    }
    return false;
}

// The page is drawn with the windows' fonts and colours, but no window is
// ever shown: no display is needed.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv) {
    if (!asksForPdf(argc, argv)) return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error carries the tool's own messages; Qt's remarks about the
    // desktop it does not use (no runtime folder, say) mean nothing here.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
    });
    auto app = std::make_unique<QApplication>(argc, argv);
    installFontSubstitutions();
    return app;
}

}  // namespace

int main(int argc, char** argv) {
    const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty()) return refuse("no sheet given (see --help)");
    if (arguments == QStringList{"--help"}) {
        std::cout << usage;
        return 0;
    }
    if (arguments == QStringList{"--list"}) {
        listSheets();
        return 0;
    }

    const SheetDescription* sheet = findSheet(arguments.front().toStdString());
    if (!sheet || sheet->labels.empty()) {
        return refuse("unknown sheet '" + arguments.front().toStdString() + "' (see --list)");
    }
    std::optional<std::string> personName;
    std::optional<QString> pdfFile;
    QStringList boxes;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const bool takesValue =
            argument == QLatin1String("--person") || argument == QLatin1String("--pdf");
        if (!takesValue) {
            boxes << argument;
            continue;
        }
        if (++i == arguments.size()) return refuse(argument.toStdString() + " needs a value");
        if (argument == QLatin1String("--person")) {
            personName = arguments.at(i).toStdString();
        } else {
            pdfFile = arguments.at(i);
        }
    }

    MeasurementValues measurements;
    if (personName) {
        std::optional<std::map<char, std::string>> stored;
        try {
            stored = findPerson(kPersonFileName, *personName);
        } catch (const StoreError& error) {
            return refuse(error.what());
        }
        if (!stored) {
            return refuse("no person named '" + *personName + "' in " +
                          std::string(kPersonFileName));
        }
        for (const auto& [letter, text] : *stored) measurements.set(letter, text);
    }
    for (const QString& argument : boxes) {
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const std::string letter = argument.left(equals).toStdString();
        if (equals < 0) return refuse("malformed argument '" + argument.toStdString() + "'");
        if (letter.size() != 1 || !findMeasurementRow(letter.front())) {
            return refuse("unknown measurement letter '" + letter + "'");
        }
        measurements.set(letter.front(), argument.mid(equals + 1).toStdString());
    }

    PrintedLabels labels;
    try {
        SheetFormulas(*sheet).show(measurements, regionalNotation(), labels);
    } catch (const LabelFailure& failure) {
        std::cout.flush();
        std::cerr << failure.label() << ": " << failure.what() << '\n';
        return failedConversion;
    }
    if (pdfFile) {
        const SheetPage page{sheet, labels.inOrder(*sheet),
                             QString::fromStdString(personName.value_or(std::string())),
                             QDate::currentDate()};
        try {
            writeSheetPdf(page, *pdfFile);
        } catch (const std::runtime_error&) {
            return refuse("cannot write " + pdfFile->toStdString());
        }
    }
    return 0;
}
