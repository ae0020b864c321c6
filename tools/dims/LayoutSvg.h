#pragma once

// A layout drawn to scale as SVG, its sizes in millimetres: the cloth as a band
// with the length running to the right and its selvedges above and below, each
// piece with its name and copy number.

#include <QByteArray>

#include "Nesting.h"

namespace tavelin {

QByteArray layoutToSvg(const nesting::NestRequest& request, const nesting::NestResult& result);

}  // namespace tavelin
