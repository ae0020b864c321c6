/*
 * Asks whether to quit, in a fixed-size modal dialog whose two buttons both close it. The
 * constructor builds the controls and connects each click, through guarded, to its handler. One
 * handler accepts and then stops the application's event loop; the other only rejects.
 */
#include "ends.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "Desktop.h"
#include "ErrorDisplay.h"

namespace tavelin {

TAboutBox1::TAboutBox1(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("AboutBox1"));
    setUpFixedWindow(this, QStringLiteral("Внимание!"), QSize(256, 111), BorderIcons::SystemMenu);
    setWindowFlag(Qt::Dialog);
    setModal(true);

    auto* text = new QLabel(QStringLiteral("Вы хотите завершить работу с программой ?"), this);
    text->setObjectName(QStringLiteral("StaticText1"));
    text->setGeometry(48, 24, 177, 33);
    text->setFont(windowFont(14, true));
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text->setWordWrap(true);
    QPalette red = text->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    text->setPalette(red);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(23, 76, 75, 25);
    OKButton->setFont(windowFont(11, true));
    // Enter presses this button unless the focus is on the other one, so a bare Enter confirms the
    // exit.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, guarded([this] { OKButtonClick(); }));

    Button1 = new QPushButton(QStringLiteral("Отмена"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(160, 76, 75, 25);
    Button1->setFont(windowFont(11, true));
    connect(Button1, &QPushButton::clicked, this, guarded([this] { Button1Click(); }));
    centreWhenFirstShown(this, CentreOn::Screen);
}

void TAboutBox1::OKButtonClick() {
    // Closes the dialog with the Accepted result first; exit() then only tells the event loop to
    // stop, and control still returns from here.
    accept();
    // Ends the program from inside the dialog: no close event of the main
    // window runs, so there is no farewell and a pending change is not stored.
    QApplication::exit(0);
}

void TAboutBox1::Button1Click() { reject(); }

void TAboutBox1::keyPressEvent(QKeyEvent* event) {
    // QDialog would treat Escape as reject(), so the key is dropped before it gets there; other
    // keys, Enter among them, keep their usual handling.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

}  // namespace tavelin
