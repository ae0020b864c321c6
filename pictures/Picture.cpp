#include "Picture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <algorithm>
#include <cstring>

namespace tavelin {
namespace {

QPixmap renderedPicture(const QString& fileName, QSize size) {
    const QResource resource(renderedPicturePath(fileName, size));
    if (!resource.isValid()) return {};
    const QByteArray pixels = resource.uncompressedData();
    if (pixels.size() != qsizetype(size.width()) * size.height() * 4) return {};
    // The image owns its pixels: the pixmap may go on sharing them.
    QImage image(size, QImage::Format_RGB32);
    std::memcpy(image.bits(), pixels.constData(), std::size_t(pixels.size()));
    return QPixmap::fromImage(std::move(image));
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
        QPixmap rendered = renderedPicture(fileName, size);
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
    QIcon icon;
    const QDir folder(QStringLiteral(":/pictures/icon"));
    QStringList files = folder.entryList();
    // Smallest first, as the window system was handed them: "tavelin-16.png"
    // before "tavelin-128.png".
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    for (const QString& file : files) icon.addFile(folder.filePath(file));
    return icon;
}

}  // namespace tavelin
