#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "PersonStore.h"

struct sqlite3;

namespace tavelin::testing {

// A connection of its own, for preparing files and checking them behind the store's back.
class RawDatabase {
public:
    explicit RawDatabase(const QString& file);
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;
    ~RawDatabase();

    void execute(const QString& sql);
    // The first column of every row the query gives; a null reads as "<null>".
    QStringList column(const QString& sql);
    QString value(const QString& sql);

private:
    sqlite3* connection_ = nullptr;
};

QByteArray fileBytes(const QString& file);

// One value per stored person, in the order they were added: `expression` over
// the columns of Spisok, e.g. "E" or "Name || ':' || E".
QStringList storedColumn(const QString& file, const QString& expression);

// A person with a name and some measurements (letter, text); every other column null.
PersonRecord person(const QString& name,
                    std::initializer_list<std::pair<char, QString>> measurements = {});

// A person whose measurements fill the shirt sheet TShens2 (its Label11 is 105).
PersonRecord shirtPerson(const QString& name);

// Makes `file` with the store's own table and adds the persons, W included.
void makeStore(const QString& file, const std::vector<PersonRecord>& persons = {});

}  // namespace tavelin::testing
