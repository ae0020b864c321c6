// tavelin-bare-window: the floor the program's start-up is measured against.
// A plain Qt program showing one window of the main window's size with sixty
// labels, a menu and a status bar, and nothing else: no store, no pictures, no
// other windows. Offscreen it quits at its first frame like
// tavelin-startup-bench; in an X server it is measured from outside, like the
// program itself, and stays until it is ended.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#include "FirstFrame.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        tavelin::bench::quitAtFirstFrame(QStringLiteral("BareWindow"));

    QMainWindow window;
    window.setObjectName(QStringLiteral("BareWindow"));
    window.setWindowTitle(QStringLiteral("Bare window"));
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    for (int i = 0; i < 60; ++i) {
        auto* label = new QLabel(QStringLiteral("Подпись номер %1").arg(i + 1), client);
        label->move(8 + (i / 20) * 220, 4 + (i % 20) * 24);
    }
    for (const char* title : {"Файл", "Правка", "Вид", "Справка"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(title));
        for (int item = 0; item < 5; ++item)
            menu->addAction(QStringLiteral("Пункт %1").arg(item + 1));
    }
    window.statusBar()->showMessage(QStringLiteral("Готово"));
    window.setFixedSize(668, 515 + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
