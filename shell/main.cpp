// The program's entry point: start-up behind the splash, then the main loop.

#include <QApplication>
#include <thread>

#include "Desktop.h"
#include "Picture.h"
#include "Startup.h"

int main(int argc, char** argv) {
    std::jthread fontConfiguration(tavelin::readFontConfiguration);
    QApplication app(argc, argv);
    // No style is forced: the controls take the desktop's own visual style
    // (Qt falls back to Fusion where the desktop has none).
    QApplication::setWindowIcon(tavelin::programIcon());
    fontConfiguration.join();
    return tavelin::runProgram();
}
