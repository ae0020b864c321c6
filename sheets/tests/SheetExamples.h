/*
 * Pairs box texts with the label texts or error message a sheet must give for them, as constant
 * tables with small functions for lookup and editing. A test picks a sheet's sample by class name
 * with sampleOf and hands its boxes to the code that fills a person; for a failure case it first
 * empties a box with withEmptyBox. The failure rows hold no boxes of their own, so they depend on
 * the sample row of the same sheet. Row order carries meaning, since the first row found for a
 * sheet is its sample. The shared strings stand above the tables because the tables copy them
 * during initialisation.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Worked examples of the pattern sheets, shared by the test that presses the
// real windows and the test that runs tavelin-dims, so that both faces are
// held to the same texts. Numbers are written with a decimal comma.

namespace tavelin {

// Every pattern sheet, by window class, in the order of the main menu.
inline const QStringList sheetsInMenuOrder{
    "Tbre2",     "Tbre4",   "Tshtani", "TShens2",    "Trubah", "Tkamiz", "TSurco2",  "TMantia2",
    "TGarnash2", "Tcoat",   "TKotta2", "Tcap",       "TSteg2", "Tsteg3", "TAketon2", "TLeg2",
    "Tshose2",   "TArmed2", "Tchepes", "TStegVorot", "THud2",  "Thuds",  "Tvar2",
};

// A person's boxes and the texts the sheet shows for them, in evaluation order.
struct SheetExample {
    // Tells apart rows of the same sheet, as "ports" and "ports thigh 57" both belong to Tshtani.
    const char* name;
    // Matched exactly, case included, so the spellings TSteg2 and Tsteg3 must be kept as they are.
    QString sheet;  // window class name
    // A single space separates boxes and a value holds none, because withEmptyBox splits the
    // string at spaces. A fraction is typed with its comma, as in "M=56,5".
    QString boxes;  // "D=36 X=56 F=50"; boxes not named are empty
    // Kept as text because the exact wording counts: the camisa has "80-100", which is no number,
    // and the cap for M=56 has 56 / 3 as "18,6666666666667". Negative results stay negative: when
    // L drops from 44 to 20 in the mantle, 8 becomes -4. Evaluation order need not follow label
    // numbers; the mantle's first text belongs to Label7.
    QStringList texts;
};

// Shared by the chainse, shirt and camisa samples, so a new value here means working out the texts
// of all three again. The chainse variants spell out their own boxes and do not follow. Here J + K
// is 60 + 18 = 78, the chainse's sleeve; the variant with 60,5 + 18,25 gives 78,75, and its next
// text rises by twice 0,75, from 200 to 201,5.
inline const QString shirtPerson = QStringLiteral("M=56 E=70 J=60 K=18 L=44 P=17 U=30 F=50 T=45");
// Shared by eight samples, from the surcoat to the aketon. The variants with another M, L or U
// repeat the whole string, so a change here must be carried into them to keep them one box apart
// from their sample.
inline const QString outerGarmentPerson =
    QStringLiteral("A=48 E=80 F=50 J=30 K=15 L=44 M=56 O=25 P=16 T=45 U=30");
// Serves both hoods, whose texts differ in the third place alone: 24 for the laced one, 25 for the
// unlaced.
inline const QString hoodPerson = QStringLiteral("O=24 M=57 L=40");

// The first example of a sheet is its sample person.
inline const std::vector<SheetExample> sheetExamples{
    {"braies", "Tbre4", "D=36 X=56 F=50", {"39", "1,5", "3", "16,5", "65", "28", "108"}},
    {"ports", "Tshtani", "E=80 X=56 D=36 A=48 F=50", {"3", "20", "33", "20", "107", "28"}},
    {"ports thigh 57",
     "Tshtani",
     "E=80 X=57 D=36 A=48 F=50",
     {"3", "20", "33,5", "20", "107", "28"}},

    {"chainse",
     "TShens2",
     shirtPerson,
     {"18", "45", "12", "78", "200", "10,5", "13", "23", "8", "105"}},
    // The sleeve's text is read back from its label and added twice.
    {"chainse reads its sleeve back",
     "TShens2",
     "M=56 E=70 J=60,5 K=18,25 L=44 P=17 U=30 F=50 T=45",
     {"18", "45", "12", "78,75", "201,5", "10,5", "13", "23", "8", "105"}},
    {"chainse head girth 55",
     "TShens2",
     "M=55 E=70 J=60 K=18 L=44 P=17 U=30 F=50 T=45",
     {"18", "45", "12", "78", "200", "10,5", "13", "23", "8", "105"}},
    {"shirt",
     "Trubah",
     shirtPerson,
     {"18", "45", "20", "80", "8,5", "13", "23", "9", "99", "47", "52"}},
    {"camisa",
     "Tkamiz",
     shirtPerson,
     {"18", "19", "13", "3", "40", "80", "8", "80-100", "75", "20", "14"}},

    {"surcoat",
     "TSurco2",
     outerGarmentPerson,
     {"9", "30", "30", "30", "8", "51", "13", "22", "100", "3"}},
    {"garnache",
     "TMantia2",
     outerGarmentPerson,
     {"18", "60", "20", "35", "18", "13", "23", "8", "149", "40"}},
    {"mantle",
     "TGarnash2",
     outerGarmentPerson,
     {"9", "18", "9", "9", "8", "8", "114", "158", "27", "23", "132"}},
    {"mantle upper arm 34",
     "TGarnash2",
     "A=48 E=80 F=50 J=30 K=15 L=44 M=56 O=25 P=16 T=45 U=34",
     {"9", "18", "9", "9", "8", "8", "118", "158", "29", "25", "132"}},
    // The total top width is its own sum, not that of the parts along the top.
    {"mantle head 57",
     "TGarnash2",
     "A=48 E=80 F=50 J=30 K=15 L=44 M=57 O=25 P=16 T=45 U=30",
     {"9", "19", "9", "9", "7,75", "7,75", "115", "158", "27", "23", "132"}},
    {"mantle narrow shoulders",
     "TGarnash2",
     "A=48 E=80 F=50 J=30 K=15 L=20 M=56 O=25 P=16 T=45 U=30",
     {"9", "18", "9", "9", "-4", "-4", "66", "158", "27", "23", "60"}},
    {"cloak", "Tcoat", outerGarmentPerson, {"150", "18"}},
    {"cotte",
     "TKotta2",
     outerGarmentPerson,
     {"18", "55", "15", "45", "134", "13", "13", "23", "8", "119", "3"}},
    {"cotte head 57",
     "TKotta2",
     "A=48 E=80 F=50 J=30 K=15 L=44 M=57 O=25 P=16 T=45 U=30",
     {"19", "55", "15", "45", "135", "13", "13", "23", "8", "119", "3"}},
    {"cap", "Tcap", "M=57", {"19", "58", "12"}},
    {"cap crown as a fraction", "Tcap", "M=56", {"18,6666666666667", "57", "12"}},

    {"quilted coat", "TSteg2", outerGarmentPerson, {"18", "9", "25", "50", "105", "122",
                                                    "2",  "2", "13", "13", "27",  "54",
                                                    "9",  "8", "51", "14", "36",  "45",
                                                    "24", "4", "4",  "15", "56"}},
    {"quilted coat new model",
     "Tsteg3",
     outerGarmentPerson,
     {"18", "55", "13", "27", "54", "9", "4", "120", "12", "24", "56", "45", "24", "8", "10",
      "28"}},
    {"quilted coat new model head 57",
     "Tsteg3",
     "A=48 E=80 F=50 J=30 K=15 L=44 M=57 O=25 P=16 T=45 U=30",
     {"19", "55", "13", "27", "54", "9", "4", "120", "12", "24", "56", "45", "24", "8", "10",
      "28,5"}},
    {"aketon",
     "TAketon2",
     outerGarmentPerson,
     {"18", "9", "50", "4", "8", "27", "7", "6", "51", "54", "14"}},

    {"leg defences",
     "TLeg2",
     "A=48 B=24 D=36 F=50 X=56 Z=38",
     {"45", "41", "29", "93", "110", "48", "6", "12", "35", "4", "33", "20", "34", "31", "34", "10",
      "10"}},
    {"thigh pieces", "Tshose2", "D=36 F=50 X=56", {"42", "14", "66", "61", "10", "6"}},
    {"arming cap",
     "TArmed2",
     "M=57 O=24 R=15",
     {"63", "57", "21", "7", "6", "49", "1,5", "65,5", "3,5"}},
    {"coif", "Tchepes", "O=24 M=57 R=15", {"14", "17,5"}},
    {"collar", "TStegVorot", "M=57 L=40", {"9", "19", "19", "40", "11", "57", "10"}},
    {"collar head 56,5", "TStegVorot", "M=56,5 L=40", {"9", "18", "18", "40", "11", "56,5", "10"}},

    {"laced hood", "THud2", hoodPerson, {"30", "39", "24", "30", "15,75", "15,75"}},
    {"unlaced hood", "Thuds", hoodPerson, {"30", "39", "25", "30", "15,75", "15,75"}},
    {"laced hood head 56,5",
     "THud2",
     "O=24 M=56,5 L=40",
     {"30", "39", "23", "29", "15,875", "15,875"}},
    {"unlaced hood head 56,5",
     "Thuds",
     "O=24 M=56,5 L=40",
     {"30", "39", "24", "29", "15,875", "15,875"}},
    {"mittens",
     "Tvar2",
     "Q=9 N=19",
     {"15", "15", "11", "21", "11", "11", "11", "11", "11", "7", "14", "7,5", "3,5"}},
    {"mittens hand 18",
     "Tvar2",
     "Q=9 N=18",
     {"15", "15", "11", "20", "11", "11", "11", "11", "11", "6,66666666666667", "13,3333333333333",
      "7,5", "3,5"}},
};

// Expected where an empty box is needed as a number.
inline const QString doubleFailure =
    QStringLiteral("Could not convert variant of type (String) into type (Double)");
// Expected in three rows, all with M emptied: the collar and the two hoods. An empty M elsewhere,
// as in the arming cap and the coif, gives the number message instead.
inline const QString booleanFailure =
    QStringLiteral("Could not convert variant of type (String) into type (Boolean)");

// The sheet's sample person with one box emptied: the press sets the `changed`
// labels (the first ones in evaluation order) and stops with `message`.
struct FailureExample {
    // Needs a row in sheetExamples, which supplies the boxes to empty.
    QString sheet;
    // Must be a letter the sample fills in; for another letter withEmptyBox changes no box and the
    // case tests nothing.
    char emptyBox;
    // Empty when the press stops before any label is set. The names pair with the first texts of
    // the sample, so their order must match.
    QStringList changed;
    QString message;
};

// To trace a row, take TGarnash2 without U: six labels, Label7 to Label4, are set to the sample's
// first six texts, 9, 18, 9, 9, 8 and 8. The seventh text, 114, depends on U (it is 118 for U=34),
// so the press stops there.
inline const std::vector<FailureExample> failureExamples{
    {"Tbre4", 'D', {}, doubleFailure},
    {"Tbre4", 'X', {"Label1", "Label2", "Label3"}, doubleFailure},
    {"Tbre4", 'F', {"Label1", "Label2", "Label3", "Label4"}, doubleFailure},
    {"Tshtani", 'E', {"Label1"}, doubleFailure},
    {"Tshtani", 'X', {"Label1", "Label2"}, doubleFailure},
    {"Tshtani", 'D', {"Label1", "Label2", "Label3"}, doubleFailure},
    {"Tshtani", 'A', {"Label1", "Label2", "Label3", "Label4"}, doubleFailure},
    {"Tshtani", 'F', {"Label1", "Label2", "Label3", "Label4"}, doubleFailure},
    {"TSurco2", 'E', {"Label1"}, doubleFailure},
    {"TGarnash2", 'U', {"Label7", "Label1", "Label3", "Label2", "Label5", "Label4"}, doubleFailure},
    {"TSteg2", 'E', {"Label1", "Label9"}, doubleFailure},
    {"TAketon2", 'U', {"Label1", "Label9", "Label2", "Label3", "Label4"}, doubleFailure},
    {"TLeg2", 'A', {}, doubleFailure},
    {"TLeg2", 'D', {"Label1"}, doubleFailure},
    {"TLeg2", 'B', {"Label1", "Label2"}, doubleFailure},
    {"TLeg2", 'F', {"Label1", "Label2", "Label3"}, doubleFailure},
    {"TLeg2", 'Z', {"Label1", "Label2", "Label3", "Label4", "Label5"}, doubleFailure},
    {"TLeg2",
     'X',
     {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9",
      "Label10", "Label11"},
     doubleFailure},
    {"Tshose2", 'D', {}, doubleFailure},
    {"Tshose2", 'F', {"Label1", "Label2"}, doubleFailure},
    {"Tshose2", 'X', {"Label1", "Label2", "Label3"}, doubleFailure},
    {"TArmed2", 'M', {}, doubleFailure},
    {"TArmed2", 'O', {"Label1", "Label2"}, doubleFailure},
    {"TArmed2", 'R', {"Label1", "Label2", "Label3", "Label4", "Label5"}, doubleFailure},
    {"Tchepes", 'O', {}, doubleFailure},
    {"Tchepes", 'M', {"Label1"}, doubleFailure},
    {"Tchepes", 'R', {"Label1"}, doubleFailure},
    {"TStegVorot", 'M', {"Label1"}, booleanFailure},
    {"TStegVorot", 'L', {"Label1", "Label3", "Label2"}, doubleFailure},
    {"THud2", 'O', {}, doubleFailure},
    {"THud2", 'M', {"Label3", "Label4"}, booleanFailure},
    {"THud2", 'L', {"Label3", "Label4", "Label5", "Label6"}, doubleFailure},
    {"Thuds", 'O', {}, doubleFailure},
    {"Thuds", 'M', {"Label3", "Label4"}, booleanFailure},
    {"Thuds", 'L', {"Label3", "Label4", "Label5", "Label6"}, doubleFailure},
    {"Tvar2", 'Q', {}, doubleFailure},
    {"Tvar2", 'N', {"Label1", "Label2", "Label3"}, doubleFailure},
};

// The reference points into the table itself and stays valid while the program runs normally.
inline const SheetExample& sampleOf(const QString& sheet) {
    for (const SheetExample& example : sheetExamples) {
        // The first match wins, so a variant must stay below its sample: TShens2 has three rows
        // and "chainse" is the one returned.
        if (example.sheet == sheet) return example;
    }
    // Ends the program, which is why no return follows. Tbre2 is in the menu list but has no row,
    // so a caller must not ask for it.
    qFatal("no example for %s", qPrintable(sheet));
}

// The boxes with one letter's box emptied ("X=56" becomes "X=").
inline QString withEmptyBox(const QString& boxes, char letter) {
    QStringList emptied;
    // Skipping empty parts keeps a doubled space from yielding an empty box, on which at(0) below
    // would be out of range.
    for (const QString& box : boxes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Two characters are the letter and its equals sign, so "M=56,5" becomes "M=" whatever the
        // length of the value.
        emptied << (box.at(0) == QLatin1Char(letter) ? box.left(2) : box);
    }
    // The box stays in its place with no value: "D=36 X=56 F=50" without X gives "D=36 X= F=50".
    return emptied.join(QLatin1Char(' '));
}

// Gives names such as "Tbre4 without X". Sheet and letter are all that go in, so a pair should
// appear once in failureExamples for its name to be unique.
inline QString failureRowName(const FailureExample& failure) {
    return failure.sheet + QStringLiteral(" without ") + QLatin1Char(failure.emptyBox);
}

}  // namespace tavelin
