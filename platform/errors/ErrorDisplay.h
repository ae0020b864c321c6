#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <utility>

class QWidget;

namespace tavelin {

// The application's title as the error display shows it: the program file's
// name without folder, cut at its first ".", every letter after the first in
// lower case ("tavelin" gives "Tavelin").
QString applicationTitle(const QString& programPath);

// The message as shown: a "." is appended when its last character sorts after ".".
QString displayedMessage(const QString& message);

// The one global error display: a message box captioned with the application's
// title, the error icon and one OK button. The program goes on afterwards.
void showError(const std::exception& error);

// Runs an event handler so that no exception unwinds through Qt's own code:
// whatever escapes the handler goes to the global error display.
template <typename Handler>
void runHandler(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        showError(error);
    }
}

// Wraps a handler for connecting to a signal: `connect(button, &QPushButton::clicked,
// guarded([this] { Button2Click(); }))`.
template <typename Handler>
auto guarded(Handler handler) {
    return [handler = std::move(handler)](auto&&...) { runHandler(handler); };
}

}  // namespace tavelin
