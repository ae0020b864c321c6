#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace tavelin {

// The application's current hint: each time the event loop falls idle, the
// hint of the control under the mouse pointer, or of its nearest enclosing
// control that has one, in any window of the program.
class ApplicationHint : public QObject {
public:
    static ApplicationHint& instance();

    const QString& current() const { return current_; }
    // Runs whenever the current hint changes.
    void setOnHint(std::function<void()> handler) { onHint_ = std::move(handler); }

    // The hint a control stands for: its own or its nearest ancestor's, the
    // part after the first "|".
    static QString hintAt(const QWidget* control);

    // Looks under the pointer now; the idle watch calls this.
    void update();

private:
    ApplicationHint();

    QString current_;
    std::function<void()> onHint_;
};

}  // namespace tavelin
