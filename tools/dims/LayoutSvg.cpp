/*
 * Writes a nesting result as SVG text: a header, a white ground, the cloth's rectangle, then one
 * group per placement with its polygon and label. Coordinates stay in the layout's centimetres,
 * and the header gives them their true size. One lambda turns both outlines and label positions,
 * so they stay together. Names are looked up by item index, so the request must be the one the
 * result came from.
 */
#include "LayoutSvg.h"

#include <QString>
#include <algorithm>

namespace tavelin {

namespace {

// The ampersand goes first; replaced later, it would hit the ampersands of the entities written by
// the other steps.
QString escaped(QString text) {
    return text.replace('&', "&amp;")
        .replace('<', "&lt;")
        .replace('>', "&gt;")
        .replace('"', "&quot;");
}

}  // namespace

QByteArray layoutToSvg(const nesting::NestRequest& request, const nesting::NestResult& result) {
    const double margin = 2;
    const double length = std::max(result.length, 1.0);
    const double width = request.width;
    // The cloth's length runs to the right, turned a quarter so pieces keep their hand.
    const auto at = [&](const nesting::Point& p) {
        // With a width of 150, the point (10, 30) becomes 32.000,142.000; swapping the axes
        // without subtracting x would mirror the piece.
        return QStringLiteral("%1,%2")
            .arg(margin + p.y, 0, 'f', 3)
            .arg(margin + width - p.x, 0, 'f', 3);
    };
    // One viewBox unit is a centimetre: a length of 200 gives a viewBox 204.000 wide and a width
    // of 2040.0mm.
    QString svg = QStringLiteral(
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1mm\" height=\"%2mm\" "
                      "viewBox=\"0 0 %3 %4\">\n")
                      .arg((length + 2 * margin) * 10, 0, 'f', 1)
                      .arg((width + 2 * margin) * 10, 0, 'f', 1)
                      .arg(length + 2 * margin, 0, 'f', 3)
                      .arg(width + 2 * margin, 0, 'f', 3);
    svg += QStringLiteral("<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n");
    svg += QStringLiteral(
               "<rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%3\" fill=\"#f4efe4\" "
               "stroke=\"#6b5b3e\" stroke-width=\"0.3\"/>\n")
               .arg(margin)
               .arg(length, 0, 'f', 3)
               .arg(width, 0, 'f', 3);
    // A cloth 140 wide allows 3.5; the lower bound of 1.2 keeps this above the 0.6 used below, as
    // std::clamp needs ordered bounds.
    const double largestFont = std::clamp(width / 40, 1.2, 4.0);
    for (const nesting::Placement& placement : result.placements) {
        QString points;
        double left = placement.outline[0].x, right = left, bottom = placement.outline[0].y,
               top = bottom;
        // The name goes at the piece's centre of area, where a triangle has room.
        nesting::Point centre;
        const double area = nesting::signedArea(placement.outline);
        for (std::size_t i = 0, n = placement.outline.size(); i < n; ++i) {
            const nesting::Point& p = placement.outline[i];
            const nesting::Point& q = placement.outline[(i + 1) % n];
            points += at(p) + ' ';
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            bottom = std::min(bottom, p.y);
            top = std::max(top, p.y);
            // For the triangle (0,0), (6,0), (0,3) with area 9 only the second edge counts, its
            // cross product of 18 giving the centre (2, 1).
            const double twice = p.x * q.y - q.x * p.y;
            centre.x += (p.x + q.x) * twice / (6 * area);
            centre.y += (p.y + q.y) * twice / (6 * area);
        }
        const double fontSize =
            std::clamp(std::min(right - left, top - bottom) / 4, 0.6, largestFont);
        const QString name = QString::fromStdString(request.items[placement.item].name);
        svg +=
            QStringLiteral("<g><title>%1 %2</title>\n").arg(escaped(name)).arg(placement.copy + 1);
        svg +=
            QStringLiteral(
                "<polygon points=\"%1\" fill=\"%2\" stroke=\"#202020\" stroke-width=\"0.15\"/>\n")
                .arg(points.trimmed(), placement.mirrored ? "#c9d9ec" : "#e8d3b0");
        // arg() writes these numbers with a decimal point whatever the locale, so the one comma
        // separates x from y.
        const QString position = at(centre);
        const qsizetype comma = position.indexOf(',');
        svg += QStringLiteral(
                   "<text x=\"%1\" y=\"%2\" font-family=\"Liberation Sans\" font-size=\"%3\" "
                   "text-anchor=\"middle\" dominant-baseline=\"middle\" fill=\"#000000\">%4 "
                   "%5</text></g>\n")
                   .arg(position.left(comma), position.mid(comma + 1))
                   .arg(fontSize, 0, 'f', 2)
                   .arg(escaped(name))
                   .arg(placement.copy + 1);
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

}  // namespace tavelin
