// An arbitrary file opened as the person list, as the main window opens it.
//
// Properties: the store either refuses the file with its own error or reads its
// table; either way the file keeps every byte and nothing is left beside it.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzCheck.h"
#include "PersonStore.h"
#include "StoreFolder.h"

using namespace tavelin;
using namespace tavelin::fuzz;
namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path& file) {
    std::ifstream input(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

std::string filesIn(const fs::path& folder) {
    std::string names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names += entry.path().filename().string() + " ";
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static StoreFolder folder("tavelin-fuzz-store");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    fs::remove_all(folder.path);
    fs::create_directory(folder.path);
    {
        std::ofstream output(folder.store, std::ios::binary);
        output << bytes;
    }

    try {
        const PersonStore store = PersonStore::open(folder.store);
        store.readAll();
    } catch (const StoreError& error) {
        require(*error.what() != '\0', "a refusal says why");
    }

    require(contents(folder.store) == bytes, "opening and reading leave the file as it was");
    require(filesIn(folder.path) == std::string(kPersonFileName) + " ",
            "nothing is left beside the file", filesIn(folder.path));
    return 0;
}
