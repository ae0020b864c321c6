// tavelin-render-icon SVG SIZE PNG: renders the program's scalable icon as a
// square PNG, through the same icon engine that would draw it at run time, so
// a bitmap built in holds the very pixels the scalable icon gives at its size.

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

int main(int argc, char** argv) {
    // Run while building, where there is no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int size = arguments.value(2).toInt();
    if (arguments.size() != 4 || size <= 0) {
        std::fputs("usage: tavelin-render-icon SVG SIZE PNG\n", stderr);
        return 2;
    }
    const QPixmap pixmap = QIcon(arguments.at(1)).pixmap(size, size);
    if (pixmap.size() != QSize(size, size)) {
        std::fprintf(stderr, "tavelin-render-icon: %s does not draw as a %d px square\n",
                     qPrintable(arguments.at(1)), size);
        return 1;
    }
    if (!pixmap.save(arguments.at(3), "PNG")) {
        std::fprintf(stderr, "tavelin-render-icon: cannot write %s\n", qPrintable(arguments.at(3)));
        return 1;
    }
    return 0;
}
