/*
 * Shows one picture in a sunken panel centred in a fixed-size window. The constructor lays out the
 * panel and an empty label from a static description. The picture itself is rendered in the show
 * event, at the label's size and the screen's pixel ratio.
 */
#include "PhotoWindow.h"

#include <QFrame>
#include <QLabel>
#include <QShowEvent>

#include "Picture.h"

namespace tavelin {
namespace {

constexpr int panelBevel = 1;

}  // namespace

const PhotoWindowDescription PhotoWindow::shousfoto{
    "Tshousfoto", {172, 287}, {145, 257}, "shousfoto.svg"};
const PhotoWindowDescription PhotoWindow::varegkifoto{
    "Tvaregkifoto", {180, 175}, {161, 153}, "varegkifoto.svg"};
const PhotoWindowDescription PhotoWindow::armedfoto{
    "Tarmedfoto", {202, 169}, {177, 145}, "armedfoto.svg"};

// The description is kept by reference, so it must outlive the window.
PhotoWindow::PhotoWindow(const PhotoWindowDescription& description)
    : CompanionWindow(QString::fromLatin1(description.className), QStringLiteral("Фотография"),
                      description.clientSize, CentreOn::Desktop),
      description_(description) {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(panelBevel);
    // Half the spare space goes on either side. QSize rounds the halves: 172x287 less 145x257
    // leaves 27x30, so the panel starts at 14, 15.
    const QSize margin = (description.clientSize - description.photoBox) / 2;
    panel->setGeometry(QRect(QPoint(margin.width(), margin.height()), description.photoBox));

    photo_ = new QLabel(panel);
    photo_->setObjectName(QStringLiteral("Image1"));
    photo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    photo_->setGeometry(panelBevel, panelBevel, description.photoBox.width() - 2 * panelBevel,
                        description.photoBox.height() - 2 * panelBevel);
}

void PhotoWindow::showEvent(QShowEvent* event) {
    CompanionWindow::showEvent(event);
    // Rendered when first seen, and again on a screen of another pixel density.
    if (renderedRatio_ == devicePixelRatioF()) return;
    // The ratio starts at 0, which no screen has, so the first show renders.
    renderedRatio_ = devicePixelRatioF();
    photo_->setPixmap(
        renderPicture(QString::fromLatin1(description_.photoFile), photo_->size(), renderedRatio_));
}

}  // namespace tavelin
