#include "about.h"

#include <QDesktopServices>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "Authors.h"
#include "Desktop.h"
#include "ErrorDisplay.h"
#include "Picture.h"

namespace tavelin {
namespace {

// The show command the links pass on: show the window normally.
constexpr int showNormally = 5;

QLabel* addText(QWidget* panel, const char* name, const QString& text, QRect area, QFont font,
                QColor colour) {
    auto* label = new QLabel(text, panel);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(area);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// A link the keyboard reaches too: Tab selects it, Enter opens it. It keeps
// the plain red text of the box.
class LinkLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // A plain label would take the focus first and select its link only at the next Tab.
    void focusInEvent(QFocusEvent* event) override {
        QLabel::focusInEvent(event);
        if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
            focusNextPrevChild(event->reason() == Qt::TabFocusReason);
        }
    }
};

QLabel* addLink(QWidget* panel, const char* name, const QString& text, QRect area,
                const QString& tooltip) {
    auto* link = new LinkLabel(panel);
    link->setObjectName(QString::fromLatin1(name));
    link->setGeometry(area);
    link->setFont(windowFont());
    link->setTextFormat(Qt::RichText);
    link->setText(QStringLiteral("<a href=\"#\" style=\"color: red; text-decoration: none\">%1</a>")
                      .arg(text.toHtmlEscaped()));
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    link->setAccessibleName(text);
    link->adjustSize();
    link->setCursor(Qt::PointingHandCursor);
    setHint(link, tooltip);
    return link;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("AboutBox"));
    setUpFixedWindow(this, QStringLiteral("О программе"), QSize(364, 169), BorderIcons::SystemMenu,
                     QColor(0xC0, 0xC0, 0xC0));
    setWindowFlag(Qt::Dialog);
    setModal(true);
    centreWhenFirstShown(this, CentreOn::Screen);
}

void TAboutBox::setVisible(bool visible) {
    // Built before the box shows, so that its children show with it.
    if (visible && OKButton == nullptr) buildContents();
    QDialog::setVisible(visible);
}

// Made at the first show rather than at creation: the box is created while the
// program starts and nobody sees it before it is asked for.
void TAboutBox::buildContents() {
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(8, 14, 57, 57);
    image->setPixmap(
        renderPicture(QStringLiteral("about.svg"), QSize(57, 57), devicePixelRatioF()));
    setHint(image, QStringLiteral("Тавелин"));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(72, 0, 281, 161);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* inner = new QFrame(panel);
    inner->setGeometry(1, 1, 279, 159);
    inner->setFrameStyle(QFrame::Panel | QFrame::Raised);

    addText(panel, "Label2", QStringLiteral("Тавелин v.1.1"), {32, 24, 218, 24}, windowFont(19),
            Qt::red);
    QFont garamond(QStringLiteral("Garamond"));
    garamond.setPixelSize(27);
    garamond.setBold(true);
    edition_ =
        addText(panel, "Label4", QStringLiteral("Quarlen"), {104, 43, 63, 30}, garamond, Qt::white);
    QPalette face = edition_->palette();
    face.setColor(QPalette::Window, buttonFaceColour());
    edition_->setPalette(face);
    edition_->setAutoFillBackground(true);
    addText(panel, "Copyright", QStringLiteral("© 2004–2026 Vestrum, Quarlen"), {48, 80, 180, 13},
            windowFont(), Qt::black);

    Label1 = addLink(panel, "Label1", QString::fromLatin1(authorsMailAddress), {88, 104, 93, 13},
                     QStringLiteral("Пишите мне ..."));
    Label3 = addLink(panel, "Label3", QString::fromLatin1(authorsWebAddress), {76, 128, 121, 13},
                     QStringLiteral("Заходите к нам на сайт..."));
    connect(Label1, &QLabel::linkActivated, this, guarded([this] { Label1Click(); }));
    connect(Label3, &QLabel::linkActivated, this, guarded([this] { Label3Click(); }));

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(9, 134, 58, 25);
    OKButton->setFont(windowFont(11, true));
    OKButton->setDefault(true);
    setHint(OKButton, QStringLiteral("Закрыть"));
    connect(OKButton, &QPushButton::clicked, this, guarded([this] { OKButtonClick(); }));
}

void TAboutBox::OKButtonClick() { accept(); }

void TAboutBox::Label1Click() {
    OpenAddress(QStringLiteral("mailto:") + QString::fromLatin1(authorsMailAddress), {}, {},
                showNormally);
}

void TAboutBox::Label3Click() {
    OpenAddress(QString::fromLatin1(authorsWebAddress), {}, {}, showNormally);
}

void TAboutBox::OpenAddress(const QString& address, const QString&, const QString&, int) {
    // The addresses are fixed texts of the program; the desktop's opener is
    // the safe counterpart of a shell "open" and takes no command line.
    QDesktopServices::openUrl(QUrl(address));
}

void TAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The edition is the box's only text in Garamond. Measuring it loads that
    // font, which would slow every start for a box that is hidden until asked
    // for; so it takes its size when shown.
    edition_->adjustSize();
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

}  // namespace tavelin
