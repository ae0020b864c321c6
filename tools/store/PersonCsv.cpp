/*
 * Turns person records into CSV text and reads them back. PersonCsvReader first runs the whole
 * input through detectFormat, which settles encoding and separator and rewinds; Records then cuts
 * the same stream buffer into records, and the constructor maps the header's positions to text
 * columns. Each call to next pulls records until one fits the header, collecting the complaints
 * about bad ones, and throws them together once the input ends. Because rows are handed out before
 * that, a caller learns of a bad row only after receiving the good ones. The input stream must
 * outlive the reader, as its buffer is used by reference.
 */
#include "PersonCsv.h"

#include <QString>
#include <QStringDecoder>
#include <array>
#include <optional>
#include <sstream>

namespace tavelin {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
using Traits = std::char_traits<char>;

// Doubles each quote inside the text, so a"b becomes "a""b". Separators and line breaks need no
// other escape once the value stands in quotes.
void appendQuoted(std::string& csv, const std::string& text) {
    csv += '"';
    for (char c : text) {
        if (c == '"') csv += '"';
        csv += c;
    }
    csv += '"';
}

enum class Encoding { Utf8, Utf8WithByteOrderMark, Windows1251 };

// Checks UTF-8 one byte at a time: overlong forms, surrogates and code points past
// U+10FFFF are not UTF-8.
class Utf8Check {
public:
    // Feeds the next byte and returns false as soon as it cannot belong to UTF-8. A lead byte sets
    // how many continuation bytes must follow and the range allowed for the first of them. After a
    // false the state means nothing, so the caller must stop asking.
    bool take(unsigned char byte) {
        if (needed_ == 0) {
            if (byte < 0x80) return true;
            // The usual continuation range, narrowed below for four lead bytes. E0 80 fails
            // because E0 asks for at least A0 (overlong), ED A0 fails because ED allows at most 9F
            // (surrogate), and F4 90 fails because F4 allows at most 8F (past U+10FFFF).
            low_ = 0x80;
            high_ = 0xBF;
            if (byte >= 0xC2 && byte <= 0xDF) {
                needed_ = 1;
            } else if (byte >= 0xE0 && byte <= 0xEF) {
                needed_ = 2;
                if (byte == 0xE0) low_ = 0xA0;
                if (byte == 0xED) high_ = 0x9F;
            } else if (byte >= 0xF0 && byte <= 0xF4) {
                needed_ = 3;
                if (byte == 0xF0) low_ = 0x90;
                if (byte == 0xF4) high_ = 0x8F;
            } else {
                return false;
            }
            return true;
        }
        if (byte < low_ || byte > high_) return false;
        --needed_;
        // Only the first continuation byte can have a narrowed range; the later ones go back to 80
        // to BF.
        low_ = 0x80;
        high_ = 0xBF;
        return true;
    }
    // False when the text stops in the middle of a character, which take alone cannot report.
    bool complete() const { return needed_ == 0; }

private:
    int needed_ = 0;
    unsigned char low_ = 0x80, high_ = 0xBF;
};

struct Format {
    Encoding encoding = Encoding::Utf8;
    char separator = ',';
};

// One pass over the whole input: UTF-8 if every byte is, else Windows-1251; the
// separator is the one the header row (outside quotes) has more of.
Format detectFormat(std::istream& input) {
    std::streambuf& bytes = *input.rdbuf();
    Format format;
    Utf8Check check;
    bool utf8 = true;
    std::size_t at = 0, markMatched = 0;
    int line = 1, firstBadLine = 0;
    bool inHeader = true, quoted = false;
    std::size_t commas = 0, semicolons = 0;
    for (int c = bytes.sbumpc(); c != Traits::eof(); c = bytes.sbumpc(), ++at) {
        const auto byte = static_cast<unsigned char>(c);
        // Counts only an unbroken match from the first byte on: after one mismatch markMatched
        // stays behind at and can never equal it again.
        if (markMatched == at && at < kByteOrderMark.size() &&
            byte == static_cast<unsigned char>(kByteOrderMark[at])) {
            ++markMatched;
        }
        if (utf8 && !check.take(byte)) {
            utf8 = false;
            // Taken before line is advanced, so a line feed that cuts a character short is
            // reported on the line it ends.
            firstBadLine = line;
        }
        line += byte == '\n';
        if (inHeader) {
            // A doubled quote flips this twice and so changes nothing, which keeps separators
            // inside quoted names out of the count. Counting stops at the first line break outside
            // quotes.
            if (byte == '"') quoted = !quoted;
            if (!quoted) {
                commas += byte == ',';
                semicolons += byte == ';';
                inHeader = byte != '\n' && byte != '\r';
            }
        }
    }
    if (utf8 && !check.complete()) {
        utf8 = false;
        firstBadLine = line;
    }
    const bool marked = markMatched == kByteOrderMark.size();
    if (!utf8 && marked) {
        // A text with the mark claims to be UTF-8, so a bad byte is reported as damage instead of
        // being read as Windows-1251.
        throw CsvError("line " + std::to_string(firstBadLine) +
                       ": the text is not UTF-8, although it begins with UTF-8's byte order mark");
    }
    format.encoding = !utf8    ? Encoding::Windows1251
                      : marked ? Encoding::Utf8WithByteOrderMark
                               : Encoding::Utf8;
    // A tie keeps the comma, also for a header of one column, where both counts are 0.
    if (semicolons > commas) format.separator = ';';
    input.clear();
    input.seekg(0);
    // Seeking fails on input such as a pipe, which can be read only once.
    if (!input) throw CsvError("line 1: the file cannot be read a second time; save it to a file");
    if (format.encoding == Encoding::Utf8WithByteOrderMark)
        input.seekg(std::streamoff(kByteOrderMark.size()));
    return format;
}

std::string describe(const Format& format) {
    const char* encoding = format.encoding == Encoding::Utf8 ? "UTF-8 text"
                           : format.encoding == Encoding::Utf8WithByteOrderMark
                               ? "UTF-8 text with a byte order mark"
                               : "Windows-1251 text (not UTF-8)";
    return std::string(encoding) + ", values separated by " +
           (format.separator == ';' ? "semicolons" : "commas");
}

// The quoted flag has to survive parsing, since it alone tells an empty text ("") from no value at
// all.
struct CsvValue {
    std::string text;
    bool quoted = false;
};

struct CsvRecord {
    int line = 0;  // where the record starts
    std::vector<CsvValue> values;
    std::string problem;
};

// A blank, as office suites and hand-typed headers leave around a name.
bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// The Cyrillic letters that look like the Latin letters of the columns.
constexpr std::array<std::pair<char16_t, char>, 20> kLookAlikes{{
    {u'А', 'A'}, {u'В', 'B'}, {u'С', 'C'}, {u'Е', 'E'}, {u'К', 'K'}, {u'М', 'M'}, {u'О', 'O'},
    {u'Р', 'P'}, {u'Т', 'T'}, {u'Х', 'X'}, {u'а', 'a'}, {u'в', 'b'}, {u'с', 'c'}, {u'е', 'e'},
    {u'к', 'k'}, {u'м', 'm'}, {u'о', 'o'}, {u'р', 'p'}, {u'т', 't'}, {u'х', 'x'},
}};

// Works letter by letter and keeps letters that are not in the table, so a name can come out
// mixed: «Имя» becomes «Иmя».
QString withLatinLookAlikes(const QString& name) {
    QString latin = name;
    for (QChar& c : latin) {
        for (const auto& [cyrillic, letter] : kLookAlikes) {
            if (c == QChar(cyrillic)) c = QLatin1Char(letter);
        }
    }
    return latin;
}

// A header name as a message shows it, on one line.
std::string shown(std::string_view name) {
    std::string text;
    for (const char c : name) {
        if (c == '\n') {
            text += "\\n";
        } else if (c == '\r') {
            text += "\\r";
        } else if (c == '\t') {
            text += "\\t";
        } else {
            // The cast matters where char is signed: without it the bytes of UTF-8 letters would
            // be negative and turn into question marks.
            text += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
        }
    }
    return text;
}

}  // namespace

// Splits the input into records; quoted values may hold separators, quotes and
// line breaks. Values come out as UTF-8.
class PersonCsvReader::Records {
public:
    Records(std::istream& input, const Format& format)
        : bytes_(*input.rdbuf()), format_(format), windows1251_("Windows-1251") {
        if (format.encoding == Encoding::Windows1251 && !windows1251_.isValid())
            throw CsvError("line 1: the file is not UTF-8 text, and Windows-1251 cannot be read");
    }

    // Moves to the next record, skipping empty lines; false at the end of input. A line holding
    // only "" counts as a record, because its one value is quoted.
    bool next(CsvRecord& record) {
        while (peek() != Traits::eof()) {
            record = {line_, {}, {}};
            readRecord(record);
            const bool blankLine = record.values.size() == 1 && !record.values[0].quoted &&
                                   record.values[0].text.empty();
            if (!blankLine) return true;
        }
        return false;
    }

private:
    int peek() { return bytes_.sgetc(); }
    char take() { return Traits::to_char_type(bytes_.sbumpc()); }

    // Reads one record byte by byte and consumes its line break. Splitting on raw bytes works in
    // both encodings, since quote, separators and line breaks are ASCII and never part of another
    // character. Faults go into record.problem instead of being thrown, so that reading can go on
    // with the next record.
    void readRecord(CsvRecord& record) {
        const char separator = format_.separator;
        for (;;) {
            CsvValue value;
            if (peek() == '"') {
                value.quoted = true;
                take();
                bool closed = false;
                while (peek() != Traits::eof()) {
                    const char c = take();
                    if (c == '"') {
                        // Of two quotes in a row one is kept and the value goes on: "a""b" gives
                        // a"b. A single quote closes the value.
                        if (peek() == '"') {
                            value.text += take();
                            continue;
                        }
                        closed = true;
                        break;
                    }
                    if (c == '\n') ++line_;
                    value.text += c;
                }
                // By now the open value has swallowed the rest of the input, so this is also the
                // last record.
                if (!closed) record.problem = "a quoted value is not closed";
            }
            while (peek() != Traits::eof() && peek() != separator && peek() != '\n' &&
                   peek() != '\r') {
                if (value.quoted && record.problem.empty())
                    record.problem = "text after a closing quote";
                value.text += take();
            }
            if (format_.encoding == Encoding::Windows1251)
                value.text = QString(windows1251_.decode(value.text)).toStdString();
            record.values.push_back(std::move(value));
            if (peek() == separator) {
                // The loop runs again even if nothing follows, so that "a," gives two values, the
                // second one empty.
                take();
                continue;
            }
            // Takes CR LF as one line break, and CR or LF alone as one as well.
            if (peek() == '\r') take();
            if (peek() == '\n') take();
            ++line_;
            return;
        }
    }

    std::streambuf& bytes_;
    Format format_;
    QStringDecoder windows1251_;
    int line_ = 1;
};

std::string counted(std::size_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + ' ' + std::string(count == 1 ? one : many);
}

// Writes a value that is present in quotes even when it is empty, and nothing for an absent one,
// which is the difference PersonCsvReader::next looks at when reading back.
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

// Accepts or refuses the header. Unknown columns are gathered so that one message names them all,
// while a column given twice stops at once.
PersonCsvReader::PersonCsvReader(std::istream& input) {
    const Format format = detectFormat(input);
    records_ = std::make_unique<Records>(input, format);
    notes_.push_back(describe(format));

    CsvRecord header;
    if (!records_->next(header)) throw CsvError("line 1: the header row is missing");
    if (!header.problem.empty())
        throw CsvError("line " + std::to_string(header.line) + ": " + header.problem);

    std::vector<bool> seen(kTextColumnCount, false);
    std::string unknown;
    for (std::size_t position = 1; position <= header.values.size(); ++position) {
        const std::string& given = header.values[position - 1].text;
        QString name = QString::fromStdString(given);
        while (!name.isEmpty() && isBlank(name.front())) name.remove(0, 1);
        while (!name.isEmpty() && isBlank(name.back())) name.chop(1);
        std::optional<std::size_t> column = findTextColumn(name.toStdString());
        const QString latin = withLatinLookAlikes(name);
        // Look-alikes are tried only when the name as given matches no column. A header with both
        // Latin A and Cyrillic А therefore gives the same column twice and is refused below.
        if (!column && latin != name) {
            column = findTextColumn(latin.toStdString());
            if (column) {
                notes_.push_back("the column «" + shown(name.toStdString()) + "» in position " +
                                 std::to_string(position) + " has Cyrillic letters; read as " +
                                 std::string(textColumnName(*column)));
            }
        }
        if (column) {
            if (seen[*column]) {
                throw CsvError("line " + std::to_string(header.line) + ": the column " +
                               shown(given) + " appears twice");
            }
            seen[*column] = true;
        } else if (name.compare(QLatin1String(kIdColumn.data(), qsizetype(kIdColumn.size())),
                                Qt::CaseInsensitive) != 0) {
            unknown += (unknown.empty() ? "" : "\n") +
                       ("line " + std::to_string(header.line) + ": unknown column «" +
                        shown(given) + "» in position " + std::to_string(position));
        }
        // An ID column is stored as no column, so that indexes into columnOf_ stay in step with
        // the values of a row. For ID,Name the first entry is empty and the second is the name
        // column.
        columnOf_.push_back(column);
    }
    if (!unknown.empty()) throw CsvError(unknown);
    if (!seen[kNameColumn]) throw CsvError("line 1: the header has no column Name");
}

// Defined here because unique_ptr needs the complete Records type to delete it, and the header
// only declares that class.
PersonCsvReader::~PersonCsvReader() = default;

bool PersonCsvReader::next(PersonRecord& person) {
    CsvRecord record;
    while (records_->next(record)) {
        // With three columns in the header, the row 1,2 gives "2 values where the header has 3". A
        // problem found while parsing takes precedence over the count.
        if (record.problem.empty() && record.values.size() != columnOf_.size()) {
            record.problem = counted(record.values.size(), "value", "values") +
                             " where the header has " + std::to_string(columnOf_.size());
        }
        if (!record.problem.empty()) {
            problems_ += (problems_.empty() ? "" : "\n") +
                         ("line " + std::to_string(record.line) + ": " + record.problem);
            continue;
        }
        // Clears what the caller's record still holds, so no value of an earlier person shows up
        // in a column this row leaves empty.
        person = {};
        for (std::size_t v = 0; v < record.values.size(); ++v) {
            CsvValue& value = record.values[v];
            if (columnOf_[v] && (value.quoted || !value.text.empty()))
                person.texts[*columnOf_[v]] = std::move(value.text);
        }
        return true;
    }
    // problems_ is kept, so a further call after the end throws the same message again.
    if (!problems_.empty()) throw CsvError(problems_);
    return false;
}

std::vector<PersonRecord> personsFromCsv(std::string_view csv) {
    std::istringstream input{std::string(csv)};
    PersonCsvReader reader(input);
    std::vector<PersonRecord> persons;
    // Can be reused after being moved from, since next resets it before filling it.
    PersonRecord person;
    while (reader.next(person)) persons.push_back(std::move(person));
    return persons;
}

}  // namespace tavelin
