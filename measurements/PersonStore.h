#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "MeasurementSet.h"

struct sqlite3;

namespace tavelin {

inline constexpr std::string_view kPersonFileName = "spisok.mdb";
inline constexpr std::string_view kPersonTable = "Spisok";
// The main window's table component; it names the table in the missing-field message.
inline constexpr std::string_view kPersonTableComponent = "ADOTable1";
inline constexpr std::string_view kIdColumn = "ID";
inline constexpr std::size_t kTextFieldSize = 50;
// A post waits this long for another program's write to finish before it is refused.
inline constexpr int kBusyTimeoutMs = 3000;

// The text columns of a person: Name, the nineteen measurements in screen order, then W.
inline constexpr std::size_t kTextColumnCount = measurementRows.size() + 2;
inline constexpr std::size_t kNameColumn = 0;
// W is kept for other programs: this one never writes it.
inline constexpr std::size_t kReservedColumn = kTextColumnCount - 1;

std::string_view textColumnName(std::size_t column);
// The column of a name, compared as the store compares names (ASCII case ignored).
std::optional<std::size_t> findTextColumn(std::string_view name);
std::size_t measurementColumn(const MeasurementRow& row);

using FieldText = std::optional<std::string>;  // nullopt: the column holds no value
using ColumnSet = std::bitset<kTextColumnCount>;

// One row of Spisok as read or to be written; texts are UTF-8.
struct PersonRecord {
    std::optional<std::int64_t> id;
    std::array<FieldText, kTextColumnCount> texts;

    bool operator==(const PersonRecord&) const = default;
};

// The person's measurements as the main window's boxes would show them.
MeasurementValues measurementValues(const PersonRecord& person);

// A refusal of the store; the message is what the user is shown.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The person list in an SQLite file that other processes may use at the same time.
// Updates and deletes are matched on the values the row had when it was read, so a
// change made meanwhile by another process is never overwritten.
class PersonStore {
public:
    // Opens an existing file without changing it and checks the table's columns.
    static PersonStore open(const std::filesystem::path& file);
    // Makes a new file holding the empty table; refuses when the file exists.
    static void create(const std::filesystem::path& file);

    PersonStore(PersonStore&& other) noexcept;
    PersonStore& operator=(PersonStore&& other) noexcept;
    PersonStore(const PersonStore&) = delete;
    PersonStore& operator=(const PersonStore&) = delete;
    ~PersonStore();

    const std::filesystem::path& file() const { return file_; }
    bool isReadOnly() const;

    // Every row in the order the store delivers them.
    std::vector<PersonRecord> readAll() const;

    // Adds a person with the given columns (W excepted) and returns its new ID.
    std::int64_t insert(const PersonRecord& person, ColumnSet columns);
    // Writes the given columns (W excepted) of `changed` over the row `stored`, which
    // must still hold the values it had when read.
    void update(const PersonRecord& stored, const PersonRecord& changed, ColumnSet columns);
    // Removes the row `stored`, which must still hold the values it had when read.
    void remove(const PersonRecord& stored);
    // Adds persons with all their text columns, W included, all or none: `next` fills
    // in one person at a time and returns false after the last; an exception it
    // throws leaves the store as it was. Returns how many were added.
    std::size_t importPersons(const std::function<bool(PersonRecord&)>& next);
    void importPersons(const std::vector<PersonRecord>& persons);

private:
    PersonStore(std::filesystem::path file, sqlite3* connection);
    static PersonStore connect(const std::filesystem::path& file, const std::string& name,
                               int flags);
    void checkColumns();
    bool useWriteAheadLog();
    template <typename Change>
    void inTransaction(std::string_view action, Change&& change);

    std::filesystem::path file_;
    sqlite3* connection_ = nullptr;
    bool idIsRowId_ = false;           // ID is SQLite's own row key, assigned on insert
    bool commitLeftUnsynced_ = false;  // synchronous NORMAL, set once the log is in use
};

// The measurement texts of the first stored person with this exact name, by letter
// (a column without value reads as empty); nullopt when no person has that name.
std::optional<std::map<char, std::string>> findPerson(const std::filesystem::path& file,
                                                      std::string_view name);

}  // namespace tavelin
