#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "FuzzCheck.h"
#include "PersonStore.h"

namespace tavelin::fuzz {

// A temporary folder of its own for a store file, removed at the end.
struct StoreFolder {
    std::filesystem::path path;
    std::filesystem::path store;

    explicit StoreFolder(const std::string& prefix) {
        std::string name = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(name.data()) == nullptr) fail("a folder for the store", name);
        path = name;
        store = path / std::string(kPersonFileName);
    }
    ~StoreFolder() { std::filesystem::remove_all(path); }
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;
};

}  // namespace tavelin::fuzz
