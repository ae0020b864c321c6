// tavelin-store: makes the person list the program opens, and moves persons in and
// out of it as CSV. It works on spisok.mdb in the current folder.

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "PersonCsv.h"
#include "PersonStore.h"
#include "SamplePersons.h"

namespace {

using namespace tavelin;

constexpr const char* kUsage =
    "Usage: tavelin-store COMMAND\n"
    "Works on the person list spisok.mdb in the current folder.\n"
    "\n"
    "Commands:\n"
    "  create [--sample]  make spisok.mdb with an empty person table; --sample adds\n"
    "                     two sample persons. An existing file is left alone.\n"
    "  list               print every person with ID, name and measurements\n"
    "  export [FILE]      write the persons as UTF-8 CSV to FILE or to the output\n"
    "  import FILE        add the persons of a CSV file (header row with column\n"
    "                     names, e.g. from mdb-export); a bad row imports nothing\n"
    "  --help             show this text\n";

const std::filesystem::path storeFile{std::string(kPersonFileName)};

void create(bool withSamples) {
    PersonStore::create(storeFile);
    if (withSamples) PersonStore::open(storeFile).importPersons(samplePersons());
    std::cout << "Created " << storeFile.string() << (withSamples ? " with sample persons" : "")
              << "\n";
}

void list() {
    for (const PersonRecord& person : PersonStore::open(storeFile).readAll()) {
        std::cout << (person.id ? std::to_string(*person.id) : std::string("-")) << '\t'
                  << person.texts[kNameColumn].value_or("");
        for (const MeasurementRow& row : measurementRows) {
            const FieldText& text = person.texts[measurementColumn(row)];
            if (text) std::cout << '\t' << row.letter << '=' << *text;
        }
        std::cout << '\n';
    }
}

void exportPersons(const std::vector<std::string>& arguments) {
    const std::string csv = personsToCsv(PersonStore::open(storeFile).readAll());
    if (arguments.empty()) {
        std::cout << csv;
        return;
    }
    std::ofstream output(arguments[0], std::ios::binary | std::ios::trunc);
    output << csv;
    output.close();
    if (!output) throw std::runtime_error("cannot write " + arguments[0]);
}

void importPersons(const std::string& file) {
    std::ifstream input(file, std::ios::binary);
    if (!input) throw std::runtime_error("cannot read " + file);
    const std::string csv{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    const std::vector<PersonRecord> persons = personsFromCsv(csv);
    PersonStore::open(storeFile).importPersons(persons);
    std::cout << "Imported " << persons.size() << " persons into " << storeFile.string() << "\n";
}

int usageError(const std::string& message) {
    std::cerr << "tavelin-store: " << message << "\n\n" << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty()) return usageError("no command given");
    const std::string& command = arguments[0];
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    try {
        if (command == "--help" || command == "-h") {
            std::cout << kUsage;
        } else if (command == "create" &&
                   (rest.empty() || (rest.size() == 1 && rest[0] == "--sample"))) {
            create(!rest.empty());
        } else if (command == "list" && rest.empty()) {
            list();
        } else if (command == "export" && rest.size() <= 1) {
            exportPersons(rest);
        } else if (command == "import" && rest.size() == 1) {
            importPersons(rest[0]);
        } else {
            return usageError("unknown command or arguments: " + command);
        }
    } catch (const std::exception& error) {
        std::cerr << "tavelin-store: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
