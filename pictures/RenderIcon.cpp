// tavelin-render-icon SVG SIZE OUTPUT: renders the program's scalable icon as a
// square bitmap, through the same icon engine that would draw it at run time,
// so a bitmap built in holds the very pixels the scalable icon gives at its
// size. OUTPUT is a PNG file, or with the suffix .argb the raw 32-bit pixels,
// rows top to bottom, not premultiplied, as the X window system takes a window's
// icon: the program loads them without decoding and hands them over as they are.

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>

namespace {

bool writeRaw(const QImage& picture, const QString& fileName) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) ==
               image.sizeInBytes();
}

}  // namespace

int main(int argc, char** argv) {
    // Run while building, where there is no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int size = arguments.value(2).toInt();
    if (arguments.size() != 4 || size <= 0) {
        std::fputs("usage: tavelin-render-icon SVG SIZE OUTPUT\n", stderr);
        return 2;
    }
    const QPixmap pixmap = QIcon(arguments.at(1)).pixmap(size, size);
    if (pixmap.size() != QSize(size, size)) {
        std::fprintf(stderr, "tavelin-render-icon: %s does not draw as a %d px square\n",
                     qPrintable(arguments.at(1)), size);
        return 1;
    }
    const QString output = arguments.at(3);
    const bool written = output.endsWith(QLatin1String(".argb"))
                             ? writeRaw(pixmap.toImage(), output)
                             : pixmap.save(output, "PNG");
    if (!written) {
        std::fprintf(stderr, "tavelin-render-icon: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
