#include "Picture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <algorithm>

namespace tavelin {
namespace {

// Pixels built in uncompressed as raw 32-bit words, rows top to bottom; empty
// when the resource is missing, packed or not of that size. The pixmap draws
// straight from the program's own read-only pages, without a copy of them.
QPixmap builtInPixels(const QString& path, QSize size, QImage::Format format,
                      Qt::ImageConversionFlags flags = Qt::AutoColor) {
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    if (resource.size() != qint64(size.width()) * size.height() * 4) return {};
    const QImage image(resource.data(), size.width(), size.height(), size.width() * 4, format);
    return QPixmap::fromImage(image, flags);
}

}  // namespace

QString renderedPicturePath(const QString& fileName, QSize size) {
    return QStringLiteral(":/pictures/rendered/%1.%2x%3.rgb")
        .arg(fileName)
        .arg(size.width())
        .arg(size.height());
}

QPixmap renderPicture(const QString& fileName, QSize size, qreal devicePixelRatio) {
    if (devicePixelRatio == 1) {
        QPixmap rendered =
            builtInPixels(renderedPicturePath(fileName, size), size, QImage::Format_RGB32);
        if (!rendered.isNull()) return rendered;
    }
    return drawPicture(fileName, size, devicePixelRatio);
}

QPixmap drawPicture(const QString& fileName, QSize size, qreal devicePixelRatio) {
    const QString path = QStringLiteral(":/pictures/") + fileName;
    if (!QFile::exists(path)) return {};
    if (!fileName.endsWith(QLatin1String(".svg"))) {
        QPixmap raster(path);
        return raster;
    }
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::white);
    QSvgRenderer renderer(path);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QIcon programIcon() {
    // "tavelin-<size>.argb", smallest first as the window system was handed them.
    // Kept in the window system's own format: each window made is handed the
    // icon, twice by Qt, which converts pixmaps of any other format each time.
    const QDir folder(QStringLiteral(":/pictures/icon"));
    QList<int> sizes;
    for (const QString& file : folder.entryList())
        sizes << file.section(u'-', 1).section(u'.', 0, 0).toInt();
    std::sort(sizes.begin(), sizes.end());
    QIcon icon;
    for (int size : sizes) {
        icon.addPixmap(builtInPixels(folder.filePath(QStringLiteral("tavelin-%1.argb").arg(size)),
                                     QSize(size, size), QImage::Format_ARGB32,
                                     Qt::NoFormatConversion));
    }
    return icon;
}

}  // namespace tavelin
