/*
 * Fixes the window's size at construction and centres it on the first show event, so that later
 * shows leave it where it is.
 */
#include "CompanionWindow.h"

#include <QShowEvent>

namespace tavelin {

CompanionWindow::CompanionWindow(const QString& className, const QString& caption, QSize clientSize,
                                 CentreOn area, const QColor& background)
    : area_(area) {
    // The tests look windows up by this name.
    setObjectName(className);
    setUpFixedWindow(this, caption, clientSize, BorderIcons::SystemMenu, background);
}

void CompanionWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (placed_) return;
    placed_ = true;
    centreWindow(this, area_);
}

}  // namespace tavelin
