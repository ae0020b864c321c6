#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QObject>
#include <QTimer>
#include <functional>

namespace tavelin {

// Answers each modal dialog of a kind (a print or file dialog) once it shows
// and has the keyboard, as a user meets it, so that a test can drive an
// action that asks.
template <typename Dialog>
class ModalDialogAnswer : public QObject {
public:
    explicit ModalDialogAnswer(std::function<void(Dialog&)> answer) : answer_(std::move(answer)) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || !dialog->isActiveWindow()) return;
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

// Saves as `file` the way a user does: types the whole path into the file
// name box and presses Save. QFileDialog::selectFile() would only move to the
// file's folder, since it leaves a name box that has the keyboard as it is.
inline ModalDialogAnswer<QFileDialog> saveAs(const QString& file) {
    return ModalDialogAnswer<QFileDialog>([file](QFileDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) qFatal("the save dialog has no file name box");
        name->setText(file);
        static_cast<QDialog&>(dialog).accept();  // as its Save button does
    });
}

}  // namespace tavelin
