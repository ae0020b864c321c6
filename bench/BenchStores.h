#pragma once

#include <QString>
#include <filesystem>

namespace tavelin::bench {

// A folder holding spisok.mdb with this many persons: the two sample persons
// first, then generated ones. Made once per count, removed at exit.
std::filesystem::path storeFolder(int persons);
std::filesystem::path storeFile(int persons);

// Makes the store's folder the working directory, where the main window opens it.
void enterStoreFolder(int persons);

}  // namespace tavelin::bench
