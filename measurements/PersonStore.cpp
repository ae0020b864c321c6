#include "PersonStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <utility>

namespace tavelin {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kConflictMessage =
    "Another copy of the program changed or deleted this person since it was read; "
    "nothing was stored";

constexpr std::array<std::string_view, kTextColumnCount> kTextColumns = [] {
    std::array<std::string_view, kTextColumnCount> names{};
    names[kNameColumn] = "Name";
    for (std::size_t i = 0; i < measurementRows.size(); ++i)
        names[i + 1] = measurementRows[i].field;
    names[kReservedColumn] = "W";
    return names;
}();

bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

std::string quoted(std::string_view identifier) { return '"' + std::string(identifier) + '"'; }

std::string named(const fs::path& file) { return "'" + file.string() + "'"; }

std::string upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    }
    return result;
}

// SQLite's rules for the kind a declared column type stands for.
std::string affinity(std::string_view declaredType) {
    const std::string type = upper(declaredType);
    auto has = [&](std::string_view part) { return type.find(part) != std::string::npos; };
    if (has("INT")) return "INTEGER";
    if (has("CHAR") || has("CLOB") || has("TEXT")) return "TEXT";
    if (has("BLOB") || type.empty()) return "BLOB";
    if (has("REAL") || has("FLOA") || has("DOUB")) return "REAL";
    return "NUMERIC";
}

// SQLite may not use the file itself: it is read-only, or it cannot be opened,
// e.g. for want of the files SQLite writes beside it.
class CannotOpen : public StoreError {
public:
    using StoreError::StoreError;
};

// The connection, the file and what is being done, for the messages of a failure.
struct Session {
    sqlite3* connection;
    const fs::path& file;
    std::string_view action;

    [[noreturn]] void fail(int code) const {
        const std::string detail = sqlite3_errmsg(connection);
        switch (code & 0xff) {
            case SQLITE_BUSY:
            case SQLITE_LOCKED:
                throw StoreError("The person list " + named(file) +
                                 " is in use by another program; " + std::string(action) +
                                 " was refused. Try again in a moment");
            case SQLITE_READONLY:
                throw CannotOpen("The person list " + named(file) + " is read-only; " +
                                 std::string(action) + " was refused");
            case SQLITE_CANTOPEN:
                throw CannotOpen("The person list " + named(file) + ": " + std::string(action) +
                                 " failed: " + detail);
            case SQLITE_FULL:
                throw StoreError("The disk is full; " + std::string(action) + " in " + named(file) +
                                 " was refused");
            case SQLITE_NOTADB:
                throw StoreError("The file " + named(file) + " is not a person list database");
            case SQLITE_CONSTRAINT:
                if (code == SQLITE_CONSTRAINT_NOTNULL) {
                    // "NOT NULL constraint failed: Spisok.Age": the column is the last word.
                    const std::string column = detail.substr(detail.find_last_of(". ") + 1);
                    throw StoreError("The person list " + named(file) + " has a column " + column +
                                     " that must hold a value, which this program " +
                                     "never writes; " + std::string(action) + " was refused");
                }
                throw StoreError("The table of the person list " + named(file) +
                                 " has a rule of its own that refuses these values (" + detail +
                                 "); " + std::string(action) + " was refused");
            default:
                throw StoreError("The person list " + named(file) + ": " + std::string(action) +
                                 " failed: " + detail);
        }
    }
    void check(int code) const {
        if (code != SQLITE_OK) fail(code);
    }
    void execute(const char* sql) const {
        check(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
    }
};

class Statement {
public:
    Statement(const Session& session, const std::string& sql) : session_(session) {
        session_.check(sqlite3_prepare_v2(session_.connection, sql.c_str(), int(sql.size()),
                                          &statement_, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    void bind(int index, const FieldText& text) {
        session_.check(text ? sqlite3_bind_text(statement_, index, text->data(), int(text->size()),
                                                SQLITE_TRANSIENT)
                            : sqlite3_bind_null(statement_, index));
    }
    void bind(int index, std::optional<std::int64_t> value) {
        session_.check(value ? sqlite3_bind_int64(statement_, index, *value)
                             : sqlite3_bind_null(statement_, index));
    }
    void bind(int index, std::string_view text) { bind(index, FieldText(std::string(text))); }

    // True while a row is delivered.
    bool step() {
        const int code = sqlite3_step(statement_);
        if (code == SQLITE_ROW) return true;
        if (code == SQLITE_DONE) return false;
        session_.fail(code);
    }
    FieldText text(int column) const {
        FieldText text;
        readText(column, text);
        return text;
    }
    // The same into a field that holds no text yet, built where it stays: ten
    // thousand rows of twenty-one texts are read at start-up.
    void readText(int column, FieldText& field) const {
        // The column's value once for its text and its length, as the column
        // calls would each look it up again; used on this thread only.
        sqlite3_value* value = sqlite3_column_value(statement_, column);
        // No text is SQL NULL, or no memory for converting the value to text.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
        if (bytes == nullptr) {
            if (sqlite3_errcode(session_.connection) == SQLITE_NOMEM) session_.fail(SQLITE_NOMEM);
            return;
        }
        field.emplace(bytes, std::size_t(sqlite3_value_bytes(value)));
    }
    std::optional<std::int64_t> integer(int column) const {
        if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::nullopt;
        return sqlite3_column_int64(statement_, column);
    }

private:
    const Session& session_;
    sqlite3_stmt* statement_ = nullptr;
};

std::string selectAllSql() {
    std::string sql = "SELECT " + quoted(kIdColumn);
    for (std::string_view column : kTextColumns) sql += ", " + quoted(column);
    return sql + " FROM " + quoted(kPersonTable);
}

// "ID" IS ?1 AND CAST("A" AS TEXT) IS ?2 ... for the columns that must still hold
// their read values. A value is compared as the text it was read as: another program
// may have stored a BLOB or a number, which never equals a bound text as it is.
std::string matchingSql(ColumnSet columns, int& parameter) {
    std::string sql = quoted(kIdColumn) + " IS ?" + std::to_string(parameter++);
    for (std::size_t c = 0; c < kTextColumnCount; ++c) {
        if (columns[c]) {
            sql += " AND CAST(" + quoted(kTextColumns[c]) + " AS TEXT) IS ?" +
                   std::to_string(parameter++);
        }
    }
    return sql;
}

void bindMatching(Statement& statement, const PersonRecord& stored, ColumnSet columns,
                  int parameter) {
    statement.bind(parameter++, stored.id);
    for (std::size_t c = 0; c < kTextColumnCount; ++c) {
        if (columns[c]) statement.bind(parameter++, stored.texts[c]);
    }
}

// Adds one row inside the caller's transaction and returns its ID.
std::int64_t insertRow(const Session& session, bool idIsRowId, const PersonRecord& person,
                       ColumnSet columns) {
    std::optional<std::int64_t> id;
    if (!idIsRowId) {
        Statement next(session, "SELECT COALESCE(MAX(" + quoted(kIdColumn) + "), 0) + 1 FROM " +
                                    quoted(kPersonTable));
        next.step();
        id = next.integer(0);
    }
    std::string names, values;
    int parameter = 1;
    auto add = [&](std::string_view column) {
        names += (names.empty() ? "" : ", ") + quoted(column);
        values += (values.empty() ? "?" : ", ?") + std::to_string(parameter++);
    };
    if (id) add(kIdColumn);
    for (std::size_t c = 0; c < kTextColumnCount; ++c) {
        if (columns[c]) add(kTextColumns[c]);
    }
    const std::string sql =
        names.empty()
            ? "INSERT INTO " + quoted(kPersonTable) + " DEFAULT VALUES"
            : "INSERT INTO " + quoted(kPersonTable) + " (" + names + ") VALUES (" + values + ")";
    Statement insert(session, sql);
    parameter = 1;
    if (id) insert.bind(parameter++, id);
    for (std::size_t c = 0; c < kTextColumnCount; ++c) {
        if (columns[c]) insert.bind(parameter++, person.texts[c]);
    }
    insert.step();
    return id ? *id : sqlite3_last_insert_rowid(session.connection);
}

ColumnSet writableColumns(ColumnSet columns) { return columns.reset(kReservedColumn); }

// A commit to the log is written unsynced (synchronous NORMAL); the checkpoint after it
// syncs the log before it copies the change into the file, then syncs the file. So the
// change is on the disk when the action returns, and spisok.mdb alone holds it: two
// syncs where a synced commit followed by the checkpoint took four. While a reader in
// another process keeps the checkpoint from copying, it syncs nothing, and the log is
// synced here instead.
void makeDurable(const Session& session) {
    int logFrames = 0;
    int copiedFrames = 0;
    const int checkpoint = sqlite3_wal_checkpoint_v2(
        session.connection, "main", SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames);
    if (checkpoint == SQLITE_OK && copiedFrames == logFrames) return;
    sqlite3_file* log = nullptr;
    session.check(
        sqlite3_file_control(session.connection, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log));
    if (log == nullptr || log->pMethods == nullptr) session.fail(SQLITE_IOERR_FSYNC);
    session.check(log->pMethods->xSync(log, SQLITE_SYNC_NORMAL));
}

}  // namespace

std::string_view textColumnName(std::size_t column) { return kTextColumns.at(column); }

std::optional<std::size_t> findTextColumn(std::string_view name) {
    for (std::size_t c = 0; c < kTextColumnCount; ++c) {
        if (sameName(kTextColumns[c], name)) return c;
    }
    return std::nullopt;
}

std::size_t measurementColumn(const MeasurementRow& row) {
    return std::size_t(&row - measurementRows.data()) + 1;
}

PersonStore::PersonStore(fs::path file, sqlite3* connection)
    : file_(std::move(file)), connection_(connection) {}

PersonStore::PersonStore(PersonStore&& other) noexcept
    : file_(std::move(other.file_)),
      connection_(std::exchange(other.connection_, nullptr)),
      idIsRowId_(other.idIsRowId_),
      commitLeftUnsynced_(other.commitLeftUnsynced_) {}

PersonStore& PersonStore::operator=(PersonStore&& other) noexcept {
    if (this != &other) {
        sqlite3_close(connection_);
        file_ = std::move(other.file_);
        connection_ = std::exchange(other.connection_, nullptr);
        idIsRowId_ = other.idIsRowId_;
        commitLeftUnsynced_ = other.commitLeftUnsynced_;
    }
    return *this;
}

PersonStore::~PersonStore() { sqlite3_close(connection_); }

namespace {

// The file's header says it keeps its changes in a write-ahead log beside it.
bool usesWriteAheadLog(const fs::path& file) {
    std::ifstream input(file, std::ios::binary);
    char header[20] = {};
    return input.read(header, sizeof header) && header[18] == 2 && header[19] == 2;
}

// The file as an SQLite URI that reads it as it lies, taking no locks and making
// no files beside it.
std::string immutableUri(const fs::path& file) {
    std::string uri = "file:";
    for (const unsigned char c : fs::absolute(file).string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || std::strchr("/-._~", c) != nullptr;
        if (plain) {
            uri += char(c);
        } else {
            constexpr char digits[] = "0123456789ABCDEF";
            uri += '%';
            uri += digits[c >> 4];
            uri += digits[c & 15];
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

PersonStore PersonStore::open(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (!fs::exists(status)) throw StoreError("The person list " + named(file) + " does not exist");
    if (!fs::is_regular_file(status))
        throw StoreError("The person list " + named(file) + " is not a file");

    // A write-protected file is opened for reading even when the user could override
    // the protection: browsing works, and every change is refused with a clear message.
    constexpr auto anyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    const bool writeProtected = (status.permissions() & anyWrite) == fs::perms::none;

    // Never SQLITE_OPEN_CREATE: the program only uses a store that exists. The file's
    // journal mode is left as it is at open; the first change switches it to the
    // write-ahead log (see inTransaction).
    // The connection is only ever used by the thread that opened it, so SQLite need not
    // lock it around every call (NOMUTEX: one lock less per column read).
    const int flags =
        (writeProtected ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    try {
        return connect(file, file.string(), flags);
    } catch (const CannotOpen&) {
        // In a folder nobody can write, a write-ahead log can be neither made nor
        // indexed, so SQLite cannot read the file at all. Without a log of changes
        // beside it the file itself holds every person, and nobody can change it
        // (a change would need that log): read it as it lies. A log that is there
        // holds changes that only a writable folder lets SQLite read.
        const fs::path log = file.string() + "-wal";
        if (!usesWriteAheadLog(file)) throw;
        if (fs::file_size(log, error) > 0 && !error) {
            throw StoreError("The person list " + named(file) + " keeps its latest changes in " +
                             named(log) + ", which cannot be read while its folder is " +
                             "read-only; open it once where the folder can be written");
        }
        return connect(file, immutableUri(file),
                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX);
    }
}

PersonStore PersonStore::connect(const fs::path& file, const std::string& name, int flags) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
    PersonStore store(file, connection);
    const Session session{connection, store.file_, "opening"};
    if (code != SQLITE_OK) {
        if (connection == nullptr) throw StoreError("Not enough memory to open " + named(file));
        session.fail(code);
    }
    sqlite3_extended_result_codes(connection, 1);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    session.execute("PRAGMA synchronous = FULL");
    store.checkColumns();
    return store;
}

void PersonStore::checkColumns() {
    const Session session{connection_, file_, "opening"};
    // Only a table: a view of that name reads like one, but refuses every change.
    Statement info(session,
                   "SELECT name, type, pk FROM pragma_table_info(?1) WHERE EXISTS (SELECT 1 FROM "
                   "sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE)");
    info.bind(1, kPersonTable);
    struct Column {
        std::string name, type;
        bool key;
    };
    std::vector<Column> columns;
    while (info.step())
        columns.push_back({*info.text(0), info.text(1).value_or(""), *info.integer(2) != 0});
    if (columns.empty()) {
        throw StoreError("The file " + named(file_) + " holds no table " +
                         std::string(kPersonTable));
    }

    auto require = [&](std::string_view field, std::string_view kind) -> const Column& {
        auto found = std::find_if(columns.begin(), columns.end(), [&](const Column& column) {
            return sameName(column.name, field);
        });
        if (found == columns.end()) {
            throw StoreError(std::string(kPersonTableComponent) + ": Field '" + std::string(field) +
                             "' not found");
        }
        const std::string actual = affinity(found->type);
        if (actual != kind) {
            throw StoreError("Type mismatch for field '" + std::string(field) +
                             "', expecting: " + std::string(kind) + " actual: " + actual);
        }
        return *found;
    };
    require(kTextColumns[kNameColumn], "TEXT");
    const Column& id = require(kIdColumn, "INTEGER");
    for (std::size_t c = kNameColumn + 1; c < kTextColumnCount; ++c)
        require(kTextColumns[c], "TEXT");

    const auto keys =
        std::count_if(columns.begin(), columns.end(), [](const Column& c) { return c.key; });
    idIsRowId_ = id.key && keys == 1 && upper(id.type) == "INTEGER";
}

void PersonStore::create(const fs::path& file) {
    // "x": the file is made only when it does not exist yet, atomically.
    std::FILE* made = std::fopen(file.c_str(), "wx");
    if (made == nullptr) {
        const int reason = errno;
        if (reason == EEXIST)
            throw StoreError("The file " + named(file) + " already exists; it was left as it is");
        throw StoreError("Cannot create " + named(file) + ": " + std::strerror(reason));
    }
    std::fclose(made);

    std::string sql = "CREATE TABLE " + quoted(kPersonTable) + " (" +
                      quoted(kTextColumns[kNameColumn]) + " TEXT, " + quoted(kIdColumn) +
                      " INTEGER PRIMARY KEY AUTOINCREMENT";
    for (std::size_t c = kNameColumn + 1; c < kTextColumnCount; ++c)
        sql += ", " + quoted(kTextColumns[c]) + " TEXT";
    sql += ")";

    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    try {
        const Session session{connection, file, "creating the table"};
        session.check(code);
        session.execute(sql.c_str());
        session.execute("PRAGMA journal_mode = WAL");
    } catch (...) {
        sqlite3_close(connection);
        fs::remove(file);
        throw;
    }
    sqlite3_close(connection);
}

bool PersonStore::isReadOnly() const { return sqlite3_db_readonly(connection_, "main") == 1; }

std::vector<PersonRecord> PersonStore::readAll() const {
    const Session session{connection_, file_, "reading the persons"};
    // Sized first: growing a vector of ten thousand rows copies them again and again.
    Statement count(session, "SELECT COUNT(*) FROM " + quoted(kPersonTable));
    count.step();
    Statement select(session, selectAllSql());
    std::vector<PersonRecord> persons;
    persons.reserve(std::size_t(count.integer(0).value_or(0)));
    while (select.step()) {
        PersonRecord& person = persons.emplace_back();
        person.id = select.integer(0);
        for (std::size_t c = 0; c < kTextColumnCount; ++c)
            select.readText(int(c) + 1, person.texts[c]);
    }
    return persons;
}

// With the write-ahead log, a change being written never keeps another process from
// reading the persons, so the program starts and tavelin-store lists while another
// process imports. It is sound for this file: every process using it runs on this
// machine (the log's index is shared memory, which a network folder cannot share),
// a commit is atomic and durable once the log is synced (see makeDurable); a crash
// leaves the log, which the next opener replays; the last one to close folds it back
// into the file and removes it. SQLite gives the log the file's own mode. The mode is
// kept in the file, so every program that opens it uses the log too. While another
// program is reading the file its mode cannot change: it is left as it is and the
// change goes on. Returns whether the log is in use.
bool PersonStore::useWriteAheadLog() {
    {
        const Session session{connection_, file_, "storing"};
        Statement mode(session, "PRAGMA journal_mode");
        if (mode.step() && mode.text(0) == "wal") return true;
    }  // the query's read ends here: the mode cannot change during one
    sqlite3_exec(connection_, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    const Session session{connection_, file_, "storing"};
    Statement mode(session, "PRAGMA journal_mode");
    return mode.step() && mode.text(0) == "wal";
}

template <typename Change>
void PersonStore::inTransaction(std::string_view action, Change&& change) {
    const Session session{connection_, file_, action};
    if (isReadOnly()) session.fail(SQLITE_READONLY);
    const bool logged = useWriteAheadLog();
    if (logged != commitLeftUnsynced_) {
        // Without the log a commit syncs itself: a rollback journal needs it.
        session.execute(logged ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL");
        commitLeftUnsynced_ = logged;
    }
    // IMMEDIATE takes the write lock at once, so a busy file is waited for before any work.
    session.execute("BEGIN IMMEDIATE");
    try {
        change(session);
        session.execute("COMMIT");
    } catch (...) {
        if (sqlite3_get_autocommit(connection_) == 0)
            sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    if (logged) makeDurable(session);
}

std::int64_t PersonStore::insert(const PersonRecord& person, ColumnSet columns) {
    std::int64_t id = 0;
    inTransaction("storing the person", [&](const Session& session) {
        id = insertRow(session, idIsRowId_, person, writableColumns(columns));
    });
    return id;
}

void PersonStore::update(const PersonRecord& stored, const PersonRecord& changed,
                         ColumnSet columns) {
    columns = writableColumns(columns);
    if (columns.none()) return;
    inTransaction("storing the person", [&](const Session& session) {
        std::string assignments;
        int parameter = 1;
        for (std::size_t c = 0; c < kTextColumnCount; ++c) {
            if (!columns[c]) continue;
            assignments += (assignments.empty() ? "" : ", ") + quoted(kTextColumns[c]) + " = ?" +
                           std::to_string(parameter++);
        }
        const int firstMatching = parameter;
        Statement statement(session, "UPDATE " + quoted(kPersonTable) + " SET " + assignments +
                                         " WHERE " + matchingSql(columns, parameter));
        parameter = 1;
        for (std::size_t c = 0; c < kTextColumnCount; ++c) {
            if (columns[c]) statement.bind(parameter++, changed.texts[c]);
        }
        bindMatching(statement, stored, columns, firstMatching);
        statement.step();
        if (sqlite3_changes(connection_) != 1) throw StoreError(std::string(kConflictMessage));
    });
}

void PersonStore::remove(const PersonRecord& stored) {
    inTransaction("deleting the person", [&](const Session& session) {
        int parameter = 1;
        const ColumnSet everyColumn = ColumnSet().set();
        Statement statement(session, "DELETE FROM " + quoted(kPersonTable) + " WHERE " +
                                         matchingSql(everyColumn, parameter));
        bindMatching(statement, stored, everyColumn, 1);
        statement.step();
        if (sqlite3_changes(connection_) != 1) throw StoreError(std::string(kConflictMessage));
    });
}

std::size_t PersonStore::importPersons(const std::function<bool(PersonRecord&)>& next) {
    std::size_t count = 0;
    inTransaction("importing the persons", [&](const Session& session) {
        PersonRecord person;
        while (next(person)) {
            insertRow(session, idIsRowId_, person, ColumnSet().set());
            ++count;
        }
    });
    return count;
}

void PersonStore::importPersons(const std::vector<PersonRecord>& persons) {
    auto at = persons.begin();
    importPersons([&](PersonRecord& person) {
        if (at == persons.end()) return false;
        person = *at++;
        return true;
    });
}

MeasurementValues measurementValues(const PersonRecord& person) {
    MeasurementValues values;
    for (const MeasurementRow& row : measurementRows) {
        if (const FieldText& text = person.texts[measurementColumn(row)])
            values.set(row.letter, *text);
    }
    return values;
}

std::optional<std::map<char, std::string>> findPerson(const fs::path& file, std::string_view name) {
    const PersonStore store = PersonStore::open(file);
    for (const PersonRecord& person : store.readAll()) {
        if (person.texts[kNameColumn] != name) continue;
        std::map<char, std::string> texts;
        for (const MeasurementRow& row : measurementRows) {
            texts[row.letter] = person.texts[measurementColumn(row)].value_or("");
        }
        return texts;
    }
    return std::nullopt;
}

}  // namespace tavelin
