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

const Notation dotNotation{".", ","};
const Notation commaNotation{",", " "};

MeasurementValues boxesOf(const QString& boxes) {
    MeasurementValues person;
    for (const QString& box : boxes.split(' ', Qt::SkipEmptyParts)) {
        person.set(box.front().toLatin1(), box.mid(2).toStdString());
    }
    return person;
}

std::vector<const SheetDescription*> sheetsWithPieces() {
    std::vector<const SheetDescription*> sheets;
    for (const SheetDescription* sheet : sheetDescriptions()) {
        if (!sheet->pieces.pieces.empty()) sheets.push_back(sheet);
    }
    return sheets;
}

double distanceToSegment(geometry::Point p, geometry::Point a, geometry::Point b) {
    const geometry::Point ab = b - a;
    const double length2 = ab.x * ab.x + ab.y * ab.y;
    const double t = length2 > 0
                         ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2, 0.0, 1.0)
                         : 0.0;
    return geometry::distance(p, a + ab * t);
}

// The first corner of one polygon that lies outside another, if any; the
// corners of a fold, where the cut runs along the piece, may lie on its boundary.
std::optional<geometry::Point> cornerOutside(const geometry::Polygon& inner,
                                             const geometry::Polygon& outer,
                                             const std::vector<geometry::Point>& fold) {
    for (geometry::Point p : inner) {
        bool in = false, onBoundary = false;
        for (std::size_t i = 0, j = outer.size() - 1; i < outer.size(); j = i++) {
            const geometry::Point a = outer[i], b = outer[j];
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                in = !in;
            }
            onBoundary = onBoundary || distanceToSegment(p, a, b) < 0.01;
        }
        const bool onFold = std::find(fold.begin(), fold.end(), p) != fold.end();
        if (!in && !(onBoundary && onFold)) return p;
    }
    return std::nullopt;
}

// Checks the pieces of one sheet for one person: drawable, and every label
// that measures a distance finds it on the pieces.
void checkAgreement(const SheetDescription& sheet, const MeasurementSet& person,
                    const Notation& notation, const QString& who) {
    const PieceInputs inputs = pieceInputs(sheet, person, notation);
    std::vector<Piece> pieces;
    try {
        pieces = buildPieces(sheet, inputs);
    } catch (const std::exception& failure) {
        QFAIL(qPrintable(
            QString("%1 for %2: %3")
                .arg(sheet.className.data(), who, QString::fromStdString(failure.what()))));
    }
    for (const Piece& piece : pieces) {
        const geometry::Polygon polygon = geometry::polygonOf(piece.outline);
        QVERIFY2(geometry::isSimple(polygon) && geometry::signedArea(polygon) > 0,
                 qPrintable(who + ": " + QString::fromStdString(piece.name)));
        const geometry::Polygon cut = geometry::cutOutline(piece.outline, {});
        QVERIFY2(geometry::isSimple(cut),
                 qPrintable(who + ": cut line of " + QString::fromStdString(piece.name)));
        const int fold = geometry::foldEdge(piece.outline);
        const std::optional<geometry::Point> outside = cornerOutside(
            polygon, cut, fold < 0 ? std::vector<geometry::Point>{} : piece.outline[fold].points);
        QVERIFY2(!outside, qPrintable(QString("%1: (%2, %3) of %4 lies outside its cut line")
                                          .arg(who)
                                          .arg(outside ? outside->x : 0)
                                          .arg(outside ? outside->y : 0)
                                          .arg(QString::fromStdString(piece.name))));
    }
    for (const LabelMeasureDescription& measure : sheet.pieces.measures) {
        const double label = inputs.labels.at(std::string(measure.label));
        const double measured = measureOnPieces(measure, pieces);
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
            throw std::invalid_argument("no piece " + std::string(name));
        };
        const double one = lengthOf(seam.piece, seam.from, seam.to);
        const double other = lengthOf(seam.otherPiece, seam.otherFrom, seam.otherTo);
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
    void everyLabelIsMeasuredOrExplained() {
        for (const SheetDescription* sheet : sheetsWithPieces()) {
            const QString name = sheet->className.data();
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
                QVERIFY(parameters.insert(parameter.name).second);
                QVERIFY(!parameter.title.empty());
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
                    QVERIFY(corners.insert(edge.from).second);
                    folds += edge.kind == geometry::EdgeKind::Fold;
                    QVERIFY(edge.shape == CurveShape::Straight || !edge.via.empty());
                }
                QVERIFY2(folds <= 1, qPrintable(name + " " + piece.name.data()));
            }
        }
    }

    // The sample persons, read in a decimal-comma notation, and many drawn at random.
    void piecesAgreeWithTheLabels() {
        const std::vector<const SheetDescription*> sheets = sheetsWithPieces();
        QVERIFY(!sheets.empty());
        for (const SheetDescription* sheet : sheets) {
            for (const SheetExample& example : sheetExamples) {
                if (example.sheet != sheet->className.data()) continue;
                checkAgreement(*sheet, boxesOf(example.boxes), commaNotation, example.name);
                if (QTest::currentTestFailed()) return;
            }
            int i = 0;
            for (const MeasurementValues& person : plausiblePersons(300)) {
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
                    PieceInputs inputs = pieceInputs(*sheet, person, dotNotation);
                    inputs.parameters[std::string(parameter.name)] = value;
                    try {
                        buildPieces(*sheet, inputs);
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

    void aLabelThatIsNoNumberStopsThePieceThatNeedsIt() {
        const SheetDescription& chainse = *findSheet("TShens2");
        PieceInputs inputs = pieceInputs(chainse, boxesOf(shirtPerson), commaNotation);
        inputs.labels.erase("Label9");
        try {
            buildPieces(chainse, inputs);
            QFAIL("built");
        } catch (const PieceFailure& failure) {
            QVERIFY(QString::fromUtf8(failure.what()).contains("от линии плеча до подмышки"));
        }
    }

    // The laced hood leaves its seam under the chin open as the slit its
    // drawing's legend gives, 10-12 cm; the other hood sews it.
    void theLacedHoodsChinIsItsSlit() {
        for (const MeasurementValues& person : plausiblePersons(50)) {
            for (const bool laced : {true, false}) {
                const SheetDescription& sheet = *findSheet(laced ? "THud2" : "Thuds");
                const Piece hood =
                    buildPieces(sheet, pieceInputs(sheet, person, dotNotation)).front();
                const auto chin = std::find(hood.edgeStarts.begin(), hood.edgeStarts.end(), "NF");
                QVERIFY(chin != hood.edgeStarts.end());
                QCOMPARE(hood.outline[chin - hood.edgeStarts.begin()].kind,
                         laced ? geometry::EdgeKind::Opening : geometry::EdgeKind::Seam);
                if (!laced) continue;
                const double slit = hood.lengthAlong("NF", "FC");
                QVERIFY2(slit >= 10 && slit <= 12, qPrintable(QString::number(slit)));
            }
        }
    }

    void piecesThatCrossThemselvesAreRefused() {
        const SheetDescription& chainse = *findSheet("TShens2");
        PieceInputs inputs = pieceInputs(chainse, boxesOf(shirtPerson), commaNotation);
        inputs.labels["Label9"] = -5;  // the armpit above the shoulder
        QVERIFY_THROWS_EXCEPTION(PieceFailure, buildPieces(chainse, inputs));
    }
};

QTEST_GUILESS_MAIN(SheetPiecesTest)
#include "SheetPiecesTest.moc"
