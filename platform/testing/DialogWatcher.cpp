/*
 * Polls for the active modal message box, records it and presses a button, so that a blocking
 * exec() in the tested code returns.
 */
#include "DialogWatcher.h"

#include <QAbstractButton>
#include <QApplication>

namespace tavelin {

DialogWatcher::DialogWatcher(QMessageBox::StandardButton answer) : answer_(answer) {
    connect(&timer_, &QTimer::timeout, this, &DialogWatcher::answerOpenDialog);
    // The box's nested event loop keeps this timer firing while exec() blocks.
    timer_.start(5);
}

std::vector<DialogWatcher::Dialog> DialogWatcher::take() {
    std::vector<Dialog> seen;
    seen.swap(dialogs_);
    return seen;
}

QString DialogWatcher::summary() const {
    QStringList texts;
    for (const Dialog& dialog : dialogs_)
        texts << dialog.title + QStringLiteral(": ") + dialog.text;
    return texts.join(QLatin1Char('\n'));
}

void DialogWatcher::answerOpenDialog() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    QStringList buttons;
    for (QAbstractButton* button : box->buttons()) buttons << button->text();
    // Recorded before the click, which may close the box.
    dialogs_.push_back(
        {box->windowTitle(), box->text(), box->icon(), box->objectName(), box->size(), buttons});
    QAbstractButton* button = box->button(answer_);
    // value(0) gives null for a box without buttons, where indexing the list would be out of
    // range.
    if (!button) button = box->buttons().value(0);
    if (button) button->click();
}

}  // namespace tavelin
