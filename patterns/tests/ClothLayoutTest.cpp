/*
 * Runs the cloth layout code on hand-made pieces and on garments from the sheet catalogue, then
 * judges the results with geometry of its own. Pieces go into layOutOnCloth, or a whole sheet into
 * layOutGarment, and the returned outlines, notes and length pass to helpers such as checkLayout,
 * laidFor and noteNames. A QVERIFY or QCOMPARE that fails inside a helper marks the test failed
 * but returns only from that helper, so the calling test runs on unless it asks currentTestFailed.
 * The test slots share no changing state and can run alone or in any order.
 */
#include <QTest>
#include <atomic>
#include <clipper.hpp>
#include <map>
#include <set>

#include "ClothLayout.h"
#include "OverlapCheck.h"
#include "PlausiblePersons.h"
#include "SamplePersons.h"
#include "SheetCatalogue.h"

using namespace tavelin;

// QTest keeps table cells as QVariant values, so types used with addColumn and QFETCH need a
// metatype. The macro has to stand at global scope, before the first such use.
Q_DECLARE_METATYPE(ClothChoice)
Q_DECLARE_METATYPE(Piece)

namespace {

// A straight edge of two points, a seam unless the caller says otherwise.
geometry::Edge edge(geometry::Point a, geometry::Point b,
                    geometry::EdgeKind kind = geometry::EdgeKind::Seam) {
    return {kind, {a, b}};
}

// Builds a closed polygon from its corners, of which there must be at least one because the grain
// starts at corners[0]. foldAfter is the index of the corner whose outgoing edge lies on the fold;
// the default -1 matches no corner.
Piece piece(const std::string& name, const std::vector<geometry::Point>& corners, int count,
            bool mirrored, int foldAfter = -1) {
    Piece p;
    p.name = name;
    p.count = count;
    p.mirrored = mirrored;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The remainder closes the outline: with four corners, i = 3 joins the last corner to the
        // first. So foldAfter 3 turns the closing edge of a rectangle, its left side in these
        // fixtures, into the fold.
        p.outline.push_back(
            edge(corners[i], corners[(i + 1) % corners.size()],
                 int(i) == foldAfter ? geometry::EdgeKind::Fold : geometry::EdgeKind::Seam));
    }
    // The grain points up the drawing by default; a test that needs another direction overwrites
    // both ends afterwards.
    p.grainFrom = {corners[0].x, corners[0].y};
    p.grainTo = {corners[0].x, corners[0].y + 10};
    return p;
}

// A small garment of its own: a body half on the fold, a mirrored scalene
// triangle, an L-shaped piece and a narrow gore whose grain runs slanted.
std::vector<Piece> fixturePieces() {
    std::vector<Piece> pieces;
    // Edge 3 runs from (0, 90) back to (0, 0), so the fold is the whole left side, 90 cm long.
    pieces.push_back(piece("стан", {{0, 0}, {25, 0}, {28, 90}, {0, 90}}, 2, false, 3));
    // Its sides are 30, 60 and about 67.1, all different, which rightHanded needs to tell a copy
    // from its mirror image.
    pieces.push_back(piece("клин", {{0, 0}, {30, 60}, {0, 60}}, 4, true));
    pieces.push_back(
        piece("угольник", {{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 40}, {0, 40}}, 1, false));
    // The outline is a square, but the grain set below runs along its diagonal. The layout has to
    // turn the piece by 45 degrees before it can pass the grain check in checkLayout.
    Piece gore = piece("ластовица", {{0, 0}, {12, 0}, {12, 12}, {0, 12}}, 2, false);
    gore.grainTo = {12, 12};  // on the bias
    pieces.push_back(gore);
    return pieces;
}

double overlap(const nesting::Outline& a, const nesting::Outline& b) {
    return nesting::check::overlapArea(nesting::check::asPaths(a), nesting::check::asPaths(b));
}

// The sign depends on the direction the outline is walked in, which mirroring reverses, so areas
// are summed without it.
double areaOf(const nesting::Outline& outline) { return std::abs(nesting::signedArea(outline)); }

// A scalene triangle's hand: walking it counter-clockwise, does the longest
// side come right after the shortest?
bool rightHanded(const nesting::Outline& triangle) {
    // Turning a triangle keeps the cyclic order of its sides, mirroring reverses it. Once the
    // walking direction is made the same for both, the order alone tells the hand: sides 67.1, 30,
    // 60 give false, the mirrored 30, 67.1, 60 give true.
    nesting::Outline t = triangle;
    if (nesting::signedArea(t) < 0) std::reverse(t.begin(), t.end());
    std::vector<double> sides;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const nesting::Point a = t[i], b = t[(i + 1) % t.size()];
        sides.push_back(std::hypot(b.x - a.x, b.y - a.y));
    }
    const std::size_t shortest = std::min_element(sides.begin(), sides.end()) - sides.begin();
    const std::size_t longest = std::max_element(sides.begin(), sides.end()) - sides.begin();
    // The remainder covers a shortest side that comes last, whose follower is side 0.
    return longest == (shortest + 1) % sides.size();
}

// Every rule a cutter relies on, checked without the layout's own code.
void checkLayout(const std::vector<Piece>& pieces, const ClothChoice& choice,
                 const ClothLayout& layout) {
    // Folded cloth is laid out on one half: 150 cm gives a strip of 75 cm, with the fold at x = 0.
    QCOMPARE(layout.stripWidth, choice.folded ? choice.width / 2 : choice.width);
    // The only note a layout that fits may carry: an odd count on folded cloth.
    for (const QString& note : layout.notes) QVERIFY2(note.contains("нечётное"), qPrintable(note));
    double area = 0;
    for (std::size_t i = 0; i < layout.pieces.size(); ++i) {
        const ClothPiece& laid = layout.pieces[i];
        for (const nesting::Point& p : laid.outline) {
            QVERIFY(p.x >= -1e-6 && p.x <= layout.stripWidth + 1e-6);
            QVERIFY(p.y >= -1e-6 && p.y <= layout.length + 1e-6);
        }
        // Starting at i + 1 tests each pair once and never a piece against itself.
        for (std::size_t j = i + 1; j < layout.pieces.size(); ++j) {
            const double common = overlap(laid.outline, layout.pieces[j].outline);
            // Neighbours may touch, so a sliver below 0.05 cm² is let through as rounding.
            QVERIFY2(common < 0.05, qPrintable(QString("%1 %2 and %3 %4 overlap by %5 cm²")
                                                   .arg(laid.name)
                                                   .arg(laid.copy)
                                                   .arg(layout.pieces[j].name)
                                                   .arg(layout.pieces[j].copy)
                                                   .arg(common)));
        }
        // The grain runs along the cloth; against it only where there is no nap.
        const double gx = laid.grainTo.x - laid.grainFrom.x, gy = laid.grainTo.y - laid.grainFrom.y;
        // The limit scales with the length of the grain line. The strict comparison also rejects a
        // grain line of zero length, since 0 < 0 is false.
        QVERIFY2(std::abs(gx) < 1e-6 * std::abs(gy), qPrintable(laid.name));
        // With a nap, every piece has to point the same way, towards growing y. Without one, gy
        // may have either sign.
        if (choice.nap) QVERIFY(gy > 0);
        if (laid.onFold) {
            double left = INFINITY;
            for (const nesting::Point& p : laid.outline) left = std::min(left, p.x);
            QVERIFY(std::abs(left) < 1e-6);
            // Its whole fold edge on the cloth's fold, not a corner touching it.
            const auto source = std::find_if(pieces.begin(), pieces.end(), [&](const Piece& p) {
                return QString::fromStdString(p.name) == laid.name;
            });
            // The lookup is by exact name, so a part of a pieced garment piece, whose name carries
            // a suffix, would fail here. Layouts with pieced parts on the fold are checked by
            // their own test instead.
            QVERIFY(source != pieces.end());
            const geometry::Edge& fold = source->outline[geometry::foldEdge(source->outline)];
            const geometry::Point along = fold.end() - fold.start();
            // Adds up the outline's edges that have both ends at x = 0. A corner that merely
            // touches the fold adds nothing, because its edges leave the line.
            double onTheFold = 0;
            for (std::size_t k = 0; k < laid.outline.size(); ++k) {
                const nesting::Point a = laid.outline[k];
                const nesting::Point b = laid.outline[(k + 1) % laid.outline.size()];
                if (std::abs(a.x) < 1e-6 && std::abs(b.x) < 1e-6) onTheFold += std::abs(b.y - a.y);
            }
            // At least the drawn length, not exactly it: allowances at the two ends can make the
            // edge on the fold longer than the fold in the drawing.
            QVERIFY2(onTheFold >= std::hypot(along.x, along.y) - 1e-6,
                     qPrintable(QString("%1: %2 cm on the fold").arg(laid.name).arg(onTheFold)));
        }
        area += areaOf(laid.outline);
    }
    // The pieces cannot take less cloth than their own area spread over the full strip. For
    // example, 6000 cm² on a 75 cm strip needs at least 80 cm.
    QVERIFY(layout.length >= area / layout.stripWidth - 1e-6);
    // The used share is recomputed from the outlines. A layout of zero length cannot pass, because
    // 0 / 0 is not a number and the comparison is then false, so callers must pass a layout with
    // something on it.
    QVERIFY(std::abs(layout.used - area / (layout.stripWidth * layout.length)) < 1e-9);

    // Copies numbered along the cloth: those on the fold, then the others.
    const auto start = [](const ClothPiece& laid) {
        // A piece starts at its smallest y, the end nearest the beginning of the cloth.
        double y = INFINITY;
        for (const nesting::Point& p : laid.outline) y = std::min(y, p.y);
        return y;
    };
    for (const ClothPiece& a : layout.pieces) {
        for (const ClothPiece& b : layout.pieces) {
            // Looks at each pair of copies of one piece once, with a as the lower number.
            if (a.name != b.name || a.copy >= b.copy) continue;
            // A lower number may belong to a piece on the fold before one off it. Within the same
            // group it has to start no later, and equal starts are allowed in either order.
            QVERIFY2(
                (a.onFold && !b.onFold) || (a.onFold == b.onFold && start(a) <= start(b) + 1e-9),
                qPrintable(a.name + QString(" %1 after %2").arg(a.copy).arg(b.copy)));
        }
    }
    // Two separate tallies: placed counts outlines on the cloth, cut counts the pieces that come
    // out of them. They differ where one outline is cut through both layers.
    std::map<QString, int> placed, cut;
    for (const ClothPiece& laid : layout.pieces) {
        ++placed[laid.name];
        cut[laid.name] += laid.cut;
        // Two pieces from a cut only through both layers of folded cloth.
        QVERIFY2(laid.cut == 1 || (laid.cut == 2 && choice.folded && !laid.onFold),
                 qPrintable(laid.name + QString(" %1 gives %2").arg(laid.copy).arg(laid.cut)));
    }
    for (const Piece& p : pieces) {
        // A piece with a count of 4 is wanted 8 times for two garments.
        const int wanted = p.count * choice.garments;
        QVERIFY2(cut[QString::fromStdString(p.name)] == wanted,
                 qPrintable(QString("%1: %2 cut, %3 wanted")
                                .arg(QString::fromStdString(p.name))
                                .arg(cut[QString::fromStdString(p.name)])
                                .arg(wanted)));
        // A piece on the fold yields one whole piece per outline, so it is never halved. The piece
        // is recognised by its name here: a fixture with a fold piece of another name would be
        // expected at half its count.
        const bool alongTheFold = choice.folded && p.onFold() && p.name == "стан";
        // Rounds up for odd counts: 3 wanted through two layers take 2 outlines, one giving two
        // pieces and one giving a single. The tally of cuts above still has to come to exactly 3.
        const int expected = choice.folded && !alongTheFold ? (wanted + 1) / 2 : wanted;
        QVERIFY2(placed[QString::fromStdString(p.name)] == expected,
                 qPrintable(QString("%1: %2 placed, %3 wanted")
                                .arg(QString::fromStdString(p.name))
                                .arg(placed[QString::fromStdString(p.name)])
                                .arg(expected)));
    }
}

// The pieces laid for one piece of the garment: itself, or its parts.
std::vector<const ClothPiece*> laidFor(const ClothLayout& layout, const std::string& name) {
    // Parts are found by the piece's name followed by a spaced dash, so a piece whose name merely
    // begins with the same letters is not taken for a part. The returned pointers point into the
    // layout, which must outlive them and stay unchanged.
    const QString whole = QString::fromStdString(name);
    std::vector<const ClothPiece*> laid;
    for (const ClothPiece& piece : layout.pieces) {
        if (piece.name == whole || piece.name.startsWith(whole + QStringLiteral(" — ")))
            laid.push_back(&piece);
    }
    return laid;
}

// Both the name and the wording have to stand in the same note. The quotation marks around the
// name keep a short name from matching inside a longer one.
bool noteNames(const ClothLayout& layout, const std::string& name, const QString& saying) {
    const QString quoted = QStringLiteral("«%1»").arg(QString::fromStdString(name));
    return std::any_of(layout.notes.begin(), layout.notes.end(), [&](const QString& note) {
        return note.contains(quoted) && note.contains(saying);
    });
}

// Tests a small square around the point instead of the point itself, using the overlap area. The
// square is 0.2 cm wide with an area of 0.04 cm², and 99 % of it must be covered, so a point on
// the outline or very close to it counts as outside.
bool inside(const nesting::Outline& outline, nesting::Point p) {
    const double r = 0.1;
    const nesting::Outline square{
        {p.x - r, p.y - r}, {p.x + r, p.y - r}, {p.x + r, p.y + r}, {p.x - r, p.y + r}};
    return overlap(outline, square) > 0.99 * 4 * r * r;
}

// The stretch of the grain line the drawing shows lies on the piece.
bool grainOnThePiece(const ClothPiece& laid) {
    // Samples three points along the line and leaves out its ends, which may lie on the edge of
    // the piece, where inside would say no.
    for (const double t : {0.2, 0.5, 0.8}) {
        const nesting::Point p{laid.grainFrom.x + (laid.grainTo.x - laid.grainFrom.x) * t,
                               laid.grainFrom.y + (laid.grainTo.y - laid.grainFrom.y) * t};
        if (!inside(laid.outline, p)) return false;
    }
    return true;
}

// The extent across the cloth, since x runs over the strip. An empty outline gives minus infinity
// and would pass an upper limit.
double widthOf(const nesting::Outline& outline) {
    double left = INFINITY, right = -INFINITY;
    for (const nesting::Point& p : outline) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
    }
    return right - left;
}

// The pairwise test of checkLayout by itself, for layouts with pieced parts, whose names and
// numbers checkLayout could not match to the pieces.
void checkNoOverlap(const ClothLayout& layout) {
    for (std::size_t i = 0; i < layout.pieces.size(); ++i) {
        for (std::size_t j = i + 1; j < layout.pieces.size(); ++j) {
            QVERIFY2(overlap(layout.pieces[i].outline, layout.pieces[j].outline) < 0.05,
                     qPrintable(layout.pieces[i].name + " and " + layout.pieces[j].name));
        }
    }
}

// Each sample person of the program, and a few more drawn at random.
std::vector<std::pair<QString, MeasurementValues>> persons() {
    // The order and the labels matter to the callers: the thorough search test takes the first
    // entry, and everyGarmentAtNinetyCentimetres tells drawn persons from samples by the label
    // starting with "person".
    std::vector<std::pair<QString, MeasurementValues>> all;
    for (const PersonRecord& record : samplePersons()) {
        all.emplace_back(QString::fromStdString(record.texts[kNameColumn].value_or("")),
                         measurementValues(record));
    }
    int drawn = 0;
    for (const MeasurementValues& values : plausiblePersons(3))
        all.emplace_back(QStringLiteral("person %1").arg(++drawn), values);
    return all;
}

// The result of the lookup is dereferenced unchecked, so the class name has to be one the
// catalogue knows.
const SheetDescription& cloak() { return *findSheet("Tcoat"); }

// One person's measurements for the cloak.
const PieceInputs& cloakInputs() {
    // Built once and returned by reference for the whole run. Tests that set a number of gores
    // work on a copy, so the shared inputs stay without that parameter.
    static const MeasurementValues person{{'A', "48"}, {'E', "80"}, {'F', "50"}, {'J', "30"},
                                          {'K', "15"}, {'L', "44"}, {'M', "56"}, {'O', "25"},
                                          {'P', "16"}, {'T', "45"}, {'U', "30"}};
    static const PieceInputs inputs = pieceInputs(cloak(), person, {".", ","});
    return inputs;
}

// The number of gores the layout's first note says it chose; 0 without one.
int goresNamed(const ClothLayout& layout) {
    // Reads the first note alone and relies on its exact opening. Callers use the number to
    // rebuild the same pieces, then remove this note, because checkLayout accepts no note but the
    // one on odd counts.
    const QString said = QStringLiteral("Число клиньев: ");
    if (layout.notes.empty() || !layout.notes.front().startsWith(said)) return 0;
    // Takes the text up to the first space: after the opening, "12 ..." becomes 12. Text that is
    // no number gives 0, the same as no note.
    return layout.notes.front().mid(said.size()).section(' ', 0, 0).toInt();
}

}  // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot it is named after. That test then runs once per row, and QFETCH finds a column by the
// name given to addColumn.
class ClothLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void rulesHold_data() {
        QTest::addColumn<ClothChoice>("choice");
        // The four loops give 3 x 2 x 2 x 2 = 24 rows, so each rule meets every combination of
        // width, nap, fold and number of garments listed here.
        for (const double width : {90.0, 110.0, 150.0}) {
            for (const bool nap : {false, true}) {
                for (const bool folded : {false, true}) {
                    for (const int garments : {1, 2}) {
                        // Gives names such as "90 cm, nap, folded, 1 garment", which show the
                        // failing combination and let it be run alone.
                        const QString name = QString("%1 cm%2%3, %4 garment")
                                                 .arg(width)
                                                 .arg(nap ? ", nap" : "")
                                                 .arg(folded ? ", folded" : "")
                                                 .arg(garments);
                        QTest::newRow(qPrintable(name))
                            << ClothChoice{width, 1.5, nap, folded, garments};
                    }
                }
            }
        }
    }
    void rulesHold() {
        QFETCH(ClothChoice, choice);
        const std::vector<Piece> pieces = fixturePieces();
        const ClothLayout layout = layOutOnCloth(pieces, choice);
        checkLayout(pieces, choice, layout);
    }

    // Without allowances the gore's cutting line is its triangle: on open cloth
    // every second copy is its mirror image.
    void mirroredCopiesComeInBothHands() {
        for (const bool nap : {false, true}) {
            // The second value, the allowance, is 0 so that the outline keeps the three corners
            // rightHanded works with. Both settings of the nap are tried, since turning a piece
            // upside down never changes its hand.
            const ClothLayout layout = layOutOnCloth(fixturePieces(), {90, 0, nap, false, 1});
            int right = 0, left = 0;
            for (const ClothPiece& laid : layout.pieces) {
                if (laid.name != "клин") continue;
                QCOMPARE(laid.outline.size(), std::size_t(3));
                (rightHanded(laid.outline) ? right : left) += 1;
            }
            // One garment needs four of these triangles, so two of each hand.
            QCOMPARE(right, 2);
            QCOMPARE(left, 2);
        }
    }

    void theChainseForEveryCloth_data() {
        QTest::addColumn<double>("width");
        QTest::newRow("90 cm") << 90.0;
        QTest::newRow("110 cm") << 110.0;
        QTest::newRow("150 cm") << 150.0;
    }
    void theChainseForEveryCloth() {
        QFETCH(double, width);
        const SheetDescription& chainse = *findSheet("TShens2");
        const MeasurementValues ivan{{'M', "56"}, {'E', "70"}, {'J', "60"},
                                     {'K', "18"}, {'L', "44"}, {'P', "17"},
                                     {'U', "30"}, {'F', "50"}, {'T', "45"}};
        const std::vector<Piece> pieces =
            buildPieces(chainse, pieceInputs(chainse, ivan, {".", ","}));
        const ClothChoice choice{width, 1.5, false, false, 1};
        const ClothLayout layout = layOutOnCloth(pieces, choice);
        checkLayout(pieces, choice, layout);
        // Checks that a repeated run gives the same shape of result: the number of pieces, then
        // the number of corners of each. The loop lays everything out anew for every piece, so n
        // pieces cost n more layouts.
        QCOMPARE(layOutOnCloth(pieces, choice).pieces.size(), layout.pieces.size());
        for (std::size_t i = 0; i < layout.pieces.size(); ++i) {
            QVERIFY(layOutOnCloth(pieces, choice).pieces[i].outline.size() ==
                    layout.pieces[i].outline.size());
        }
    }

    // QCOMPARE compares doubles with a tiny relative tolerance, so this asks for the same
    // coordinates and not merely for an equally good layout. The number of pieces is compared
    // before the loop, which indexes both layouts by the first one's size.
    void theSameChoiceGivesTheSameLayout() {
        const ClothChoice choice{110, 1.5, false, true, 1};
        const ClothLayout first = layOutOnCloth(fixturePieces(), choice);
        const ClothLayout second = layOutOnCloth(fixturePieces(), choice);
        QCOMPARE(first.length, second.length);
        QCOMPARE(first.pieces.size(), second.pieces.size());
        for (std::size_t i = 0; i < first.pieces.size(); ++i) {
            QCOMPARE(first.pieces[i].name, second.pieces[i].name);
            for (std::size_t k = 0; k < first.pieces[i].outline.size(); ++k) {
                QCOMPARE(first.pieces[i].outline[k].x, second.pieces[i].outline[k].x);
                QCOMPARE(first.pieces[i].outline[k].y, second.pieces[i].outline[k].y);
            }
        }
    }

    // A gore-shaped half on the fold leaves a wedge beside it that a gore cut
    // from both layers fills: the two share the length.
    void foldPiecesNestWithTheOthers() {
        std::vector<Piece> pieces;
        // The name is needed as well as the fold: checkLayout expects this one to be placed along
        // the fold in its full count. Edge 2 is the 80 cm side from (0, 80) to (0, 0).
        pieces.push_back(piece("стан", {{0, 0}, {30, 0}, {0, 80}}, 1, false, 2));
        pieces.push_back(piece("клин", {{0, 0}, {30, 0}, {0, 80}}, 2, true));
        // Cloth of 60 cm folded leaves a strip of 30 cm. Each triangle is 30 by 80 and covers 1200
        // cm², so two of them fill 30 x 80 = 2400 cm² exactly. The second has to lie upside down,
        // which is why there is no nap.
        const ClothChoice choice{60, 0, false, true, 1};
        const ClothLayout layout = layOutOnCloth(pieces, choice);
        checkLayout(pieces, choice, layout);
        QCOMPARE(int(layout.pieces.size()), 2);
        QVERIFY(layout.pieces[0].onFold != layout.pieces[1].onFold);
        // Laid one after the other, the two would need 160 cm, so a length of 80 shows that they
        // interlock.
        QVERIFY2(layout.length < 80 + 1e-3, qPrintable(QString::number(layout.length)));
    }

    // A piece wider than the cloth is named, never dropped without a word.
    void piecesWiderThanTheClothAreReported() {
        const std::vector<Piece> pieces = fixturePieces();
        for (const bool folded : {false, true}) {
            // At 24 cm three pieces are too wide even when open, as they span at least 28 cm.
            // Folded, the strip is 12 cm, and the small square turned to its grain measures about
            // 17 cm across (12 x √2), so it does not fit either.
            const ClothLayout layout = layOutOnCloth(pieces, {24, 1.5, true, folded, 1});
            std::map<QString, int> placed;
            for (const ClothPiece& laid : layout.pieces) ++placed[laid.name];
            for (const Piece& p : pieces) {
                const QString name = QString::fromStdString(p.name);
                // Looking up a name that was never laid inserts a zero, so a missing piece goes on
                // to the check of the notes.
                if (placed[name] > 0) continue;
                const bool named =
                    std::any_of(layout.notes.begin(), layout.notes.end(),
                                [&](const QString& note) { return note.contains(name); });
                QVERIFY2(named, qPrintable(name));
            }
            QVERIFY(!layout.notes.empty());
        }
    }

    // A piece wider than the cloth that may be pieced is cut into parts along
    // its lines: each part fits, carries the piece's grain and count, has the
    // allowance on its new edge, and together they make the piece.
    void aPieceWiderThanTheClothIsPieced_data() {
        QTest::addColumn<Piece>("wide");
        QTest::addColumn<double>("seam");
        QTest::addColumn<int>("parts");       // cut per garment
        QTest::addColumn<double>("area");     // cm², the whole piece's cutting line, by hand
        QTest::addColumn<double>("seamCut");  // cm², the new allowances on both sides, by hand
        QTest::addColumn<QString>("title");

        Piece skirt = piece("юбка", {{20, 0}, {100, 0}, {120, 60}, {0, 60}}, 1, false);
        // The grain is moved onto the middle line, where the skirt is to be divided. Both parts
        // then need a grain line of their own inside them, which grainOnThePiece checks.
        skirt.grainFrom = {60, 0};
        skirt.grainTo = {60, 60};
        skirt.piecing = {{{60, 0}, {60, 60}, "по середине"}};
        // The trapezoid has (80 + 120) / 2 x 60 = 6000 cm². Without allowances the seam adds no
        // cloth, so the two parts must come to just that.
        QTest::newRow("a skirt down its middle, no allowances")
            << skirt << 0.0 << 2 << (80 + 120) / 2.0 * 60 << 0.0 << "по середине";

        Piece panel = piece("полотнище", {{0, 0}, {120, 0}, {120, 60}, {0, 60}}, 2, false);
        // The line is 10 cm long and ends well inside the piece, yet the expected areas are those
        // of a full cut: it gives the place and direction of the division, not its extent.
        panel.piecing = {{{60, 10}, {60, 20}, "по середине"}};
        // With 1.5 cm all round, the 120 x 60 panel becomes 123 x 63. The new seam is 63 cm long
        // and has 1.5 cm on both sides, so it adds 189 cm². Each part is 63 cm wide, and a count
        // of 2 gives four parts on the cloth.
        QTest::newRow("a panel with allowances, two cut")
            << panel << 1.5 << 2 << 123.0 * 63 << 2 * 1.5 * 63 << "по середине";

        // Half on the fold at its left: the fold becomes a seam, the half is cut twice.
        Piece back = piece("спинка", {{0, 0}, {60, 0}, {60, 50}, {0, 50}}, 1, false, 3);
        back.piecing = {{{0, 0}, {0, 50}, "по середине спинки"}};
        // The half of 60 cm opens to 120, or 123 x 53 with allowances. Divided at the fold, it
        // becomes two halves of 63 cm, each with one new edge of 53 cm.
        QTest::newRow("a back on its fold, the fold made a seam")
            << back << 1.5 << 2 << 123.0 * 53 << 2 * 1.5 * 53 << "по середине спинки";

        // Half on the fold pieced beside it: the middle stays whole, the side cut twice.
        Piece cape = piece("оплечье", {{0, 0}, {60, 0}, {60, 40}, {0, 40}}, 1, false, 3);
        cape.piecing = {{{40, 0}, {40, 40}, "у плеча"}};
        // Opened out, the line at 40 falls on both sides of the middle. That leaves a middle of 80
        // + 3 = 83 cm, which fits 90, and two sides of 20 + 3 = 23 cm. Two seams with two edges
        // each explain the factor 2 * 2.
        QTest::newRow("a cape on its fold, pieced beside it")
            << cape << 1.5 << 3 << 123.0 * 43 << 2 * 2 * 1.5 * 43 << "у плеча";

        // The grain runs across the drawing: the line is parallel to it.
        Piece hood = piece("худ", {{0, 0}, {60, 0}, {60, 120}, {0, 120}}, 1, false);
        // Once the grain is turned along the cloth, the 120 cm height of the drawing lies across
        // it and is too wide. The line at half the height leaves two parts of 63 cm across,
        // allowances included.
        hood.grainFrom = {0, 0};
        hood.grainTo = {10, 0};
        hood.piecing = {{{0, 60}, {60, 60}, "по верху"}};
        QTest::newRow("the grain across the drawing")
            << hood << 1.5 << 2 << 63.0 * 123 << 2 * 1.5 * 63 << "по верху";
    }
    void aPieceWiderThanTheClothIsPieced() {
        QFETCH(Piece, wide);
        QFETCH(double, seam);
        QFETCH(int, parts);
        QFETCH(double, area);
        QFETCH(double, seamCut);
        QFETCH(QString, title);
        const ClothChoice choice{90, seam, false, false, 1};
        const ClothLayout layout = layOutOnCloth({wide}, choice);
        QCOMPARE(layout.piecesTooWide, 0);
        checkNoOverlap(layout);
        const std::vector<const ClothPiece*> laid = laidFor(layout, wide.name);
        // The column holds the parts of one piece, so it is multiplied by the piece's count.
        QCOMPARE(laid.size(), std::size_t(parts * wide.count));
        for (const ClothPiece* part : laid) {
            // Two forms of name are accepted: a numbered part, or a half for a piece divided at
            // its middle.
            QVERIFY2(part->name.startsWith(QString::fromStdString(wide.name + " — часть ")) ||
                         part->name == QString::fromStdString(wide.name + " — половина"),
                     qPrintable(part->name));
        }
        double total = 0;
        for (const ClothPiece* part : laid) {
            QVERIFY2(widthOf(part->outline) <= layout.stripWidth + 1e-6, qPrintable(part->name));
            for (const nesting::Point& p : part->outline)
                QVERIFY(p.x >= -1e-6 && p.x <= layout.stripWidth + 1e-6);
            // The grain along the cloth, and on the part.
            QVERIFY(std::abs(part->grainTo.x - part->grainFrom.x) < 1e-6);
            QVERIFY(grainOnThePiece(*part));
            total += areaOf(part->outline);
        }
        // Compares total area, so a lost strip, a part laid twice or a missing allowance on the
        // new edge shows up. For the panel this is (189 + 7749) x 2 = 15876 cm², with 0.05 cm² of
        // leeway for each copy.
        QVERIFY2(std::abs(total - (seamCut + area) * wide.count) < 0.05 * wide.count,
                 qPrintable(QString("%1 cm² of parts, %2 of them new allowances, %3 the piece")
                                .arg(total)
                                .arg(seamCut * wide.count)
                                .arg(area * wide.count)));
        QVERIFY2(noteNames(layout, wide.name, title), qPrintable(layout.notes.front()));
        // The note counts the parts of one piece, not those on the cloth: the panel cut twice lays
        // four parts, and its note still says 2.
        QVERIFY(noteNames(layout, wide.name, QStringLiteral("раскроена из %1").arg(parts)));
    }

    // On folded cloth the middle of a piece cut on the fold stays on the fold;
    // its side, cut once through both layers, gives both sides.
    void aPieceOnTheFoldIsPiecedOnFoldedCloth() {
        Piece cape = piece("оплечье", {{0, 0}, {60, 0}, {60, 40}, {0, 40}}, 1, false, 3);
        cape.piecing = {{{40, 0}, {40, 40}, "у плеча"}};
        // The strip is 45 cm. The half with its allowance is 61.5 cm and too wide, but the middle
        // up to the line takes 41.5 cm and the side 23 cm.
        const ClothLayout layout = layOutOnCloth({cape}, {90, 1.5, false, true, 1});
        QCOMPARE(layout.piecesTooWide, 0);
        QCOMPARE(layout.notes.size(), std::size_t(1));
        // The note speaks of three parts although two outlines are laid, because the side is cut
        // through both layers.
        QVERIFY(noteNames(layout, "оплечье", "раскроена из 3 частей со швом у плеча"));
        checkNoOverlap(layout);
        const std::vector<const ClothPiece*> laid = laidFor(layout, "оплечье");
        QCOMPARE(laid.size(), std::size_t(2));
        int onFold = 0;
        for (const ClothPiece* part : laid) {
            QVERIFY(widthOf(part->outline) <= 45 + 1e-6);
            if (part->onFold) ++onFold;
        }
        QCOMPARE(onFold, 1);
    }

    // Where piecing cannot make the piece fit, or its line divides nothing,
    // the piece is reported as too wide and none of it is laid.
    void aPieceThatCannotBePiecedIsReported_data() {
        QTest::addColumn<Piece>("wide");
        QTest::addColumn<double>("width");
        Piece panel = piece("полотнище", {{0, 0}, {120, 0}, {120, 60}, {0, 60}}, 1, false);
        // The table keeps a copy of the panel for each row, so changing its line below does not
        // reach back into the rows already added.
        QTest::newRow("no piecing line") << panel << 90.0;
        panel.piecing = {{{60, 0}, {60, 60}, "по середине"}};
        // Halving gives parts of 60 + 3 = 63 cm, still more than 50.
        QTest::newRow("its parts still too wide") << panel << 50.0;
        panel.piecing = {{{130, 0}, {130, 60}, "мимо"}};
        // The panel ends at x = 120 and the line stands at 130, so it has nothing on its far side
        // to cut off.
        QTest::newRow("a line beside the piece") << panel << 90.0;
    }
    void aPieceThatCannotBePiecedIsReported() {
        QFETCH(Piece, wide);
        QFETCH(double, width);
        std::vector<Piece> pieces = fixturePieces();
        pieces.push_back(wide);
        const ClothChoice choice{width, 1.5, false, false, 1};
        const ClothLayout layout = layOutOnCloth(pieces, choice);
        QVERIFY(laidFor(layout, wide.name).empty());
        // The fixture can have pieces of its own that are too wide: at 50 cm the body half opens
        // to 56 cm. The count is therefore compared with the fixture laid alone on the same cloth,
        // plus one.
        QCOMPARE(layout.piecesTooWide, layOutOnCloth(fixturePieces(), choice).piecesTooWide + 1);
        QVERIFY(noteNames(layout, wide.name, QStringLiteral("шире ткани")));
        QVERIFY(!noteNames(layout, wide.name, QStringLiteral("раскроена")));
        // A piece that is refused must not keep the others off the cloth.
        QVERIFY(!laidFor(layout, "клин").empty());
    }

    // Every piece of every garment at 90 cm is laid whole, or pieced with a
    // note, or named as too wide; the garments pieced for the program's sample
    // persons are those that may be.
    void everyGarmentAtNinetyCentimetres() {
        // The expected pairs of sheet class and piece name. The comparison at the end is exact, so
        // a garment newly pieced and one no longer pieced both fail the test.
        const std::set<std::pair<QString, std::string>> piecedForSamples{
            {"TGarnash2", "мантия"}, {"THud2", "худ"},     {"Thuds", "худ"},     {"TSteg2", "юбка"},
            {"Tsteg3", "юбка"},      {"TSurco2", "перед"}, {"TSurco2", "спинка"}};
        std::set<std::pair<QString, std::string>> pieced;
        // The allowance is 0 so that laid areas can be compared directly with the drawn outlines.
        const ClothChoice choice{90, 0, false, false, 1};
        for (const SheetDescription* sheet : sheetDescriptions()) {
            // Sheets that describe no pieces have nothing to lay out.
            if (sheet->pieces.pieces.empty()) continue;
            const QString className = QString::fromUtf8(sheet->className.data());
            for (const auto& [who, values] : persons()) {
                const std::vector<Piece> pieces =
                    buildPieces(*sheet, pieceInputs(*sheet, values, {".", ","}));
                const ClothLayout layout = layOutOnCloth(pieces, choice);
                checkNoOverlap(layout);
                const QString where = className + " for " + who + ": ";
                for (const Piece& p : pieces) {
                    const std::vector<const ClothPiece*> laid = laidFor(layout, p.name);
                    const QString name = where + QString::fromStdString(p.name);
                    // Nothing laid is accepted only with a note that says the piece is too wide.
                    // There is no area to compare then, so the loop moves on.
                    if (laid.empty()) {
                        QVERIFY2(noteNames(layout, p.name, QStringLiteral("шире ткани")),
                                 qPrintable(name));
                        continue;
                    }
                    // Without allowances the parts are the piece, to the last cm².
                    const double whole = std::abs(geometry::signedArea(
                                             geometry::polygonOf(geometry::unfolded(p.outline)))) *
                                         p.count;
                    double parts = 0;
                    // A piece is laid either whole under its own name or in parts under longer
                    // ones, so the first name found decides for all of them.
                    const bool isPieced = laid.front()->name != QString::fromStdString(p.name);
                    for (const ClothPiece* part : laid) {
                        parts += areaOf(part->outline);
                        if (isPieced) {
                            QVERIFY2(grainOnThePiece(*part), qPrintable(name + ": " + part->name));
                        }
                    }
                    // The target is the unfolded area, since open cloth takes a fold piece in
                    // full, times the count. The leeway is 1 % of that area.
                    QVERIFY2(std::abs(parts - whole) < 0.01 * whole,
                             qPrintable(
                                 QString("%1: %2 cm² laid of %3").arg(name).arg(parts).arg(whole)));
                    // Holds in both directions: a pieced piece must have its note, and a whole one
                    // must not.
                    QCOMPARE(noteNames(layout, p.name, QStringLiteral("раскроена")), isPieced);
                    // Drawn persons pass through all the checks above but are left out of the set,
                    // which is written for the samples.
                    if (isPieced && !who.startsWith(QStringLiteral("person")))
                        pieced.insert({className, p.name});
                }
            }
        }
        QCOMPARE(pieced, piecedForSamples);
    }

    // The cloak's gores: as many as give the shortest layout that fits the cloth,
    // and the user is told how many.
    // The cloak's gores: the count whose layout is the shortest any count
    // gives, every piece of it on the cloth; and the user is told how many.
    void theClothDecidesHowManyGores_data() {
        QTest::addColumn<double>("width");
        for (const double width : {90.0, 110.0, 140.0, 150.0})
            QTest::addRow("%d cm", int(width)) << width;
    }
    void theClothDecidesHowManyGores() {
        QFETCH(double, width);
        const ClothChoice choice{width, 1.5, false, false, 1};
        const ClothLayout chosen = layOutGarment(cloak(), cloakInputs(), choice);
        QVERIFY(!chosen.cancelled);
        const int gores = goresNamed(chosen);
        QVERIFY(gores > 0);
        QCOMPARE(chosen.chosenParameters, (std::map<std::string, double>{{"gores", gores}}));
        // Rebuilds the pieces of the chosen count from a copy of the inputs, so that checkLayout
        // has something to compare the result with.
        PieceInputs own = cloakInputs();
        own.parameters["gores"] = gores;
        const std::vector<Piece> pieces = buildPieces(cloak(), own);
        // Works on a copy because chosen is still needed for the comparisons below. Its first note
        // is the one on the gores.
        ClothLayout laid = chosen;
        laid.notes.erase(laid.notes.begin());
        checkLayout(pieces, choice, laid);
        // checkLayout can only end itself, so this stops the test before the long loop over the
        // counts.
        if (QTest::currentTestFailed()) return;
        // That count's own layout, searched as fully as any.
        QCOMPARE(chosen.length, layOutOnCloth(pieces, choice).length);

        double shortest = INFINITY;
        int shortestGores = 0;
        bool someTooWide = false;
        // An exhaustive reference: each count from 4 to 16 gets a full layout of its own.
        for (int count = 4; count <= 16; ++count) {
            PieceInputs tried = cloakInputs();
            tried.parameters["gores"] = count;
            const ClothLayout other = layOutOnCloth(buildPieces(cloak(), tried), choice);
            // A layout that leaves out a piece is shorter for the wrong reason, so it may not
            // compete.
            if (other.piecesTooWide > 0) {
                someTooWide = true;
                continue;
            }
            // The strict comparison keeps the smaller number of gores when two lengths are equal.
            if (other.length < shortest) {
                shortest = other.length;
                shortestGores = count;
            }
        }
        // The fewest gores are too wide for these cloths: a choice that
        // ignored it would take them.
        QVERIFY(someTooWide);
        // The choice may miss the best length by up to 0.5 cm, so the test does not insist on the
        // same count as the reference.
        QVERIFY2(chosen.length <= shortest + 0.5,
                 qPrintable(QString("%1 gores chosen: %2 cm; %3 gores: %4 cm")
                                .arg(gores)
                                .arg(chosen.length)
                                .arg(shortestGores)
                                .arg(shortest)));

        // A count the user gives is kept.
        PieceInputs fixed = cloakInputs();
        // With the parameter already set, layOutGarment has nothing to choose and must match a
        // plain layout of those pieces.
        fixed.parameters["gores"] = 8;
        const ClothLayout kept = layOutGarment(cloak(), fixed, choice);
        QCOMPARE(kept.length, layOutOnCloth(buildPieces(cloak(), fixed), choice).length);
    }

    // Searched thoroughly, a garment's layout keeps every rule and is never
    // longer than the default search's; the cloak's choice of gores too.
    void aThoroughSearchIsNeverLonger_data() {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<ClothChoice>("choice");
        // The values stand for width, allowance, nap, fold and garments. The thorough flag follows
        // them and is left out here, since the test sets it itself on a copy.
        QTest::newRow("rubakha at 90 cm") << "Trubah" << ClothChoice{90, 1.5, false, false, 1};
        QTest::newRow("rubakha at 150 cm") << "Trubah" << ClothChoice{150, 1.5, false, false, 1};
        QTest::newRow("chainse at 90 cm") << "TShens2" << ClothChoice{90, 1.5, false, false, 1};
        QTest::newRow("quilted coat at 150 cm")
            << "TSteg2" << ClothChoice{150, 1.5, false, false, 1};
        QTest::newRow("new quilted coat at 150 cm")
            << "Tsteg3" << ClothChoice{150, 1.5, false, false, 1};
        QTest::newRow("cotte at 110 cm, nap") << "TKotta2" << ClothChoice{110, 1.5, true, false, 1};
        QTest::newRow("two chainses at 150 cm")
            << "TShens2" << ClothChoice{150, 1.5, false, false, 2};
        QTest::newRow("cloak at 110 cm") << "Tcoat" << ClothChoice{110, 1.5, false, false, 1};
        QTest::newRow("cloak at 150 cm") << "Tcoat" << ClothChoice{150, 1.5, false, false, 1};
    }
    void aThoroughSearchIsNeverLonger() {
        QFETCH(QString, sheet);
        QFETCH(ClothChoice, choice);
        const SheetDescription& description = *findSheet(sheet.toStdString());
        const PieceInputs inputs = pieceInputs(description, persons().front().second, {".", ","});
        const ClothLayout quick = layOutGarment(description, inputs, choice);
        ClothChoice longer = choice;
        longer.thorough = true;
        const ClothLayout thorough = layOutGarment(description, inputs, longer);
        QVERIFY(!thorough.cancelled);
        // The layout carries the choice it was made with, so the flag has to come back in it.
        QVERIFY(thorough.choice.thorough);
        // No leeway here, though equal lengths pass: the thorough search may find nothing better,
        // but it may not lose what the quick one found.
        QVERIFY2(thorough.length <= quick.length,
                 qPrintable(QString("%1 cm against %2 cm").arg(thorough.length).arg(quick.length)));
        PieceInputs own = inputs;
        ClothLayout laid = thorough;
        // Garments without a choice of gores give 0 and skip this block, which leaves their inputs
        // and notes as they are.
        if (const int gores = goresNamed(thorough)) {
            own.parameters["gores"] = gores;
            laid.notes.erase(laid.notes.begin());
        }
        checkLayout(buildPieces(description, own), longer, laid);
    }

    void theGoreCountComesOutTheSameEveryTime() {
        const ClothChoice choice{110, 1.5, false, false, 1};
        const ClothLayout first = layOutGarment(cloak(), cloakInputs(), choice);
        const ClothLayout second = layOutGarment(cloak(), cloakInputs(), choice);
        // The notes name the chosen count, so a different choice shows here before any coordinate
        // is compared.
        QCOMPARE(second.notes, first.notes);
        QCOMPARE(second.pieces.size(), first.pieces.size());
        for (std::size_t i = 0; i < first.pieces.size(); ++i) {
            const nesting::Outline& a = first.pieces[i].outline;
            const nesting::Outline& b = second.pieces[i].outline;
            QCOMPARE(b.size(), a.size());
            for (std::size_t k = 0; k < a.size(); ++k) {
                QCOMPARE(b[k].x, a[k].x);
                QCOMPARE(b[k].y, a[k].y);
            }
        }
    }

    // Choosing the count is one progress from nothing to the end, never going
    // back, over all the layouts it tries.
    void theGoreCountsProgressRunsOnce_data() {
        QTest::addColumn<bool>("thorough");
        QTest::newRow("default search") << false;
        QTest::newRow("thorough search") << true;
    }
    void theGoreCountsProgressRunsOnce() {
        QFETCH(bool, thorough);
        std::vector<std::pair<int, int>> reports;
        nesting::NestControl control;
        // The vector has no lock, so the reports have to arrive one at a time, as a single
        // progress would.
        control.progress = [&](int done, int total) { reports.emplace_back(done, total); };
        layOutGarment(cloak(), cloakInputs(), {150, 1.5, false, false, 1, thorough}, control);
        // Asks for enough reports to give the checks of their order some weight.
        QVERIFY(reports.size() > 20);
        for (std::size_t i = 1; i < reports.size(); ++i) {
            // The total must be known from the first report and stay fixed while the counts are
            // tried; only the part done may grow, and it may stand still.
            QCOMPARE(reports[i].second, reports.front().second);
            QVERIFY2(
                reports[i].first >= reports[i - 1].first,
                qPrintable(QString("%1 after %2").arg(reports[i].first).arg(reports[i - 1].first)));
        }
        // The first report has to fall in the first tenth. With a total of 1000 it must be below
        // 100.
        QVERIFY(reports.front().first < reports.front().second / 10);
        // The last report has to reach the total even though the number of layouts tried depends
        // on the choice.
        QCOMPARE(reports.back().first, reports.back().second);
    }

    // Cancelled before, between or within its layouts, the choice stops at
    // once and shows the best whole layout it has, or none.
    void cancellingStopsChoosingTheGores_data() {
        QTest::addColumn<double>("at");  // share of the progress; below 0: before it starts
        QTest::newRow("before it starts") << -1.0;
        QTest::newRow("a tenth of the way") << 0.1;
        QTest::newRow("nine tenths of the way") << 0.9;
    }
    void cancellingStopsChoosingTheGores() {
        QFETCH(double, at);
        // The search reads this flag through a pointer while the progress callback sets it, hence
        // an atomic. A negative share means it is set before the call.
        std::atomic<bool> cancel{at < 0};
        int reportsAfterCancel = 0;
        nesting::NestControl control;
        control.cancel = &cancel;
        // The report that reaches the share sets the flag and is not counted itself; one that
        // comes after it is. With a total of 1000 and a share of 0.1, the first report of 100 or
        // more cancels. The cast keeps the division from rounding down to 0.
        control.progress = [&](int done, int total) {
            if (cancel)
                ++reportsAfterCancel;
            else if (double(done) / total >= at)
                cancel = true;
        };
        const ClothChoice choice{150, 1.5, false, false, 1};
        const ClothLayout layout = layOutGarment(cloak(), cloakInputs(), choice, control);
        // Shows that the progress really reached the chosen share; otherwise the rows would test
        // an ordinary run.
        QVERIFY(cancel);
        QVERIFY(layout.cancelled);
        QCOMPARE(reportsAfterCancel, 0);
        if (at < 0) {
            QVERIFY(layout.pieces.empty());
            return;
        }
        // Even a tenth of the way in, a whole layout has to be ready. checkLayout compares the
        // counts of every piece, so a half-filled layout passed off as a result would fail.
        const int gores = goresNamed(layout);
        QVERIFY(gores > 0);
        PieceInputs own = cloakInputs();
        own.parameters["gores"] = gores;
        ClothLayout laid = layout;
        laid.notes.erase(laid.notes.begin());
        checkLayout(buildPieces(cloak(), own), choice, laid);
    }

    // The results are multiples of 5, and between 230 and 231 they jump from 235 to 240. That
    // holds the margin to at most 5 cm at 230 and more than 4 cm at 231. An empty layout gets no
    // margin, so nothing is bought for it.
    void purchaseIsRoundedUpWithAMargin_data() {
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("purchase");
        QTest::newRow("just under a step") << 229.0 << 235.0;
        QTest::newRow("margin crosses a step") << 231.0 << 240.0;
        QTest::newRow("exactly a step less the margin") << 230.0 << 235.0;
        QTest::newRow("nothing laid") << 0.0 << 0.0;
    }
    void purchaseIsRoundedUpWithAMargin() {
        QFETCH(double, length);
        QFETCH(double, purchase);
        // Only the length is set, so the purchase must follow from it alone, without pieces.
        ClothLayout layout;
        layout.length = length;
        QCOMPARE(layout.purchaseLength(), purchase);
    }
};

// Runs the tests without a graphical application, so no display is needed. The moc include below
// is required because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(ClothLayoutTest)
#include "ClothLayoutTest.moc"
