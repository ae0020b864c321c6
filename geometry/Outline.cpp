#include "Outline.h"

#include <algorithm>

namespace tavelin::geometry {
namespace {

Edge reversed(Edge edge) {
    std::reverse(edge.points.begin(), edge.points.end());
    return edge;
}

// A corner of an outline cut along a line: which side of the line it lies on
// (0 on the line), and the edge of the outline the stretch from it belongs to.
struct CutCorner {
    Point at;
    int side = 0;
    std::size_t edge = 0;
};

}  // namespace

Polygon polygonOf(const Outline& outline) {
    Polygon polygon;
    for (const Edge& edge : outline) {
        polygon.insert(polygon.end(), edge.points.begin(), edge.points.end() - 1);
    }
    return polygon;
}

int foldEdge(const Outline& outline) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        if (outline[i].kind == EdgeKind::Fold) return static_cast<int>(i);
    }
    return -1;
}

Point reflect(Point p, Point a, Point b) {
    const Point along = b - a;
    const double t =
        ((p.x - a.x) * along.x + (p.y - a.y) * along.y) / (along.x * along.x + along.y * along.y);
    const Point foot = a + along * t;
    return foot * 2 - p;
}

Outline unfolded(const Outline& outline) {
    const int fold = foldEdge(outline);
    if (fold < 0) return outline;
    const Point a = outline[fold].start(), b = outline[fold].end();
    const std::size_t n = outline.size();
    // The half from the fold's end round to its start, then the same edges
    // mirrored and walked back.
    Outline half;
    for (std::size_t k = 1; k < n; ++k) half.push_back(outline[(fold + k) % n]);
    Outline whole = half;
    for (auto edge = half.rbegin(); edge != half.rend(); ++edge) {
        Edge image = reversed(*edge);
        for (Point& p : image.points) p = reflect(p, a, b);
        whole.push_back(std::move(image));
    }
    return whole;
}

std::vector<Outline> splitAlong(const Outline& outline, Point a, Point b) {
    const double length = distance(a, b);
    if (length <= 0) return {};
    const Point along = (b - a) * (1 / length);
    constexpr double onLine = 1e-6;  // cm
    const auto offset = [&](Point p) { return cross(along, p - a); };
    const auto sideOf = [&](Point p) {
        const double d = offset(p);
        return std::abs(d) <= onLine ? 0 : (d > 0 ? 1 : -1);
    };

    // Every corner, and a corner more where an edge crosses the line.
    std::vector<CutCorner> corners;
    for (std::size_t e = 0; e < outline.size(); ++e) {
        const std::vector<Point>& points = outline[e].points;
        for (std::size_t k = 0; k + 1 < points.size(); ++k) {
            const Point p = points[k], q = points[k + 1];
            const int sp = sideOf(p), sq = sideOf(q);
            corners.push_back({p, sp, e});
            if (sp * sq < 0) {
                const double dp = offset(p), dq = offset(q);
                corners.push_back({p + (q - p) * (dp / (dp - dq)), 0, e});
            }
        }
    }
    const std::size_t n = corners.size();
    // Where the outline goes from one side to the other; a corner that only
    // touches the line is not one.
    std::vector<std::size_t> crossings;
    for (std::size_t i = 0; i < n; ++i) {
        if (corners[i].side != 0) continue;
        const int before = corners[(i + n - 1) % n].side, after = corners[(i + 1) % n].side;
        if (before == 0 || after == 0) return {};  // an edge along the line
        if (before != after) crossings.push_back(i);
    }
    if (crossings.size() != 2) return {};

    const auto part = [&](std::size_t from, std::size_t to) {
        Outline result;
        std::size_t edge = outline.size();
        for (std::size_t i = from; i != to; i = (i + 1) % n) {
            if (corners[i].edge != edge) {
                edge = corners[i].edge;
                result.push_back({outline[edge].kind, {corners[i].at}});
            }
            result.back().points.push_back(corners[(i + 1) % n].at);
        }
        result.push_back({EdgeKind::Seam, {corners[to].at, corners[from].at}});
        return result;
    };
    std::vector<Outline> parts{part(crossings[0], crossings[1]), part(crossings[1], crossings[0])};
    for (const Outline& cut : parts) {
        const Polygon polygon = polygonOf(cut);
        if (!isSimple(polygon) || signedArea(polygon) <= 0) return {};
    }
    return parts;
}

Outline mirrored(const Outline& outline) {
    Outline image;
    for (auto edge = outline.rbegin(); edge != outline.rend(); ++edge) {
        Edge flipped = reversed(*edge);
        for (Point& p : flipped.points) p.x = -p.x;
        image.push_back(std::move(flipped));
    }
    return image;
}

}  // namespace tavelin::geometry
