#include "Outline.h"

#include <algorithm>

namespace tavelin::geometry {
namespace {

Edge reversed(Edge edge) {
    std::reverse(edge.points.begin(), edge.points.end());
    return edge;
}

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
