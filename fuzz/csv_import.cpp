// tavelin-store's import of an arbitrary CSV file.
//
// Properties: a refused file names only lines it has; an accepted one gives
// persons whose every text is UTF-8, which export and import again unchanged,
// and which a store takes and gives back unchanged.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "PersonCsv.h"
#include "PersonStore.h"
#include "StoreFolder.h"

using namespace tavelin;
using namespace tavelin::fuzz;
namespace fs = std::filesystem;

namespace {

// Each import goes into a fresh copy of an empty store made once. The copy is
// written here rather than by copy_file, whose sendfile gives up when libFuzzer's
// timer signal interrupts it.
struct Folder : StoreFolder {
    std::string emptyStore;

    Folder() : StoreFolder("tavelin-fuzz-csv") {
        PersonStore::create(store);
        std::ifstream input(store, std::ios::binary);
        emptyStore.assign(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>());
    }

    void freshStore() const {
        std::ofstream output(store, std::ios::binary | std::ios::trunc);
        output << emptyStore;
        output.close();
        if (!output) fail("a fresh empty store", store.string());
    }
};

// Whether a text is UTF-8 (overlong forms, surrogates and code points past
// U+10FFFF are not).
bool isUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char lead = text[at];
        // The continuation bytes after the lead byte, and the lead's own bits.
        const std::size_t extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        if ((lead >= 0x80 && lead < 0xC2) || lead >= 0xF5) return false;
        if (at + extra >= text.size() && extra > 0) return false;
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (std::size_t i = 1; i <= extra; ++i) {
            const unsigned char next = text[at + i];
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        const bool overlong = (extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000);
        if (overlong || (code >= 0xD800 && code < 0xE000) || code > 0x10FFFF) return false;
        at += extra + 1;
    }
    return true;
}

void checkRefusal(std::string_view csv, const std::string& message) {
    std::size_t lines = 1;
    for (char c : csv) lines += c == '\n' || c == '\r';
    std::size_t at = 0;
    while (at < message.size()) {
        const std::size_t end = std::min(message.find('\n', at), message.size());
        const std::string line = message.substr(at, end - at);
        require(line.starts_with("line "), "every refusal names its line", message);
        const unsigned long number = std::strtoul(line.c_str() + 5, nullptr, 10);
        require(number >= 1 && number <= lines, "a refusal names a line of the file", message);
        at = end + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Folder folder;
    const std::string_view csv(reinterpret_cast<const char*>(data), size);

    std::vector<PersonRecord> persons;
    try {
        persons = personsFromCsv(csv);
    } catch (const CsvError& error) {
        checkRefusal(csv, error.what());
        return 0;
    }

    for (const PersonRecord& person : persons) {
        require(!person.id, "an import never takes an ID");
        for (const FieldText& text : person.texts) {
            if (text) require(isUtf8(*text), "an imported text is UTF-8", printable(*text));
        }
    }
    require(personsFromCsv(personsToCsv(persons)) == persons, "exported persons import unchanged");

    folder.freshStore();
    try {
        PersonStore store = PersonStore::open(folder.store);
        store.importPersons(persons);
        std::vector<PersonRecord> stored = store.readAll();
        require(stored.size() == persons.size(), "the store takes every imported person");
        for (std::size_t i = 0; i < stored.size(); ++i) {
            require(stored[i].id.has_value(), "a stored person has an ID");
            stored[i].id.reset();
            require(stored[i] == persons[i], "the store gives back every text as imported",
                    std::to_string(i));
        }
    } catch (const StoreError& error) {
        fail("the store takes every imported person", error.what());
    }
    return 0;
}
