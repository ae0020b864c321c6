// tavelin-render-picture FILE WIDTH HEIGHT OUTPUT: draws a compiled-in picture
// at ratio 1 and writes its pixels raw (32-bit RGB, rows top to bottom) for
// renderPicture to load instead of drawing it again at every start.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "Picture.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "Usage: tavelin-render-picture FILE WIDTH HEIGHT OUTPUT\n");
        return 2;
    }
    // Drawing text needs the fonts, hence an application on a platform without a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString fileName = QString::fromLocal8Bit(argv[1]);
    const QSize size(std::atoi(argv[2]), std::atoi(argv[3]));
    const QImage image = tavelin::drawPicture(fileName, size, 1).toImage();
    if (image.isNull() || image.size() != size || image.format() != QImage::Format_RGB32) {
        std::fprintf(stderr,
                     "tavelin-render-picture: %s does not draw as an opaque %dx%d picture\n",
                     argv[1], size.width(), size.height());
        return 1;
    }
    QFile output(QString::fromLocal8Bit(argv[4]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        output.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) !=
            image.sizeInBytes()) {
        std::fprintf(stderr, "tavelin-render-picture: cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}
