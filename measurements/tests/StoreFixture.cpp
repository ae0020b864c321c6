/*
 * Builds database files for tests and reads them back through plain SQLite. Persons are put
 * together in memory, written by `makeStore` through `PersonStore`, and can then be read by
 * `storedColumn` or `RawDatabase`, which run SQL on their own connection. Failures are thrown as
 * exceptions, so a broken fixture ends the test instead of giving it wrong data.
 */
#include "StoreFixture.h"

#include <sqlite3.h>

#include <QFile>
#include <stdexcept>

namespace tavelin::testing {

RawDatabase::RawDatabase(const QString& file) {
    if (sqlite3_open(file.toUtf8().constData(), &connection_) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(connection_));
    }
}

RawDatabase::~RawDatabase() { sqlite3_close(connection_); }

void RawDatabase::execute(const QString& sql) {
    char* message = nullptr;
    if (sqlite3_exec(connection_, sql.toUtf8().constData(), nullptr, nullptr, &message) !=
        SQLITE_OK) {
        // Copied before the free below, as the exception needs the text after SQLite's buffer is
        // gone.
        const std::string text = message;
        sqlite3_free(message);
        throw std::runtime_error(text);
    }
}

QStringList RawDatabase::column(const QString& sql) {
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(connection_, text.constData(), int(text.size()), &statement, nullptr) !=
        SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(connection_));
    }
    QStringList values;
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        values << (sqlite3_column_type(statement, 0) == SQLITE_NULL
                       ? QStringLiteral("<null>")
                       : QString::fromUtf8(
                             reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))));
    }
    // Finalized before the check, so the statement is released whether the rows ended normally or
    // a step failed.
    sqlite3_finalize(statement);
    if (code != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(connection_));
    return values;
}

// A query without rows gives a null string, while a stored null gives "<null>", so a test can tell
// them apart.
QString RawDatabase::value(const QString& sql) {
    const QStringList values = column(sql);
    return values.isEmpty() ? QString() : values.first();
}

QStringList storedColumn(const QString& file, const QString& expression) {
    // The expression is pasted in as SQL, not bound as a value, which lets it combine columns. The
    // temporary connection closes once the list is built.
    return RawDatabase(file).column(
        QStringLiteral("SELECT %1 FROM Spisok ORDER BY ID").arg(expression));
}

QByteArray fileBytes(const QString& file) {
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + file.toStdString());
    return input.readAll();
}

PersonRecord person(const QString& name,
                    std::initializer_list<std::pair<char, QString>> measurements) {
    PersonRecord record;
    record.texts[kNameColumn] = name.toStdString();
    for (const auto& [letter, text] : measurements) {
        const MeasurementRow* row = findMeasurementRow(letter);
        if (row == nullptr) throw std::invalid_argument("no measurement " + std::string(1, letter));
        // A letter given twice keeps its last text.
        record.texts[measurementColumn(*row)] = text.toStdString();
    }
    return record;
}

PersonRecord shirtPerson(const QString& name) {
    return person(name, {{'M', "56"},
                         {'E', "70"},
                         {'J', "60"},
                         {'K', "18"},
                         {'L', "44"},
                         {'P', "17"},
                         {'U', "30"},
                         {'F', "50"},
                         {'T', "45"}});
}

void makeStore(const QString& file, const std::vector<PersonRecord>& persons) {
    // Done even without persons, so an empty list still leaves a file with its table.
    PersonStore::create(file.toStdString());
    if (!persons.empty()) PersonStore::open(file.toStdString()).importPersons(persons);
}

}  // namespace tavelin::testing
