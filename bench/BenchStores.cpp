/*
 * Makes person stores of a requested size in one temporary folder and hands out their paths. The
 * first request for a count generates the persons, creates the file and imports them; later
 * requests return the remembered folder, so what one benchmark changes in a store the next one
 * finds changed.
 */
#include "BenchStores.h"

#include <QDir>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <string>

#include "PersonStore.h"
#include "SamplePersons.h"

namespace tavelin::bench {
namespace {

QTemporaryDir& storesFolder() {
    static QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("tavelin-bench-XXXXXX")));
    return folder;
}

std::vector<PersonRecord> persons(int count) {
    std::vector<PersonRecord> all = samplePersons();
    const PersonRecord pattern = all.front();
    // Numbering goes on from the samples: after two of them the first copy is "Person 2".
    for (int i = int(all.size()); i < count; ++i) {
        PersonRecord person = pattern;
        person.texts[kNameColumn] = "Person " + std::to_string(i);
        // Varied measurements, so that rows differ as they would.
        person.texts[measurementColumn(*findMeasurementRow('C'))] = std::to_string(90 + i % 20);
        // Periods of 20 and 30 repeat together after 60 persons; i = 95 gives 105 and 65.
        person.texts[measurementColumn(*findMeasurementRow('E'))] = std::to_string(60 + i % 30);
        all.push_back(std::move(person));
    }
    // Cuts the list when fewer persons are wanted than there are samples.
    all.resize(std::size_t(count));
    return all;
}

}  // namespace

std::filesystem::path storeFolder(int count) {
    static std::map<int, std::filesystem::path> made;
    auto found = made.find(count);
    if (found != made.end()) return found->second;
    const std::filesystem::path folder =
        storesFolder().filePath(QStringLiteral("persons-%1").arg(count)).toStdString();
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / std::string(kPersonFileName);
    PersonStore::create(file);
    PersonStore::open(file).importPersons(persons(count));
    made.emplace(count, folder);
    return folder;
}

std::filesystem::path storeFile(int count) {
    return storeFolder(count) / std::string(kPersonFileName);
}

void enterStoreFolder(int count) {
    QDir::setCurrent(QString::fromStdString(storeFolder(count).string()));
}

}  // namespace tavelin::bench
