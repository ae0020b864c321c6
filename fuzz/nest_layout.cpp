// The layout engine on small arbitrary sets of polygons.
//
// Input: a byte for the cloth's width (1–200 cm) and one for the gap (0–1.9 cm);
// then items, each a byte (count 1–3, every second copy mirrored or not, one of
// four sets of turns), a byte for its number of corners (3–8) and two bytes
// per corner (x and y, in quarter centimetres up to 64 cm).
//
// Properties: a set the engine refuses is refused with std::invalid_argument
// and nothing else; every copy is placed unless its item is reported wider than
// the cloth, which it is in every allowed turn; every placed piece lies within
// the width after the start of the cloth, turned only as allowed. For simple
// polygons also: no two pieces come closer than the gap less 0.2 mm, and the
// length is not below the pieces' area over the width.

#include <algorithm>
#include <clipper.hpp>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "FuzzCheck.h"
#include "Nesting.h"
#include "OverlapCheck.h"

using namespace tavelin;
using namespace tavelin::fuzz;
using nesting::Outline;
using nesting::Point;

namespace {

double crossOf(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool segmentsMeet(Point a, Point b, Point c, Point d) {
    const double d1 = crossOf(c, d, a), d2 = crossOf(c, d, b);
    const double d3 = crossOf(a, b, c), d4 = crossOf(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    const auto onSegment = [](Point p, Point q, Point r) {
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) &&
               std::min(p.y, q.y) <= r.y && r.y <= std::max(p.y, q.y);
    };
    return (d1 == 0 && onSegment(c, d, a)) || (d2 == 0 && onSegment(c, d, b)) ||
           (d3 == 0 && onSegment(a, b, c)) || (d4 == 0 && onSegment(a, b, d));
}

// No two edges meet but neighbours at their shared corner, and no corner twice.
bool isSimple(const Outline& outline) {
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (outline[i].x == outline[j].x && outline[i].y == outline[j].y) return false;
            const bool neighbours = j == i + 1 || (i == 0 && j == n - 1);
            if (neighbours) continue;
            if (segmentsMeet(outline[i], outline[(i + 1) % n], outline[j], outline[(j + 1) % n]))
                return false;
        }
    }
    // Neighbouring edges folded back onto each other.
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = outline[i], b = outline[(i + 1) % n], c = outline[(i + 2) % n];
        if (crossOf(a, b, c) == 0 && (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y) < 0)
            return false;
    }
    return true;
}

double widthAcross(const Outline& outline, double degrees, bool mirrored) {
    const double a = degrees * 3.14159265358979323846 / 180;
    double low = 1e300, high = -1e300;
    for (Point p : outline) {
        if (mirrored) p.x = -p.x;
        const double x = std::cos(a) * p.x - std::sin(a) * p.y;
        low = std::min(low, x);
        high = std::max(high, x);
    }
    return high - low;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    static const std::vector<std::vector<double>> turnSets{
        {0}, {0, 180}, {0, 90, 180, 270}, {0, 45, 137.5}};
    nesting::NestRequest request;
    request.width = 1 + data[0] % 200;
    request.gap = (data[1] % 20) / 10.0;
    request.searches = 2;
    request.effort = 1 + data[1] / 128;  // half the inputs also search a second walk
    std::size_t at = 2;
    while (at + 2 <= size && request.items.size() < 5) {
        const std::uint8_t head = data[at++];
        const std::size_t corners = 3 + data[at++] % 6;
        if (at + 2 * corners > size) break;
        nesting::NestItem item;
        item.name = std::to_string(request.items.size() + 1);
        item.count = 1 + head % 3;
        item.mirrored = head & 8;
        item.rotations = turnSets[(head >> 4) % turnSets.size()];
        for (std::size_t c = 0; c < corners; ++c, at += 2)
            item.outline.push_back({(data[at] % 256) / 4.0, (data[at + 1] % 256) / 4.0});
        request.items.push_back(std::move(item));
    }
    if (request.items.empty()) return 0;

    nesting::NestResult result;
    try {
        result = nesting::nest(request);
    } catch (const std::invalid_argument&) {
        return 0;
    }

    bool allSimple = true;
    double area = 0;
    for (std::size_t i = 0; i < request.items.size(); ++i) {
        const nesting::NestItem& item = request.items[i];
        allSimple = allSimple && isSimple(item.outline);
        const bool tooWide = std::any_of(result.tooWide.begin(), result.tooWide.end(),
                                         [&](const nesting::TooWide& t) { return t.item == i; });
        const int placed =
            int(std::count_if(result.placements.begin(), result.placements.end(),
                              [&](const nesting::Placement& p) { return p.item == i; }));
        require(placed == (tooWide ? 0 : item.count), "every copy placed or its item reported",
                "item " + item.name);
        if (tooWide) {
            const auto fits = [&](bool mirrored) {
                return std::any_of(item.rotations.begin(), item.rotations.end(), [&](double r) {
                    return widthAcross(item.outline, r, mirrored) <= request.width - 1e-6;
                });
            };
            require(!fits(false) || (item.mirrored && item.count > 1 && !fits(true)),
                    "an item reported too wide does not fit", "item " + item.name);
        } else {
            area += std::abs(nesting::signedArea(item.outline)) * item.count;
        }
    }
    for (const nesting::Placement& placement : result.placements) {
        const nesting::NestItem& item = request.items[placement.item];
        require(std::find(item.rotations.begin(), item.rotations.end(), placement.rotation) !=
                    item.rotations.end(),
                "only allowed turns");
        require(placement.mirrored == (item.mirrored && placement.copy % 2 == 1),
                "every second copy mirrored");
        for (const Point& p : placement.outline) {
            require(p.x >= -1e-6 && p.x <= request.width + 1e-6 && p.y >= -1e-6 &&
                        p.y <= result.length + 1e-6,
                    "within the cloth", std::to_string(p.x) + ", " + std::to_string(p.y));
        }
    }
    if (!allSimple || result.placements.empty()) return 0;
    require(result.length >= area / request.width - 1e-4, "no shorter than the area allows");
    std::vector<ClipperLib::Paths> pieces;
    for (const nesting::Placement& placement : result.placements)
        pieces.push_back(nesting::check::grown(placement.outline, (request.gap - 0.02) / 2));
    for (std::size_t a = 0; a < pieces.size(); ++a) {
        for (std::size_t b = a + 1; b < pieces.size(); ++b) {
            const double common = nesting::check::overlapArea(pieces[a], pieces[b]);
            require(common <= 1e-4, "no two pieces overlap",
                    std::to_string(common) + " cm² between placements " + std::to_string(a) +
                        " and " + std::to_string(b));
        }
    }
    return 0;
}
