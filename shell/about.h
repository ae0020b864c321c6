#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace tavelin {

// Names the program and its edition and offers the authors' mail and web links.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* owner = nullptr);

    // Made when the box is first shown; null until then.
    QLabel* Label1 = nullptr;  // the mail link
    QLabel* Label3 = nullptr;  // the web link
    QPushButton* OKButton = nullptr;

    void OKButtonClick();
    void Label1Click();
    void Label3Click();

    // Opens an address with the desktop's default handler for its scheme. The
    // result is not examined: nothing is shown when no handler is registered.
    void OpenAddress(const QString& address, const QString& parameters, const QString& folder,
                     int showCommand);

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildContents();

    QLabel* edition_ = nullptr;
};

}  // namespace tavelin
