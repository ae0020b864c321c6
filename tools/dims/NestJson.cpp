/*
 * Turns the layout engine's JSON request into a NestRequest, and its result back into JSON.
 * Reading goes from the document down to single numbers through small checkers that are told the
 * name of what they read, so a refusal says where the trouble lies. The first refusal throws out
 * of the whole reading, and no partial request is returned. Writing checks nothing and looks names
 * up by item index, so it needs the request that the result came from.
 */
#include "NestJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

namespace tavelin {

namespace {

using nesting::NestItem;
using nesting::NestRequest;
using nesting::NestResult;
using nesting::Outline;

[[noreturn]] void refuse(const QString& message) {
    throw std::invalid_argument(message.toStdString());
}

double number(const QJsonValue& value, const QString& what) {
    // An absent key arrives as an undefined value, which is no number either, so this also refuses
    // a request without a width.
    if (!value.isDouble()) refuse(what + " is not a number");
    return value.toDouble();
}

int whole(const QJsonValue& value, const QString& what) {
    const double n = number(value, what);
    // The round trip through int drops a fraction: 2.5 becomes 2 and is refused, 3.0 stays 3.
    if (n != double(int(n))) refuse(what + " is not a whole number");
    return int(n);
}

Outline outlineFrom(const QJsonValue& value, const QString& what) {
    if (!value.isArray()) refuse(what + " is not a list of points");
    Outline outline;
    for (const QJsonValue& point : value.toArray()) {
        const QJsonArray xy = point.toArray();
        // toArray gives an empty array for anything that is not one, so the conversion can precede
        // this check. Messages grow level by level, e.g. "item 2: outline: x is not a number".
        if (!point.isArray() || xy.size() != 2) refuse(what + " holds a point that is not [x, y]");
        outline.push_back({number(xy[0], what + ": x"), number(xy[1], what + ": y")});
    }
    return outline;
}

QJsonArray outlineToJson(const Outline& outline) {
    QJsonArray points;
    for (const nesting::Point& p : outline) points.append(QJsonArray{p.x, p.y});
    return points;
}

QString itemName(const NestRequest& request, std::size_t item) {
    return QString::fromStdString(request.items[item].name);
}

}  // namespace

NestRequest nestRequestFromJson(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        refuse(
            QStringLiteral("not JSON at offset %1: %2").arg(error.offset).arg(error.errorString()));
    if (!document.isObject()) refuse("not a JSON object");
    const QJsonObject root = document.object();
    NestRequest request;
    request.width = number(root["width"], "width");
    // Gap and searches keep NestRequest's own initial values when the key is absent; a key present
    // with null is refused.
    if (root.contains("gap")) request.gap = number(root["gap"], "gap");
    if (root.contains("searches")) request.searches = whole(root["searches"], "searches");
    if (!root["items"].isArray()) refuse("items is not a list");
    int index = 0;
    for (const QJsonValue& value : root["items"].toArray()) {
        ++index;
        const QString where = QStringLiteral("item %1").arg(index);
        if (!value.isObject()) refuse(where + " is not an object");
        const QJsonObject object = value.toObject();
        NestItem item;
        // An item without a name is called by its place, counted from 1, e.g. "item 3".
        item.name =
            object.contains("name") ? object["name"].toString().toStdString() : where.toStdString();
        item.count = object.contains("count") ? whole(object["count"], where + ": count") : 1;
        if (object.contains("rotations")) {
            if (!object["rotations"].isArray()) refuse(where + ": rotations is not a list");
            // A given list replaces the rotations a NestItem starts with instead of adding to
            // them.
            item.rotations.clear();
            for (const QJsonValue& rotation : object["rotations"].toArray())
                item.rotations.push_back(number(rotation, where + ": rotation"));
        }
        if (object.contains("mirrored")) {
            if (!object["mirrored"].isBool()) refuse(where + ": mirrored is not true or false");
            item.mirrored = object["mirrored"].toBool();
        }
        item.outline = outlineFrom(object["outline"], where + ": outline");
        request.items.push_back(std::move(item));
    }
    return request;
}

QByteArray layoutToJson(const NestRequest& request, const NestResult& result) {
    QJsonArray pieces;
    for (const nesting::Placement& placement : result.placements) {
        pieces.append(QJsonObject{{"name", itemName(request, placement.item)},
                                  {"copy", placement.copy + 1},
                                  {"rotation", placement.rotation},
                                  {"mirrored", placement.mirrored},
                                  {"outline", outlineToJson(placement.outline)}});
    }
    QJsonArray tooWide;
    for (const nesting::TooWide& item : result.tooWide) {
        tooWide.append(QJsonObject{{"name", itemName(request, item.item)},
                                   {"count", request.items[item.item].count},
                                   {"narrowest", item.narrowest}});
    }
    QJsonObject root{{"width", request.width},
                     {"length", result.length},
                     {"used", result.used},
                     {"pieces", pieces}};
    // Readers find this key only when some item did not fit the width.
    if (!tooWide.isEmpty()) root["tooWide"] = tooWide;
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

}  // namespace tavelin
