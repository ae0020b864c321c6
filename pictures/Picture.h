#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace tavelin {

// A compiled-in picture (":/pictures/<fileName>") at its natural pixel size for
// the given device pixel ratio, so vector drawings stay sharp on high-density
// screens. A missing picture gives an empty pixmap. A drawing asked for at its
// own size at ratio 1 comes from its build-time rendering, which holds the very
// pixels drawPicture gives.
QPixmap renderPicture(const QString& fileName, QSize size, qreal devicePixelRatio);

// Draws the picture from its file, as renderPicture does without a build-time rendering.
QPixmap drawPicture(const QString& fileName, QSize size, qreal devicePixelRatio);

// Where the build-time rendering of a picture at a size lies: raw 32-bit RGB pixels.
QString renderedPicturePath(const QString& fileName, QSize size);

// The program's window icon, from its pixels built in at the sizes the window
// system is handed for the scalable icon (tavelin.svg).
QIcon programIcon();

}  // namespace tavelin
