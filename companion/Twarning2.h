#pragma once

#include "CompanionWindow.h"

class QPlainTextEdit;
class QPushButton;

namespace tavelin {

// The notice the main window's "Внимание !" button shows: how to read the
// dimensions, and where to report mistakes.
class Twarning2 : public CompanionWindow {
    Q_OBJECT

public:
    Twarning2();

public slots:
    void Button1Click();

private:
    QPlainTextEdit* Memo1;
    QPushButton* Button1;
};

}  // namespace tavelin
