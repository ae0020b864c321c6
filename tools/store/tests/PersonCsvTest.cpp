/*
 * Checks how person lists turn into CSV and back; the CSV lies in strings in memory, so neither a
 * file nor a store is needed. Qt Test calls a function ending in _data first, then runs its
 * partner once for each row added there. Good input goes through personsFromCsv or, where the
 * reader's notes matter, through PersonCsvReader; bad input goes through csvMessage, which turns a
 * CsvError into text. Notes and errors are compared word for word, so a change of their wording
 * must be made here too.
 */
#include <QtTest>
#include <sstream>

#include "PersonCsv.h"

using namespace tavelin;

namespace {

// The row found is dereferenced without a check, so the letter must be one that has a measurement
// row.
std::size_t column(char letter) { return measurementColumn(*findMeasurementRow(letter)); }

// Gives back the text of the CsvError, or a null QString when the CSV is accepted. A null string
// equals none of the expected messages, so bad input that is accepted fails the comparison. Other
// exceptions are not caught here.
QString csvMessage(std::string_view csv) {
    try {
        personsFromCsv(csv);
    } catch (const CsvError& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

}  // namespace

class PersonCsvTest : public QObject {
    Q_OBJECT

private slots:
    // Every text a box takes comes back as it went out, and no value stays no value.
    void exportedPersonsImportUnchanged_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "Иван";
        QTest::newRow("comma") << "70,5";
        QTest::newRow("quotes") << "O'Brien \"Jr\"";
        QTest::newRow("SQL") << "x\"; DROP TABLE Spisok;--";
        QTest::newRow("line breaks") << "two\nlines\r\nand more";
        QTest::newRow("blanks kept") << "  70 ";
        // An empty text must come back as an empty string and not as no value, so the CSV has to
        // write the two differently.
        QTest::newRow("empty text") << "";
        QTest::newRow("fifty characters") << QString(50, QChar(u'ё'));
        QTest::newRow("longer than a box takes") << QString(10003, QChar(u'ж'));
        QTest::newRow("beyond the basic plane") << "🛡️ щит";
    }

    void exportedPersonsImportUnchanged() {
        QFETCH(QString, text);
        PersonRecord person;
        // The text goes into the first column, one in the middle and the last one, so it is tried
        // at a line's start, between separators and at its end.
        person.texts[kNameColumn] = text.toStdString();
        person.texts[column('E')] = text.toStdString();
        person.texts[kReservedColumn] = text.toStdString();
        PersonRecord sparse;
        // A std::string, not the bare literal, which g++ 12 wrongly warns about (-Wrestrict).
        sparse.texts[column('Q')] = std::string("9");

        const std::string csv = personsToCsv({person, sparse});
        QVERIFY(csv.starts_with("Name,A,B,C,D,E,F,J,K,L,M,N,O,T,P,U,R,X,Z,Q,W\n"));
        const std::vector<PersonRecord> back = personsFromCsv(csv);
        QCOMPARE(back.size(), std::size_t(2));
        QVERIFY(back[0] == person);
        QVERIFY(back[1] == sparse);
        QVERIFY(!back[1].texts[kNameColumn].has_value());
    }

    // What mdb-export writes from an old Access person list: its header, ID first,
    // every text quoted with quotes doubled, no value as nothing, a byte order mark.
    void importsMdbExportOutput() {
        // The mark stands right before ID, so a reader that kept it would meet an unknown first
        // name. In the first row three empty values after 48 pass over B, C and D, which puts 70
        // under E; four more put 56 under M.
        const std::string csv =
            "\xEF\xBB\xBFID,Name,A,B,C,D,E,F,J,K,L,M,N,O,T,P,U,R,X,Z,Q,W\n"
            "1,\"Иван\",\"48\",,,,\"70\",,,,,\"56\",,,,,,,,,,\"старое\"\n"
            "7,\"O\"\"Brien, \"\"Jr\"\"\",,,,,\"70,5\",,,,,,,,,,,,,,,\n";
        const std::vector<PersonRecord> persons = personsFromCsv(csv);
        QCOMPARE(persons.size(), std::size_t(2));
        QCOMPARE(persons[0].texts[kNameColumn], FieldText("Иван"));
        QCOMPARE(persons[0].texts[column('A')], FieldText("48"));
        QCOMPARE(persons[0].texts[column('M')], FieldText("56"));
        QCOMPARE(persons[0].texts[column('B')], FieldText());
        QCOMPARE(persons[0].texts[kReservedColumn], FieldText("старое"));
        QCOMPARE(persons[1].texts[kNameColumn], FieldText("O\"Brien, \"Jr\""));
        QCOMPARE(persons[1].texts[column('E')], FieldText("70,5"));
        // The numbers 1 and 7 are read past: an ID column is allowed, but a person read from CSV
        // carries no id.
        QVERIFY(!persons[0].id && !persons[1].id);
    }

    void findsColumnsByNameInAnyOrder() {
        // Names match whatever their case. The line ends are CR LF, and a CR left on a line would
        // end up in the name Пётр, the last value of its row.
        const std::string csv =
            "\"id\",\"e\",\"NAME\"\r\n"
            "\"12\",\"80\",\"Пётр\"\r\n";
        const std::vector<PersonRecord> persons = personsFromCsv(csv);
        QCOMPARE(persons.size(), std::size_t(1));
        QCOMPARE(persons[0].texts[kNameColumn], FieldText("Пётр"));
        QCOMPARE(persons[0].texts[column('E')], FieldText("80"));
        QCOMPARE(persons[0].texts[column('A')], FieldText());
    }

    // Header names as people type them: blanks around them, Cyrillic look-alikes of
    // the Latin column letters. Each look-alike is said.
    void readsHeaderNamesAsTyped_data() {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QStringList>("notes");  // after the one on the encoding
        QTest::newRow("blank after a comma") << QByteArray("Name, A, B ,C,E") << QStringList();
        // Blanks and tabs around a header name are dropped even inside quotes, while a quoted
        // value keeps its blanks, as the round trip shows.
        QTest::newRow("quoted with blanks")
            << QByteArray("\" Name\",\"A \",\"\tB\",C,E") << QStringList();
        QTest::newRow("Cyrillic А, В, Е")
            << QByteArray("Name,А,В,C,Е")
            << QStringList{"the column «А» in position 2 has Cyrillic letters; read as A",
                           "the column «В» in position 3 has Cyrillic letters; read as B",
                           "the column «Е» in position 5 has Cyrillic letters; read as E"};
        QTest::newRow("Cyrillic С and lower-case е, a blank too")
            << QByteArray("Name,A,B, С,е")
            << QStringList{"the column «С» in position 4 has Cyrillic letters; read as C",
                           "the column «е» in position 5 has Cyrillic letters; read as E"};
    }

    void readsHeaderNamesAsTyped() {
        QFETCH(QByteArray, header);
        QFETCH(QStringList, notes);
        std::istringstream input((header + "\n\"Иван\",\"1\",\"2\",\"3\",\"5\"\n").toStdString());
        PersonCsvReader reader(input);
        QStringList said;
        // The notes are there before the first call of next, so the header is read while the
        // reader is constructed.
        for (const std::string& note : reader.notes()) said << QString::fromStdString(note);
        QCOMPARE(said.mid(1), notes);
        PersonRecord person;
        QVERIFY(reader.next(person));
        QCOMPARE(person.texts[kNameColumn], FieldText("Иван"));
        QCOMPARE(person.texts[column('A')], FieldText("1"));
        QCOMPARE(person.texts[column('B')], FieldText("2"));
        QCOMPARE(person.texts[column('C')], FieldText("3"));
        QCOMPARE(person.texts[column('E')], FieldText("5"));
        QVERIFY(!reader.next(person));
    }

    // What office suites write in a Russian locale, and what the reader says it found.
    void readsEncodingsAndSeparators_data() {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("found");
        // The comma in the unquoted 70,5 must stay part of the value here, and the semicolon
        // inside the quotes must not split one.
        const QByteArray semicolons = QStringLiteral("Name;E;A\nИван;70,5;\"Ёж; «48»\"\n").toUtf8();
        QTest::newRow("UTF-8, semicolons")
            << semicolons << "UTF-8 text, values separated by semicolons";
        QTest::newRow("UTF-8 with a byte order mark, semicolons")
            << "\xEF\xBB\xBF" + semicolons
            << "UTF-8 text with a byte order mark, values separated by semicolons";
        // The byte C8 opens a two-byte sequence in UTF-8, but E2 cannot continue it, so these
        // bytes are not UTF-8. The literal is split before 48 because a hex escape takes all the
        // hex digits that follow it.
        QTest::newRow("Windows-1251, semicolons")
            << QByteArray(
                   "Name;E;A\n\xC8\xE2\xE0\xED;70,5;\"\xA8\xE6; \xAB"
                   "48\xBB\"\n")
            << "Windows-1251 text (not UTF-8), values separated by semicolons";
        QTest::newRow("Windows-1251, commas")
            << QByteArray(
                   "Name,E,A\n\xC8\xE2\xE0\xED,\"70,5\",\"\xA8\xE6; \xAB"
                   "48\xBB\"\n")
            << "Windows-1251 text (not UTF-8), values separated by commas";
        QTest::newRow("UTF-8, commas, semicolons in values")
            << QStringLiteral("Name,E,A\nИван,\"70,5\",\"Ёж; «48»\"\n").toUtf8()
            << "UTF-8 text, values separated by commas";
    }

    void readsEncodingsAndSeparators() {
        QFETCH(QByteArray, csv);
        QFETCH(QString, found);
        std::istringstream input(csv.toStdString());
        PersonCsvReader reader(input);
        QCOMPARE(QString::fromStdString(reader.notes().at(0)), found);
        PersonRecord person;
        QVERIFY(reader.next(person));
        QCOMPARE(QString::fromStdString(*person.texts[kNameColumn]), QStringLiteral("Иван"));
        QCOMPARE(person.texts[column('E')], FieldText("70,5"));
        QCOMPARE(QString::fromStdString(*person.texts[column('A')]), QStringLiteral("Ёж; «48»"));
        QVERIFY(!reader.next(person));
    }

    void refusesBadCsvNamingEveryBadLine_data() {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("message");
        QTest::newRow("no header") << QByteArray() << "line 1: the header row is missing";
        QTest::newRow("no Name column")
            << QByteArray("A,E\n\"1\",\"2\"\n") << "line 1: the header has no column Name";
        QTest::newRow("column twice")
            << QByteArray("Name,E,e\n") << "line 1: the column e appears twice";
        QTest::newRow("too few values") << QByteArray("Name,E\n\"Иван\",\"70\"\n\"Пётр\"\n")
                                        << "line 3: 1 value where the header has 2";
        QTest::newRow("unknown column") << QByteArray("Name,A,Notes\n\"Иван\",\"1\",\"x\"\n")
                                        << "line 1: unknown column «Notes» in position 3";
        // Both unknown names are reported, one a line. The comma at the end makes a fourth, empty
        // name.
        QTest::newRow("Cyrillic letter of no column, an empty name")
            << QByteArray("Name,Д,A,\n")
            << "line 1: unknown column «Д» in position 2\n"
               "line 1: unknown column «» in position 4";
        QTest::newRow("a name with a line break, one line in the message")
            << QByteArray("Name,\"Notes\nand more\"\n")
            << "line 1: unknown column «Notes\\nand more» in position 2";
        // The Cyrillic А is read as A before the check for duplicates, so it clashes with the
        // Latin one.
        QTest::newRow("Cyrillic look-alike of a taken column")
            << QByteArray("Name,A,А\n") << "line 1: the column А appears twice";
        // The mark commits the text to UTF-8, so invalid bytes are refused here rather than read
        // as Windows-1251.
        QTest::newRow("byte order mark over text that is not UTF-8")
            << QByteArray("\xEF\xBB\xBFName,E\n\"Иван\",\"70\"\n\"\xC0\xFF\",\"70\"\n")
            << "line 3: the text is not UTF-8, although it begins with UTF-8's byte order mark";
        QTest::newRow("text after a quote")
            << QByteArray("Name\n\"Иван\"x\n") << "line 2: text after a closing quote";
        // The line named is the one on which the quote opens.
        QTest::newRow("unclosed quote") << QByteArray("Name,E\n\"Пётр\",\"80\"\n\"Иван,70\n")
                                        << "line 3: a quoted value is not closed";
        QTest::newRow("line numbers after a quoted break")
            << QByteArray("Name,E\n\"two\nlines\",\"70\"\n\"Пётр\"\n\"Олег\",\"1\",\"2\"\n")
            << "line 4: 1 value where the header has 2\nline 5: 3 values where the header has 2";
    }

    void refusesBadCsvNamingEveryBadLine() {
        QFETCH(QByteArray, csv);
        QFETCH(QString, message);
        QCOMPARE(csvMessage(csv.toStdString()), message);
    }
};

QTEST_APPLESS_MAIN(PersonCsvTest)
#include "PersonCsvTest.moc"
