// The program's entry point: start-up behind the splash, then the main loop.

#include <QApplication>

#include "Picture.h"
#include "Startup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // No style is forced: the controls take the desktop's own visual style
    // (Qt falls back to Fusion where the desktop has none).
    QApplication::setWindowIcon(tavelin::programIcon());
    return tavelin::runProgram();
}
