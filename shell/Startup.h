#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace tavelin {

class TForm1;
class Thello;

// One window the program creates at start-up, in order.
struct StartupWindow {
    using Creation = std::function<std::unique_ptr<QWidget>(TForm1& main)>;
    const char* className;
    Creation create;
};

// The windows start-up creates after the main window, in order.
const std::vector<StartupWindow>& startupWindows();

// The window with this form object name ("Shens2"), or nullptr.
QWidget* formObject(const QString& name);

// The text of the "Application Error" box for an error that stopped start-up.
QString applicationErrorText(const std::exception& error, const QString& programPath);

struct ProgramWindows {
    std::unique_ptr<TForm1> main;
    // Destroyed before the main window: they read its boxes.
    std::vector<std::unique_ptr<QWidget>> others;
};

// Shows the splash and returns once it is on the screen and painted, or after
// half a second when the window system does not show it. Meanwhile only
// events that are not input are handled.
void showSplash(Thello& splash);

// Creates the main window, which opens the store, and then every other window
// in order, advancing the splash by one step after each.
ProgramWindows createWindows(Thello& splash);

// Shows the splash, creates every window behind it and runs the main loop.
// Returns the program's exit code: 1 when a window could not be created.
int runProgram();

}  // namespace tavelin
