// Linked with the program's own main.cpp into tavelin-startup-bench: the whole
// start-up, unchanged, ending as soon as the main window has painted its first
// frame (the program itself takes no switch for that).

#include <QCoreApplication>

#include "FirstFrame.h"

namespace {

void quitAtMainWindowFirstFrame() { tavelin::bench::quitAtFirstFrame(QStringLiteral("Form1")); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(quitAtMainWindowFirstFrame)
