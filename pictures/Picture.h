#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace tavelin {

// Renders a compiled-in picture (":/pictures/<fileName>") at its natural pixel
// size for the given device pixel ratio, so vector drawings stay sharp on
// high-density screens. A missing picture gives an empty pixmap.
QPixmap renderPicture(const QString& fileName, QSize size, qreal devicePixelRatio);

}  // namespace tavelin
