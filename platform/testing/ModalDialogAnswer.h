#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <functional>

namespace tavelin {

// Answers each modal dialog of a kind (a print or file dialog) once it shows,
// so that a test can drive an action that asks.
template <typename Dialog>
class ModalDialogAnswer : public QObject {
public:
    explicit ModalDialogAnswer(std::function<void(Dialog&)> answer) : answer_(std::move(answer)) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            ++shown;
            answer_(*dialog);
        });
        timer_.start(10);
    }
    int shown = 0;

private:
    std::function<void(Dialog&)> answer_;
    QTimer timer_;
};

}  // namespace tavelin
