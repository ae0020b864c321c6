#include <QtTest>

#include "PersonCsv.h"

using namespace tavelin;

namespace {

std::size_t column(char letter) { return measurementColumn(*findMeasurementRow(letter)); }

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
        QTest::newRow("empty text") << "";
        QTest::newRow("fifty characters") << QString(50, QChar(u'ё'));
        QTest::newRow("beyond the basic plane") << "🛡️ щит";
    }

    void exportedPersonsImportUnchanged() {
        QFETCH(QString, text);
        PersonRecord person;
        person.texts[kNameColumn] = text.toStdString();
        person.texts[column('E')] = text.toStdString();
        person.texts[kReservedColumn] = text.toStdString();
        PersonRecord sparse;
        sparse.texts[column('Q')] = "9";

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
        QVERIFY(!persons[0].id && !persons[1].id);
    }

    void findsColumnsByNameInAnyOrder() {
        const std::string csv =
            "\"notes\",\"e\",\"NAME\"\r\n"
            "\"ignored\",\"80\",\"Пётр\"\r\n";
        const std::vector<PersonRecord> persons = personsFromCsv(csv);
        QCOMPARE(persons.size(), std::size_t(1));
        QCOMPARE(persons[0].texts[kNameColumn], FieldText("Пётр"));
        QCOMPARE(persons[0].texts[column('E')], FieldText("80"));
        QCOMPARE(persons[0].texts[column('A')], FieldText());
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
                                        << "line 3: 1 values where the header has 2";
        QTest::newRow("51 characters")
            << "Name,E\n\"" + QString(51, QChar(u'ж')).toUtf8() + "\",\"70\"\n"
            << "line 2: the value of Name is longer than 50 characters";
        QTest::newRow("not UTF-8") << QByteArray("Name,E\n\"\xC0\xFF\",\"70\"\n")
                                   << "line 2: the value of Name is not UTF-8 text";
        QTest::newRow("text after a quote")
            << QByteArray("Name\n\"Иван\"x\n") << "line 2: text after a closing quote";
        QTest::newRow("unclosed quote") << QByteArray("Name,E\n\"Пётр\",\"80\"\n\"Иван,70\n")
                                        << "line 3: a quoted value is not closed";
        QTest::newRow("line numbers after a quoted break")
            << QByteArray("Name,E\n\"two\nlines\",\"70\"\n\"Пётр\"\n\"Олег\",\"1\",\"2\"\n")
            << "line 4: 1 values where the header has 2\nline 5: 3 values where the header has 2";
    }

    void refusesBadCsvNamingEveryBadLine() {
        QFETCH(QByteArray, csv);
        QFETCH(QString, message);
        QCOMPARE(csvMessage(csv.toStdString()), message);
    }
};

QTEST_APPLESS_MAIN(PersonCsvTest)
#include "PersonCsvTest.moc"
