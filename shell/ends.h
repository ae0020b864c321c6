#pragma once

#include <QDialog>

class QPushButton;

namespace tavelin {

// The exit confirmation: "OK" ends the program at once, without the farewell.
class TAboutBox1 : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox1(QWidget* owner = nullptr);

    QPushButton* OKButton;
    QPushButton* Button1;

    void OKButtonClick();
    void Button1Click();

protected:
    // No button is the cancel button, so Escape does nothing here.
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tavelin
