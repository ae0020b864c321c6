#include "Picture.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace tavelin {

QPixmap renderPicture(const QString& fileName, QSize size, qreal devicePixelRatio) {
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

}  // namespace tavelin
