#pragma once

// The layout engine's request and result as JSON: the request gives `width`
// (cm), optionally `gap` and `searches`, and `items`, each with `count`,
// `rotations` (degrees), `outline` ([[x, y], …] in cm), optionally `name` and
// `mirrored`; the layout gives `width`, `length`, `used` and, per placed piece,
// `name`, `copy` (1-based), `rotation`, `mirrored` and `outline` as placed.

#include <QByteArray>

#include "Nesting.h"

namespace tavelin {

// Throws std::invalid_argument saying what is wrong where.
nesting::NestRequest nestRequestFromJson(const QByteArray& json);

QByteArray layoutToJson(const nesting::NestRequest& request, const nesting::NestResult& result);

}  // namespace tavelin
