#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <vector>

namespace tavelin {

// Watches for modal message boxes while a test runs, records each one and
// answers it, so that a test can expect a box and a test that expects none
// can see that none came.
class DialogWatcher : public QObject {
public:
    struct Dialog {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QString objectName;
        QSize size;           // the box as it showed
        QStringList buttons;  // their texts, in the box's order
    };

    // `answer` is the button pressed in every box that shows.
    explicit DialogWatcher(QMessageBox::StandardButton answer = QMessageBox::Ok);

    void setAnswer(QMessageBox::StandardButton answer) { answer_ = answer; }
    const std::vector<Dialog>& dialogs() const { return dialogs_; }
    // Forgets the boxes seen so far and returns them.
    std::vector<Dialog> take();
    // The texts of the boxes seen so far, one a line; empty when none showed.
    QString summary() const;

private:
    void answerOpenDialog();

    QTimer timer_;
    QMessageBox::StandardButton answer_;
    std::vector<Dialog> dialogs_;
};

}  // namespace tavelin
