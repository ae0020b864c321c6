/*
 * Checks that the cutting pieces described for each garment sheet agree with the dimensions its
 * labels show. Measurement boxes become a person, pieceInputs turns sheet and person into label
 * values and parameters, and buildPieces turns those into outlines that are measured here.
 * checkAgreement holds the common checks and is run for the sample persons and for random ones;
 * other slots test the descriptions themselves, the parameters and single garments. The helpers
 * report failures through Qt Test macros, which return only from the function they stand in, so a
 * caller has to ask whether the test has failed before it goes on.
 */
#include <QTest>
#include <algorithm>
#include <optional>
#include <set>

#include "PlausiblePersons.h"
#include "SeamAllowance.h"
#include "SheetCatalogue.h"
#include "SheetExamples.h"
#include "SheetPieces.h"

using namespace tavelin;

namespace {

// Random persons are read with a decimal point, the sample persons with a decimal comma. Swapping
// the two would make fractional boxes unreadable or misread.
const Notation dotNotation{".", ","};
const Notation commaNotation{",", " "};

// Each box is one letter, one separator and the value, parted by spaces: "M=56" sets box M to
// "56". The value stays text, since the notation that reads it is chosen later, in pieceInputs.
MeasurementValues boxesOf(const QString& boxes) {
    MeasurementValues person;
    for (const QString& box : boxes.split(' ', Qt::SkipEmptyParts)) {
        person.set(box.front().toLatin1(), box.mid(2).toStdString());
    }
    return person;
}

// Sheets without pieces are dropped silently here, so the tests that loop over this list say
// nothing about them; everySheetHasItsPieces is the one that reports them. The pointers refer to
// the catalogue's own descriptions.
std::vector<const SheetDescription*> sheetsWithPieces() {
    std::vector<const SheetDescription*> sheets;
    for (const SheetDescription* sheet : sheetDescriptions()) {
        if (!sheet->pieces.pieces.empty()) sheets.push_back(sheet);
    }
    return sheets;
}

// The first corner of a piece that lies outside its cut line, if any. The
// ends of a fold lie on the cut line itself, on either side of it as the
// sums fall, and are left out.
std::optional<geometry::Point> cornerOutside(const geometry::Outline& outline,
                                             const geometry::Polygon& outer) {
    std::vector<geometry::Point> foldEnds;
    for (const geometry::Edge& edge : outline) {
        if (edge.kind != geometry::EdgeKind::Fold) continue;
        foldEnds.push_back(edge.start());
        foldEnds.push_back(edge.end());
    }
    for (geometry::Point p : geometry::polygonOf(outline)) {
        if (std::find(foldEnds.begin(), foldEnds.end(), p) != foldEnds.end()) continue;
        bool in = false;
        // Even-odd test: a ray from p towards larger x flips the flag at each edge it crosses. j
        // trails i and starts at the last corner, which brings in the closing edge. For the square
        // (0,0) (4,0) (4,4) (0,4) and p = (1,2), only the side x = 4 is crossed, so p is inside.
        for (std::size_t i = 0, j = outer.size() - 1; i < outer.size(); j = i++) {
            const geometry::Point a = outer[i], b = outer[j];
            // The first condition holds only when the edge's ends lie on different sides of p's
            // height. That keeps level edges out, so b.y - a.y is never zero in the division, and
            // a corner shared by two edges is not counted twice.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                in = !in;
            }
        }
        if (!in) return p;
    }
    return std::nullopt;
}

// Whether every box a sample person fills lies in the plausible ranges.
bool isPlausible(const QString& boxes) {
    for (const QString& box : boxes.split(' ', Qt::SkipEmptyParts)) {
        const double value = QString(box.mid(2)).replace(',', '.').toDouble();
        for (const MeasurementRange& range : plausibleRanges) {
            if (range.letter == box.front() && (value < range.low || value > range.high)) {
                return false;
            }
        }
    }
    return true;
}

// Checks the pieces of one sheet for one person: drawable, and every label
// that measures a distance finds it on the pieces. Pieces may refuse a person
// no tailor meets, whose dimensions go below nothing (shoulders narrower than
// the neck), never a plausible one.
void checkAgreement(const SheetDescription& sheet, const MeasurementSet& person,
                    const Notation& notation, const QString& who, bool mayRefuse = false) {
    const PieceInputs inputs = pieceInputs(sheet, person, notation);
    std::vector<Piece> pieces;
    try {
        pieces = buildPieces(sheet, inputs);
    } catch (const PieceFailure& failure) {
        // A refusal is accepted only when both hold: the caller allows it and at least one label
        // is zero or negative. An odd person whose labels are all positive must still get pieces,
        // and for a plausible person a refusal is a failure whatever the labels say.
        const bool belowNothing = std::any_of(inputs.labels.begin(), inputs.labels.end(),
                                              [](const auto& label) { return label.second <= 0; });
        if (mayRefuse && belowNothing) return;
        QFAIL(qPrintable(
            QString("%1 for %2: %3")
                .arg(sheet.className.data(), who, QString::fromStdString(failure.what()))));
    } catch (const std::exception& failure) {
        QFAIL(qPrintable(
            QString("%1 for %2: %3")
                .arg(sheet.className.data(), who, QString::fromStdString(failure.what()))));
    }
    for (const Piece& piece : pieces) {
        const geometry::Polygon polygon = geometry::polygonOf(piece.outline);
        // The area is signed, so an outline that runs the wrong way round fails here even if it
        // never crosses itself.
        QVERIFY2(geometry::isSimple(polygon) && geometry::signedArea(polygon) > 0,
                 qPrintable(who + ": " + QString::fromStdString(piece.name)));
        const geometry::Polygon cut = geometry::cutOutline(piece.outline, {});
        QVERIFY2(geometry::isSimple(cut),
                 qPrintable(who + ": cut line of " + QString::fromStdString(piece.name)));
        // An allowance laid to the wrong side would leave a cut line that is still simple but runs
        // within the piece. Looking for a corner outside it catches that case.
        const std::optional<geometry::Point> outside = cornerOutside(piece.outline, cut);
        // The message can be put together even when the check passes, so each coordinate is read
        // only if there is a point and is 0 otherwise.
        QVERIFY2(!outside, qPrintable(QString("%1: (%2, %3) of %4 lies outside its cut line")
                                          .arg(who)
                                          .arg(outside ? outside->x : 0)
                                          .arg(outside ? outside->y : 0)
                                          .arg(QString::fromStdString(piece.name))));
    }
    for (const LabelMeasureDescription& measure : sheet.pieces.measures) {
        const double label = inputs.labels.at(std::string(measure.label));
        const double measured = measureOnPieces(measure, pieces);
        // Lengths are in centimetres, so label and pieces may differ by half a millimetre: 18.70
        // against 18.74 passes, 18.70 against 18.76 does not. A label name that pieceInputs does
        // not know makes at() throw above rather than pass unnoticed.
        QVERIFY2(std::abs(measured - label) <= 0.05,
                 qPrintable(QString("%1 %2 for %3: label %4, on the pieces %5")
                                .arg(sheet.className.data(), measure.label.data(), who)
                                .arg(label)
                                .arg(measured)));
    }
    for (const SeamMatchDescription& seam : sheet.pieces.seams) {
        auto lengthOf = [&](std::string_view name, std::string_view from, std::string_view to) {
            for (const Piece& piece : pieces) {
                if (piece.name == name)
                    return piece.lengthAlong(std::string(from), std::string(to));
            }
            // An unknown piece name throws instead of returning a length. The try block above is
            // already closed, so the exception leaves checkAgreement and the test cannot pass.
            throw std::invalid_argument("no piece " + std::string(name));
        };
        const double one = lengthOf(seam.piece, seam.from, seam.to);
        const double other = lengthOf(seam.otherPiece, seam.otherFrom, seam.otherTo);
        // The ease is signed: it is how much longer the first edge is than the other. With 52
        // against 50 and an ease of 2 the difference is 0; with the two pieces swapped it would be
        // -4. In the message the first call fills %1 to %5 at once, then come %6, %7 to %9 and
        // %10.
        QVERIFY2(
            std::abs(one - other - seam.ease) <= seam.tolerance,
            qPrintable(QString("%1 for %2: %3 %4-%5 is %6, %7 %8-%9 is %10")
                           .arg(sheet.className.data(), who, seam.piece.data(), seam.from.data(),
                                seam.to.data())
                           .arg(one)
                           .arg(seam.otherPiece.data(), seam.otherFrom.data(), seam.otherTo.data())
                           .arg(other)));
    }
}

}  // namespace

class SheetPiecesTest : public QObject {
    Q_OBJECT

private slots:
    // Every label is either found on the pieces or listed with the reason it
    // is not; the description's names all resolve.
    // Every garment of the program, the static braies too, can be cut from its pieces.
    void everySheetHasItsPieces() {
        // Names are collected first and compared with an empty list at the end, so one failure
        // shows all the sheets concerned, not just the first.
        QStringList without;
        for (const SheetDescription* sheet : sheetDescriptions()) {
            if (sheet->pieces.pieces.empty()) without << sheet->className.data();
        }
        QCOMPARE(without, QStringList());
        // The other tests loop over the catalogue and would pass just as well if a sheet dropped
        // out of it. The fixed number notices that, and has to be changed whenever a sheet is
        // added or removed.
        QCOMPARE(sheetDescriptions().size(), std::size_t(23));
    }

    void everyLabelIsMeasuredOrExplained() {
        for (const SheetDescription* sheet : sheetsWithPieces()) {
            const QString name = sheet->className.data();
            // One set takes both the measured and the unmeasured labels, so insert fails for a
            // label listed twice in one list and also for one that stands in both. The two loops
            // further down then compare this set with the sheet's labels in both directions.
            std::set<std::string_view> accounted;
            for (const LabelMeasureDescription& measure : sheet->pieces.measures) {
                QVERIFY2(accounted.insert(measure.label).second,
                         qPrintable(name + " twice: " + measure.label.data()));
            }
            for (const UnmeasuredLabelDescription& unmeasured : sheet->pieces.unmeasured) {
                QVERIFY2(accounted.insert(unmeasured.label).second,
                         qPrintable(name + " twice: " + unmeasured.label.data()));
                QVERIFY(unmeasured.reason.size() > 20);
            }
            std::set<std::string_view> labels;
            for (const DimensionLabelDescription& label : sheet->labels) {
                labels.insert(label.name);
                QVERIFY2(
                    accounted.count(label.name),
                    qPrintable(name + " neither measured nor explained: " + label.name.data()));
            }
            for (std::string_view label : accounted) {
                QVERIFY2(labels.count(label), qPrintable(name + " has no " + label.data()));
            }
        }
    }

    void descriptionsAreWellFormed() {
        for (const SheetDescription* sheet : sheetsWithPieces()) {
            const QString name = sheet->className.data();
            std::set<std::string_view> parameters;
            for (const PieceParameterDescription& parameter : sheet->pieces.parameters) {
                // Values are stored in the inputs by parameter name, so two parameters of one name
                // would share a single value.
                QVERIFY(parameters.insert(parameter.name).second);
                QVERIFY(!parameter.title.empty());
                // The default may sit on either end of the range, but the range itself must have
                // some width: 4, 4, 6 is accepted, 4, 4, 4 is not.
                QVERIFY2(parameter.minimum <= parameter.defaultValue &&
                             parameter.defaultValue <= parameter.maximum &&
                             parameter.minimum < parameter.maximum,
                         qPrintable(name + " " + parameter.name.data()));
            }
            std::set<std::string_view> pieces;
            for (const PieceDescription& piece : sheet->pieces.pieces) {
                QVERIFY2(pieces.insert(piece.name).second, qPrintable(name));
                QVERIFY(piece.count >= 1);
                QVERIFY(piece.outline.size() >= 3);
                QVERIFY(piece.grainFrom != piece.grainTo);
                std::set<std::string_view> corners;
                int folds = 0;
                for (const PieceEdgeDescription& edge : piece.outline) {
                    // An edge is found by the corner it starts from, so a corner may start only
                    // one edge of the outline.
                    QVERIFY(corners.insert(edge.from).second);
                    folds += edge.kind == geometry::EdgeKind::Fold;
                    // A curved edge needs at least one point to pass through; a straight one is
                    // given by its ends.
                    QVERIFY(edge.shape == CurveShape::Straight || !edge.via.empty());
                }
                QVERIFY2(folds <= 1, qPrintable(name + " " + piece.name.data()));
            }
        }
    }

    // The sample persons, read in a decimal-comma notation, and many drawn at random.
    void piecesAgreeWithTheLabels() {
        const std::vector<const SheetDescription*> sheets = sheetsWithPieces();
        // With an empty list the loops below would check nothing and still pass.
        QVERIFY(!sheets.empty());
        for (const SheetDescription* sheet : sheets) {
            for (const SheetExample& example : sheetExamples) {
                if (example.sheet != sheet->className.data()) continue;
                checkAgreement(*sheet, boxesOf(example.boxes), commaNotation, example.name,
                               !isPlausible(example.boxes));
                // A failed check inside checkAgreement ends only that function. Without this the
                // loop would go on to the next person with the test already failed.
                if (QTest::currentTestFailed()) return;
            }
            int i = 0;
            for (const MeasurementValues& person : plausiblePersons(300)) {
                // mayRefuse keeps its default of false here, so any refusal of a random person is
                // a failure. The running number tells which person of the list it was.
                checkAgreement(*sheet, person, dotNotation, QString("random person %1").arg(i++));
                if (QTest::currentTestFailed()) return;
            }
        }
    }

    void parametersMoveThePiecesWithinTheirRange() {
        for (const SheetDescription* sheet : sheetsWithPieces()) {
            const MeasurementValues person = plausiblePersons(1).front();
            for (const PieceParameterDescription& parameter : sheet->pieces.parameters) {
                for (const double value : {parameter.minimum, parameter.maximum}) {
                    // The inputs are made anew for each value, so one parameter at a time stands
                    // at an end of its range while the others stay as pieceInputs gives them.
                    PieceInputs inputs = pieceInputs(*sheet, person, dotNotation);
                    inputs.parameters[std::string(parameter.name)] = value;
                    try {
                        for (const Piece& piece : buildPieces(*sheet, inputs)) {
                            QVERIFY2(piece.count >= 1, piece.name.c_str());
                        }
                    } catch (const std::exception& failure) {
                        QFAIL(qPrintable(QString("%1 %2 = %3: %4")
                                             .arg(sheet->className.data(), parameter.name.data())
                                             .arg(value)
                                             .arg(failure.what())));
                    }
                }
                // A value outside the range is brought back into it.
                PieceInputs inputs;
                inputs.parameters[std::string(parameter.name)] = parameter.maximum + 1000;
                QCOMPARE(parameterValue(parameter, inputs), parameter.maximum);
            }
        }
    }

    // However many gores the cloak is cut into, together they close its ring
    // to the share of a circle asked for, at the neck and at the hem.
    void theCloaksGoresFillItsCircle_data() {
        QTest::addColumn<double>("gores");
        QTest::addColumn<double>("circle");
        QTest::addColumn<int>("cut");
        QTest::newRow("as drawn") << 6.0 << 270.0 << 6;
        QTest::newRow("fewest") << 4.0 << 180.0 << 4;
        QTest::newRow("narrow cloth") << 16.0 << 330.0 << 16;
        // The gores are cut in whole numbers, and the angle must be shared out among those
        // actually cut: 300 / 7 is about 42.9 degrees each. Dividing by 7.4 instead would leave
        // seven gores covering only about 284 degrees.
        QTest::newRow("not a whole number") << 7.4 << 300.0 << 7;
    }
    void theCloaksGoresFillItsCircle() {
        QFETCH(double, gores);
        QFETCH(double, circle);
        QFETCH(int, cut);
        const SheetDescription& cloak = *findSheet("Tcoat");
        PieceInputs inputs = pieceInputs(cloak, boxesOf(outerGarmentPerson), commaNotation);
        inputs.parameters["gores"] = gores;
        inputs.parameters["circle"] = circle;
        int count = 0;
        double angle = 0, neck = 0, hem = 0;
        for (const Piece& gore : buildPieces(cloak, inputs)) {
            const geometry::Point c = gore.points.at("C");
            const geometry::Point left = gore.points.at("HL") - c;
            const geometry::Point right = gore.points.at("HR") - c;
            count += gore.count;
            // atan2 of cross and dot product gives the angle at C between the two sides, and abs
            // drops its direction. One piece stands for count equal gores, hence the factor: 6
            // gores of 45 degrees make the 270 of the first row.
            angle += gore.count *
                     std::abs(std::atan2(cross(left, right), left.x * right.x + left.y * right.y));
            neck += gore.count * gore.lengthAlong("NL", "NR");
            hem += gore.count * gore.lengthAlong("HR", "HL");
        }
        const double share = circle / 360;
        QCOMPARE(count, cut);
        QVERIFY(std::abs(angle - 2 * M_PI * share) < 1e-9);
        // Label2 is the diameter of the full neck circle. With 20 cm and three quarters of a
        // circle, the neck edges must add up to 0.75 * pi * 20, about 47.1 cm. The hem's radius is
        // half of Label2 plus the length in Label1.
        QVERIFY(std::abs(neck - share * M_PI * inputs.labels.at("Label2")) < 0.05);
        const double radius = inputs.labels.at("Label2") / 2 + inputs.labels.at("Label1");
        QVERIFY(std::abs(hem - share * 2 * M_PI * radius) < 0.05);
    }

    void aLabelThatIsNoNumberStopsThePieceThatNeedsIt() {
        const SheetDescription& chainse = *findSheet("TShens2");
        PieceInputs inputs = pieceInputs(chainse, boxesOf(shirtPerson), commaNotation);
        // Taking the value out of the inputs stands for a label whose text could not be read as a
        // number.
        inputs.labels.erase("Label9");
        try {
            buildPieces(chainse, inputs);
            QFAIL("built");
        } catch (const PieceFailure& failure) {
            // The message has to name the dimension in the words of the sheet, not by the label's
            // name in code, because those are the words a user can look up.
            QVERIFY(QString::fromUtf8(failure.what()).contains("от линии плеча до подмышки"));
        }
    }

    // The laced hood leaves its seam under the chin open as the slit its
    // drawing's legend gives, 10-12 cm; the other hood sews it.
    void theLacedHoodsChinIsItsSlit() {
        for (const MeasurementValues& person : plausiblePersons(50)) {
            for (const bool laced : {true, false}) {
                const SheetDescription& sheet = *findSheet(laced ? "THud2" : "Thuds");
                // The hood must be the first piece of its sheet. It is copied, since the vector
                // buildPieces returns is gone after this statement.
                const Piece hood =
                    buildPieces(sheet, pieceInputs(sheet, person, dotNotation)).front();
                const auto chin = std::find(hood.edgeStarts.begin(), hood.edgeStarts.end(), "NF");
                QVERIFY(chin != hood.edgeStarts.end());
                // edgeStarts and outline run in parallel, so the position of "NF" among the starts
                // is also the index of the edge that begins there.
                QCOMPARE(hood.outline[chin - hood.edgeStarts.begin()].kind,
                         laced ? geometry::EdgeKind::Opening : geometry::EdgeKind::Seam);
                if (!laced) continue;
                const double slit = hood.lengthAlong("NF", "FC");
                QVERIFY2(slit >= 10 && slit <= 12, qPrintable(QString::number(slit)));
            }
        }
    }

    void measuresOnAPiece_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<double>("expected");
        // The kind travels through the table as an int, which Qt Test can store without a metatype
        // for the enum; the test casts it back.
        const int across = int(MeasureKind::Across), rightward = int(MeasureKind::Rightward);
        QTest::newRow("across either way") << across << "B"
                                           << "A" << 3.0;
        QTest::newRow("rightward") << rightward << "A"
                                   << "B" << 3.0;
        QTest::newRow("rightward, leaning back") << rightward << "B"
                                                 << "A" << -3.0;
        QTest::newRow("down") << int(MeasureKind::Down) << "B"
                              << "A" << 4.0;
        QTest::newRow("distance") << int(MeasureKind::Distance) << "A"
                                  << "B" << 5.0;
    }
    void measuresOnAPiece() {
        QFETCH(int, kind);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(double, expected);
        Piece piece;
        piece.name = "клин";
        // The points lie 3 apart sideways, 4 in height and 5 in a straight line, so a mixed-up
        // kind gives a wrong number. They are enough for these measures; the piece has no outline.
        piece.points = {{"A", {1, 1}}, {"B", {4, 5}}};
        const std::string start = from.toStdString(), end = to.toStdString();
        const LabelMeasureDescription measure{"Label1", "клин", MeasureKind(kind), start, end};
        QCOMPARE(measureOnPieces(measure, {piece}), expected);
    }

    void piecesThatCrossThemselvesAreRefused() {
        const SheetDescription& chainse = *findSheet("TShens2");
        PieceInputs inputs = pieceInputs(chainse, boxesOf(shirtPerson), commaNotation);
        inputs.labels["Label9"] = -5;  // the armpit above the shoulder
        // buildPieces must refuse such an outline itself, before any caller gets to measure or
        // draw it.
        QVERIFY_THROWS_EXCEPTION(PieceFailure, buildPieces(chainse, inputs));
    }
};

// No widget is used, so the test runs without a display.
QTEST_GUILESS_MAIN(SheetPiecesTest)
#include "SheetPiecesTest.moc"
