#include "ClothLayout.h"

#include <QLocale>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>

#include "Desktop.h"
#include "SeamAllowance.h"

namespace tavelin {
namespace {

constexpr double purchaseStep = 5;    // cm cloth is sold by
constexpr double purchaseMargin = 5;  // cm for straightening the cut end

// Choosing a number of pieces, its progress in thousandths.
constexpr int choiceProgressSteps = 1000;

using nesting::Outline;
using nesting::Point;

Point plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }

// Turned so the grain runs along the length, then mirrored left for right
// where a fold must come to lie at the left, then moved.
struct Frame {
    double angle = 0;  // degrees
    bool flip = false;
    Point shift;

    Point apply(geometry::Point p) const {
        const double c = std::cos(angle * M_PI / 180), s = std::sin(angle * M_PI / 180);
        const Point turned{c * p.x - s * p.y, s * p.x + c * p.y};
        return plus({flip ? -turned.x : turned.x, turned.y}, shift);
    }
};

// The turn that lays a piece's grain along the cloth's length (+y).
double grainAngle(const Piece& piece) {
    const geometry::Point g = piece.grainTo - piece.grainFrom;
    return std::atan2(g.x, g.y) * 180 / M_PI;
}

Outline inFrame(const geometry::Polygon& polygon, const Frame& frame) {
    Outline outline;
    for (geometry::Point p : polygon) outline.push_back(frame.apply(p));
    return outline;
}

double leftmost(const Outline& outline) {
    double x = outline.front().x;
    for (const Point& p : outline) x = std::min(x, p.x);
    return x;
}

// The outline's leftmost and rightmost x.
std::pair<double, double> acrossRange(const Outline& outline) {
    const auto [left, right] = std::minmax_element(
        outline.begin(), outline.end(), [](const Point& a, const Point& b) { return a.x < b.x; });
    return {left->x, right->x};
}

Point transformedPoint(Point p, const nesting::Placement& placement) {
    if (placement.mirrored) p.x = -p.x;
    const double c = std::cos(placement.rotation * M_PI / 180);
    const double s = std::sin(placement.rotation * M_PI / 180);
    return {c * p.x - s * p.y + placement.translation.x,
            s * p.x + c * p.y + placement.translation.y};
}

QString quoted(const std::string& name) {
    return QStringLiteral("«") + QString::fromStdString(name) + QStringLiteral("»");
}

QString centimetres(double value) { return QLocale().toString(value, 'f', 0); }

// A piece on its fold as it comes to the cloth's fold: its fold at x = 0, the
// rest to the right.
struct FoldPiece {
    Outline outline;
    Point grainFrom;
    Point grainTo;
};

// Whether the piece's fold runs along its grain, so it can lie on the cloth's fold.
bool foldAlongGrain(const Piece& piece) {
    const int fold = geometry::foldEdge(piece.outline);
    if (fold < 0) return false;
    const geometry::Point along = piece.outline[fold].end() - piece.outline[fold].start();
    const geometry::Point grain = piece.grainTo - piece.grainFrom;
    return std::abs(geometry::cross(along, grain)) <=
           1e-6 * std::hypot(along.x, along.y) * std::hypot(grain.x, grain.y);
}

FoldPiece foldPiece(const Piece& piece, const geometry::Allowances& allowances) {
    Frame frame;
    frame.angle = grainAngle(piece);
    const geometry::Edge& fold = piece.outline[geometry::foldEdge(piece.outline)];
    // The rest of the piece must lie to the right of its fold.
    const Point a = frame.apply(fold.start()), b = frame.apply(fold.end());
    Outline net = inFrame(geometry::polygonOf(piece.outline), frame);
    if (leftmost(net) < std::min(a.x, b.x) - 1e-6) frame.flip = true;
    const Point foldAt = frame.apply(fold.start());
    frame.shift = {-foldAt.x, 0};
    return {inFrame(geometry::cutOutline(piece.outline, allowances), frame),
            frame.apply(piece.grainFrom), frame.apply(piece.grainTo)};
}

// The whole piece's cutting line with its grain along the length.
Outline cutInFrame(const Piece& piece, const geometry::Allowances& allowances) {
    Frame frame;
    frame.angle = grainAngle(piece);
    return inFrame(geometry::cutOutline(geometry::unfolded(piece.outline), allowances), frame);
}

// How wide the piece lies across the strip: in the fold's column, or whole.
double widthOnStrip(const Piece& piece, const ClothChoice& choice,
                    const geometry::Allowances& allowances) {
    const auto [left, right] =
        acrossRange(choice.folded && foldAlongGrain(piece) ? foldPiece(piece, allowances).outline
                                                           : cutInFrame(piece, allowances));
    return right - left;
}

bool alongFold(const geometry::Outline& outline, const Piece::Line& line) {
    const int fold = geometry::foldEdge(outline);
    if (fold < 0) return false;
    const auto off = [&](geometry::Point p) {
        return std::abs(geometry::cross(line.to - line.from, p - line.from)) /
               geometry::distance(line.from, line.to);
    };
    return off(outline[fold].start()) < 1e-6 && off(outline[fold].end()) < 1e-6;
}

// The piece's outline cut along every piecing line; none when a line divides
// no part of it. A line along the fold makes the fold a seam.
std::vector<geometry::Outline> piecedOutlines(const Piece& piece) {
    std::vector<geometry::Outline> parts{piece.outline};
    for (const Piece::Line& line : piece.piecing) {
        std::vector<geometry::Outline> cut;
        bool divided = false;
        for (geometry::Outline& part : parts) {
            if (alongFold(part, line)) {
                part[geometry::foldEdge(part)].kind = geometry::EdgeKind::Seam;
                cut.push_back(std::move(part));
                divided = true;
                continue;
            }
            std::vector<geometry::Outline> halves = geometry::splitAlong(part, line.from, line.to);
            if (halves.empty()) {
                cut.push_back(std::move(part));
                continue;
            }
            divided = true;
            for (geometry::Outline& half : halves) cut.push_back(std::move(half));
        }
        if (!divided) return {};
        parts = std::move(cut);
    }
    return parts;
}

// The longest stretch along `unit` that lies inside the polygon, on one of a
// score of lines across it: a grain line the part's own shape holds.
std::pair<geometry::Point, geometry::Point> grainInside(const geometry::Polygon& polygon,
                                                        geometry::Point unit) {
    const geometry::Point across{-unit.y, unit.x};
    const auto dot = [](geometry::Point a, geometry::Point b) { return a.x * b.x + a.y * b.y; };
    double low = INFINITY, high = -INFINITY;
    for (geometry::Point p : polygon) {
        low = std::min(low, dot(p, across));
        high = std::max(high, dot(p, across));
    }
    std::pair<geometry::Point, geometry::Point> best{polygon.front(), polygon.front()};
    double longest = -1;
    constexpr int lines = 20;
    for (int k = 1; k < lines; ++k) {
        const double at = low + (high - low) * k / lines;
        std::vector<double> crossings;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const geometry::Point p = polygon[i], q = polygon[(i + 1) % polygon.size()];
            const double dp = dot(p, across) - at, dq = dot(q, across) - at;
            if ((dp < 0) == (dq < 0)) continue;
            crossings.push_back(dot(p + (q - p) * (dp / (dp - dq)), unit));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            if (crossings[i + 1] - crossings[i] <= longest) continue;
            longest = crossings[i + 1] - crossings[i];
            best = {across * at + unit * crossings[i], across * at + unit * crossings[i + 1]};
        }
    }
    return best;
}

// The parts of a piece pieced along its lines, named and numbered across the
// grain, each with the piece's grain within its own shape. A part off the
// fold of a piece cut on the fold is cut for both halves: twice, mirrored.
std::vector<Piece> partsOf(const Piece& piece, std::vector<geometry::Outline> outlines) {
    const geometry::Point grain = piece.grainTo - piece.grainFrom;
    const geometry::Point unit = grain * (1 / std::hypot(grain.x, grain.y));
    Frame frame;
    frame.angle = grainAngle(piece);
    std::vector<Piece> parts;
    for (geometry::Outline& outline : outlines) {
        Piece part;
        const bool bothHalves = piece.onFold() && geometry::foldEdge(outline) < 0;
        part.count = piece.count * (bothHalves ? 2 : 1);
        part.mirrored = piece.mirrored || bothHalves;
        part.outline = std::move(outline);
        std::tie(part.grainFrom, part.grainTo) =
            grainInside(geometry::polygonOf(part.outline), unit);
        parts.push_back(std::move(part));
    }
    // Left to right as laid, by where each part's middle lies across the grain.
    const auto across = [&](const Piece& part) {
        const auto [left, right] = acrossRange(inFrame(geometry::polygonOf(part.outline), frame));
        return left + right;
    };
    std::stable_sort(parts.begin(), parts.end(),
                     [&](const Piece& a, const Piece& b) { return across(a) < across(b); });
    for (std::size_t k = 0; k < parts.size(); ++k) {
        parts[k].name =
            piece.name + (parts.size() == 1 ? std::string(" — половина")
                                            : " — часть " + std::to_string(k + 1) + " из " +
                                                  std::to_string(parts.size()));
    }
    return parts;
}

// Every piece as it is laid: one wider than the strip that may be pieced is
// replaced by its parts, where they all fit, and a note says how. One that
// may not, or still does not fit, is left for the layout to report.
std::vector<Piece> piecedWhereTooWide(const std::vector<Piece>& pieces, const ClothChoice& choice,
                                      const geometry::Allowances& allowances, ClothLayout& layout) {
    std::vector<Piece> laid;
    for (const Piece& piece : pieces) {
        const double width = widthOnStrip(piece, choice, allowances);
        std::vector<Piece> parts;
        if (!piece.piecing.empty() && width > layout.stripWidth) {
            parts = partsOf(piece, piecedOutlines(piece));
        }
        const bool fit =
            !parts.empty() && std::all_of(parts.begin(), parts.end(), [&](const Piece& part) {
                return widthOnStrip(part, choice, allowances) <= layout.stripWidth;
            });
        if (!fit) {
            laid.push_back(piece);
            continue;
        }
        QStringList where;
        for (const Piece::Line& line : piece.piecing) where << QString::fromStdString(line.title);
        int cut = 0;
        for (const Piece& part : parts) cut += part.count / piece.count;
        QString note =
            QStringLiteral(
                "Деталь %1 шире ткани (ей нужна ткань не уже %2 см): она раскроена "
                "из %3 %4 со швом %5")
                .arg(quoted(piece.name), centimetres(std::ceil(choice.folded ? 2 * width : width)),
                     QLocale().toString(cut),
                     parts.size() == 1 ? QStringLiteral("половин") : QStringLiteral("частей"),
                     where.join(QStringLiteral(" и ")));
        if (choice.seam > 0) {
            note += QStringLiteral("; на шве у каждой части припуск %1 см")
                        .arg(QLocale().toString(choice.seam, 'g', 3));
        }
        layout.notes.push_back(note);
        laid.insert(laid.end(), parts.begin(), parts.end());
    }
    return laid;
}

}  // namespace

double ClothLayout::purchaseLength() const {
    if (length <= 0) return 0;
    return std::ceil((length + purchaseMargin) / purchaseStep) * purchaseStep;
}

ClothLayout layOutOnCloth(const std::vector<Piece>& pieces, const ClothChoice& choice,
                          const nesting::NestControl& control) {
    ClothLayout layout;
    layout.choice = choice;
    layout.stripWidth = choice.folded ? choice.width / 2 : choice.width;
    const geometry::Allowances allowances{choice.seam, choice.seam, choice.seam};
    const std::vector<Piece> pieced = piecedWhereTooWide(pieces, choice, allowances, layout);

    // Pieces cut on the fold of folded cloth lie with their fold on the
    // cloth's fold, the others nested round them.
    nesting::NestRequest request;
    request.width = layout.stripWidth;
    request.effort = choice.thorough ? nesting::thoroughEffort : 1;
    std::vector<const Piece*> itemPieces;
    std::vector<std::optional<FoldPiece>> onFold;  // per item, the piece as it lies on the fold
    for (const Piece& piece : pieced) {
        const int wanted = piece.count * choice.garments;
        if (choice.folded && foldAlongGrain(piece)) {
            FoldPiece laid = foldPiece(piece, allowances);
            nesting::NestItem item;
            item.name = piece.name;
            item.outline = laid.outline;
            item.count = wanted;
            // Turned end over end, its fold would face away from the cloth's.
            item.rotations = {0};
            item.atLeftEdge = true;
            request.items.push_back(std::move(item));
            itemPieces.push_back(&piece);
            onFold.push_back(std::move(laid));
            continue;
        }
        nesting::NestItem item;
        item.name = piece.name;
        item.outline = cutInFrame(piece, allowances);
        item.rotations = choice.nap ? std::vector<double>{0} : std::vector<double>{0, 180};
        if (choice.folded) {
            // Each placement cuts both layers: a mirrored pair.
            item.count = (wanted + 1) / 2;
            if (wanted % 2 == 1) {
                layout.notes.push_back(QStringLiteral("Деталь %1 нужна нечётное число раз: из "
                                                      "двух слоёв одна выйдет лишней")
                                           .arg(quoted(piece.name)));
            }
        } else {
            item.count = wanted;
            item.mirrored = piece.mirrored;
        }
        request.items.push_back(std::move(item));
        itemPieces.push_back(&piece);
        onFold.emplace_back();
    }

    // Per item, the pieces of it wanted where each cut gives two.
    std::vector<int> pairsWanted(request.items.size(), 0);
    for (std::size_t k = 0; k < request.items.size(); ++k) {
        if (choice.folded && !onFold[k]) pairsWanted[k] = itemPieces[k]->count * choice.garments;
    }

    nesting::NestResult result;
    if (!request.items.empty()) result = nesting::nest(request, control);
    layout.cancelled = result.cancelled;
    for (const nesting::TooWide& wide : result.tooWide) {
        ++layout.piecesTooWide;
        const QString name = quoted(request.items[wide.item].name);
        if (onFold[wide.item]) {
            layout.notes.push_back(QStringLiteral("Деталь %1 на сгибе шире половины ткани: ей "
                                                  "нужна ткань не уже %2 см")
                                       .arg(name, centimetres(std::ceil(2 * wide.narrowest))));
            continue;
        }
        layout.notes.push_back(QStringLiteral("Деталь %1 шире ткани: ей нужно %2 см по ширине. "
                                              "Нужна ткань шире или шов поперёк детали")
                                   .arg(name, centimetres(std::ceil(wide.narrowest))));
    }
    for (const nesting::Placement& placement : result.placements) {
        const Piece& piece = *itemPieces[placement.item];
        const QString name = QString::fromStdString(piece.name);
        if (const std::optional<FoldPiece>& laid = onFold[placement.item]) {
            layout.pieces.push_back({name, 0, 1, placement.outline,
                                     transformedPoint(laid->grainFrom, placement),
                                     transformedPoint(laid->grainTo, placement), true});
            continue;
        }
        Frame frame;
        frame.angle = grainAngle(piece);
        layout.pieces.push_back({name, 0, pairsWanted[placement.item] > 0 ? 2 : 1,
                                 placement.outline,
                                 transformedPoint(frame.apply(piece.grainFrom), placement),
                                 transformedPoint(frame.apply(piece.grainTo), placement), false});
    }
    layout.length = result.length;

    // Copies numbered per piece, those on the fold first, each in the order
    // the cutter comes to them along the cloth, and side by side from the
    // upper selvedge (the greater x) down.
    std::vector<ClothPiece*> inOrder;
    for (ClothPiece& laid : layout.pieces) inOrder.push_back(&laid);
    const auto start = [](const ClothPiece* laid) {
        double along = INFINITY, across = -INFINITY;
        for (const Point& p : laid->outline) {
            along = std::min(along, p.y);
            across = std::max(across, p.x);
        }
        return std::pair(along, -across);
    };
    std::stable_sort(inOrder.begin(), inOrder.end(), [&](const ClothPiece* a, const ClothPiece* b) {
        return a->onFold != b->onFold ? a->onFold : start(a) < start(b);
    });
    std::map<QString, int> copies;
    for (ClothPiece* laid : inOrder) laid->copy = ++copies[laid->name];
    // Of an odd count cut in pairs, the last pair's second piece is spare.
    for (std::size_t k = 0; k < request.items.size(); ++k) {
        if (pairsWanted[k] % 2 == 0) continue;
        for (ClothPiece& laid : layout.pieces) {
            if (laid.name == QString::fromStdString(request.items[k].name) &&
                laid.copy == (pairsWanted[k] + 1) / 2)
                laid.cut = 1;
        }
    }

    double area = 0;
    for (const ClothPiece& laid : layout.pieces)
        area += std::abs(nesting::signedArea(laid.outline));
    if (layout.length > 0) layout.used = area / (layout.stripWidth * layout.length);
    return layout;
}

ClothChoice openedOut(ClothChoice choice) {
    choice.folded = false;
    return choice;
}

std::optional<QString> openClothNote(const ClothLayout& folded, const ClothLayout& open) {
    if (!folded.choice.folded || open.choice.folded || folded.cancelled || open.cancelled ||
        open.pieces.empty() || open.piecesTooWide > 0)
        return std::nullopt;
    if (folded.piecesTooWide == 0 && open.purchaseLength() >= folded.purchaseLength())
        return std::nullopt;
    return QStringLiteral("На развёрнутой ткани хватит %1 м")
        .arg(QLocale().toString(open.purchaseLength() / 100, 'f', 2));
}

ClothLayout layOutGarment(const SheetDescription& sheet, const PieceInputs& inputs,
                          const ClothChoice& choice, const nesting::NestControl& control) {
    const PieceParameterDescription* count = nullptr;
    for (const PieceParameterDescription& parameter : sheet.pieces.parameters) {
        if (parameter.whole && !inputs.parameters.count(std::string(parameter.name))) {
            count = &parameter;
            break;
        }
    }
    if (!count) return layOutOnCloth(buildPieces(sheet, inputs), choice, control);

    // Searched thoroughly, each count is laid out by the default search too:
    // the thorough choice starts from the default's.
    struct Candidate {
        double value = 0;
        std::vector<Piece> pieces;
        std::optional<ClothLayout> quick, thorough;
    };
    std::vector<Candidate> candidates;
    for (double value = std::ceil(count->minimum); value <= count->maximum; ++value) {
        PieceInputs tried = inputs;
        tried.parameters[std::string(count->name)] = value;
        try {
            candidates.push_back({value, buildPieces(sheet, tried), std::nullopt, std::nullopt});
        } catch (const PieceFailure&) {
            // too many or too few for these measurements
        }
    }
    if (candidates.empty()) return layOutOnCloth(buildPieces(sheet, inputs), choice, control);

    // A short search does not rank the counts well enough (on a cloak it
    // missed the shortest count for one wearer and width in three, by up to
    // 7 %), so every count is searched fully, the counts side by side on the
    // machine's cores: each search stays the same for the same input, and so
    // does the choice.
    std::mutex reporting;
    std::vector<double> shares(candidates.size(), 0);  // how far each count's search is, 0–1
    int reported = 0;
    const auto cancelled = [&] { return control.cancel && control.cancel->load(); };
    // One progress over all the counts; it never goes back, and says nothing
    // once cancelled.
    const auto advance = [&](std::size_t index, double share) {
        if (!control.progress) return;
        const std::lock_guard<std::mutex> lock(reporting);
        shares[index] = std::max(shares[index], share);
        double done = 0;
        for (const double part : shares) done += part;
        const int now = int(choiceProgressSteps * done / double(shares.size()));
        if (now <= reported || cancelled()) return;
        reported = now;
        control.progress(reported, choiceProgressSteps);
    };
    ClothChoice quickly = choice;
    quickly.thorough = false;
    // The default search's share of a count's work.
    const double quickShare = choice.thorough ? 1.0 / (1 + nesting::thoroughEffort) : 1.0;
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    const auto work = [&] {
        for (std::size_t index; !cancelled() && (index = next++) < candidates.size();) {
            const auto layOut = [&](const ClothChoice& how, double from, double share) {
                nesting::NestControl part{control.cancel, {}};
                part.progress = [&, index, from, share](int done, int total) {
                    advance(index, from + share * double(done) / std::max(1, total));
                };
                return layOutOnCloth(candidates[index].pieces, how, part);
            };
            try {
                candidates[index].quick = layOut(quickly, 0, quickShare);
                if (choice.thorough && !cancelled())
                    candidates[index].thorough = layOut(choice, quickShare, 1 - quickShare);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(reporting);
                if (!failure) failure = std::current_exception();
                return;
            }
            advance(index, 1);
        }
    };
    const std::size_t threads =
        std::min<std::size_t>(candidates.size(), std::max(1, QThread::idealThreadCount()));
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers) helper.join();
    if (failure) std::rethrow_exception(failure);

    // A layout to choose from; none when cancelled before its first was finished.
    const auto finished = [](const std::optional<ClothLayout>& layout) -> const ClothLayout* {
        return layout && !(layout->cancelled && layout->pieces.empty()) ? &*layout : nullptr;
    };
    // The thorough layout, unless cut short to a longer one than the default's.
    const auto shortest = [&](const Candidate& candidate) {
        const ClothLayout* quick = finished(candidate.quick);
        const ClothLayout* thorough = finished(candidate.thorough);
        return !quick || (thorough && thorough->length <= quick->length) ? thorough : quick;
    };
    // Fewer pieces too wide first, then shorter; of two within 5 mm the one
    // taken first: the fewest pieces, or the default search's choice.
    struct Chosen {
        const Candidate* candidate = nullptr;
        const ClothLayout* layout = nullptr;
    };
    const auto choose = [&](auto layoutOf, Chosen best) {
        for (const Candidate& candidate : candidates) {
            const ClothLayout* layout = layoutOf(candidate);
            if (!layout) continue;
            if (!best.layout || (layout->piecesTooWide != best.layout->piecesTooWide
                                     ? layout->piecesTooWide < best.layout->piecesTooWide
                                     : layout->length < best.layout->length - 0.5))
                best = {&candidate, layout};
        }
        return best;
    };
    Chosen best = choose([&](const Candidate& candidate) { return finished(candidate.quick); }, {});
    if (choice.thorough) {
        if (best.candidate) best.layout = shortest(*best.candidate);
        best = choose(shortest, best);
    }
    // Cancelled after the last count was laid out, nothing was cut short.
    const bool interrupted =
        std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& candidate) {
            const std::optional<ClothLayout>& last =
                choice.thorough ? candidate.thorough : candidate.quick;
            return !last || last->cancelled;
        });
    if (!best.layout) {
        ClothLayout nothing;
        nothing.choice = choice;
        nothing.cancelled = true;
        return nothing;
    }
    ClothLayout chosen = *best.layout;
    chosen.choice = choice;
    chosen.cancelled = interrupted;
    chosen.chosenParameters[std::string(count->name)] = best.candidate->value;
    chosen.notes.insert(
        chosen.notes.begin(),
        QStringLiteral("%1: %2 — при этом числе раскрой на этой ткани короче всего")
            .arg(toQString(count->title), QLocale().toString(best.candidate->value)));
    return chosen;
}

}  // namespace tavelin
