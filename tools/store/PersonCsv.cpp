#include "PersonCsv.h"

#include <QString>
#include <optional>

namespace tavelin {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void appendQuoted(std::string& csv, const std::string& text) {
    csv += '"';
    for (char c : text) {
        if (c == '"') csv += '"';
        csv += c;
    }
    csv += '"';
}

struct CsvValue {
    std::string text;
    bool quoted = false;
};

struct CsvRecord {
    int line = 0;  // where the record starts
    std::vector<CsvValue> values;
    std::string problem;
};

// Splits CSV into records; quoted values may hold commas, quotes and line breaks.
std::vector<CsvRecord> readRecords(std::string_view csv) {
    if (csv.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        csv.remove_prefix(kByteOrderMark.size());
    std::vector<CsvRecord> records;
    std::size_t at = 0;
    int line = 1;
    while (at < csv.size()) {
        CsvRecord record{line, {}, {}};
        bool recordEnded = false;
        while (!recordEnded) {
            CsvValue value;
            if (at < csv.size() && csv[at] == '"') {
                value.quoted = true;
                ++at;
                bool closed = false;
                while (at < csv.size()) {
                    const char c = csv[at++];
                    if (c == '"') {
                        if (at < csv.size() && csv[at] == '"') {
                            value.text += '"';
                            ++at;
                            continue;
                        }
                        closed = true;
                        break;
                    }
                    if (c == '\n') ++line;
                    value.text += c;
                }
                if (!closed) record.problem = "a quoted value is not closed";
            }
            while (at < csv.size() && csv[at] != ',' && csv[at] != '\n' && csv[at] != '\r') {
                if (value.quoted && record.problem.empty())
                    record.problem = "text after a closing quote";
                value.text += csv[at++];
            }
            record.values.push_back(std::move(value));
            if (at < csv.size() && csv[at] == ',') {
                ++at;
                continue;
            }
            if (at < csv.size() && csv[at] == '\r') ++at;
            if (at < csv.size() && csv[at] == '\n') ++at;
            ++line;
            recordEnded = true;
        }
        const bool blankLine =
            record.values.size() == 1 && !record.values[0].quoted && record.values[0].text.empty();
        if (!blankLine) records.push_back(std::move(record));
    }
    return records;
}

bool isValidUtf8(const std::string& text) {
    return QString::fromUtf8(text).toUtf8() == QByteArray::fromStdString(text);
}

// Length as the boxes count it, in UTF-16 units.
std::size_t displayedLength(const std::string& text) {
    return std::size_t(QString::fromUtf8(text).size());
}

}  // namespace

std::string personsToCsv(const std::vector<PersonRecord>& persons) {
    std::string csv;
    for (std::size_t c = 0; c < kTextColumnCount; ++c) {
        if (c > 0) csv += ',';
        csv += textColumnName(c);
    }
    csv += '\n';
    for (const PersonRecord& person : persons) {
        for (std::size_t c = 0; c < kTextColumnCount; ++c) {
            if (c > 0) csv += ',';
            if (person.texts[c]) appendQuoted(csv, *person.texts[c]);
        }
        csv += '\n';
    }
    return csv;
}

std::vector<PersonRecord> personsFromCsv(std::string_view csv) {
    std::vector<CsvRecord> records = readRecords(csv);
    if (records.empty()) throw CsvError("line 1: the header row is missing");
    const CsvRecord& header = records.front();
    if (!header.problem.empty()) throw CsvError("line 1: " + header.problem);

    std::vector<std::optional<std::size_t>> columnOf;  // by position in the file
    std::vector<bool> seen(kTextColumnCount, false);
    for (const CsvValue& name : header.values) {
        std::optional<std::size_t> column = findTextColumn(name.text);
        if (column) {
            if (seen[*column]) throw CsvError("line 1: the column " + name.text + " appears twice");
            seen[*column] = true;
        }
        columnOf.push_back(column);
    }
    if (!seen[kNameColumn]) throw CsvError("line 1: the header has no column Name");

    std::vector<PersonRecord> persons;
    std::string problems;
    for (std::size_t r = 1; r < records.size(); ++r) {
        CsvRecord& record = records[r];
        if (record.problem.empty() && record.values.size() != columnOf.size()) {
            record.problem = std::to_string(record.values.size()) +
                             " values where the header has " + std::to_string(columnOf.size());
        }
        PersonRecord person;
        for (std::size_t v = 0; v < record.values.size() && record.problem.empty(); ++v) {
            if (!columnOf[v]) continue;
            CsvValue& value = record.values[v];
            const std::string_view name = textColumnName(*columnOf[v]);
            if (!isValidUtf8(value.text)) {
                record.problem = "the value of " + std::string(name) + " is not UTF-8 text";
            } else if (displayedLength(value.text) > kTextFieldSize) {
                record.problem = "the value of " + std::string(name) + " is longer than " +
                                 std::to_string(kTextFieldSize) + " characters";
            } else if (value.quoted || !value.text.empty()) {
                person.texts[*columnOf[v]] = std::move(value.text);
            }
        }
        if (!record.problem.empty()) {
            problems += (problems.empty() ? "" : "\n") +
                        ("line " + std::to_string(record.line) + ": " + record.problem);
        }
        persons.push_back(std::move(person));
    }
    if (!problems.empty()) throw CsvError(problems);
    return persons;
}

}  // namespace tavelin
