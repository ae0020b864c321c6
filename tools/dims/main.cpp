// tavelin-dims: a pattern sheet's dimensions as text, computed exactly as the
// sheet's window computes them.

#include <QCoreApplication>
#include <iostream>
#include <map>
#include <string>

#include "MeasurementSet.h"
#include "PersonStore.h"
#include "RegionalNotation.h"
#include "SheetCatalogue.h"
#include "SheetFormulas.h"

using namespace tavelin;

namespace {

constexpr int failedConversion = 1;
constexpr int badArguments = 2;

const char usage[] =
    "Usage: tavelin-dims --list\n"
    "       tavelin-dims SHEET [--person NAME] [LETTER=TEXT]...\n"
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
    "\n"
    "Numbers are read and written in the user's regional notation (LC_ALL,\n"
    "LC_NUMERIC, LANG), e.g. LC_ALL=ru_RU.UTF-8 gives a decimal comma.\n"
    "\n"
    "Exit status: 0 when every label was computed; 1 when a measurement did not\n"
    "convert (the labels before it are printed, then 'LabelN: message' on\n"
    "standard error); 2 for an unknown sheet, letter or person, a store that\n"
    "cannot be read, or a malformed argument.\n";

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

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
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
    MeasurementValues measurements;
    QStringList boxes = arguments.mid(1);
    if (boxes.size() >= 2 && boxes.front() == QLatin1String("--person")) {
        const std::string name = boxes.at(1).toStdString();
        std::optional<std::map<char, std::string>> stored;
        try {
            stored = findPerson(kPersonFileName, name);
        } catch (const StoreError& error) {
            return refuse(error.what());
        }
        if (!stored) return refuse("no person named '" + name + "' in " + std::string(kPersonFileName));
        for (const auto& [letter, text] : *stored) measurements.set(letter, text);
        boxes = boxes.mid(2);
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
    return 0;
}
