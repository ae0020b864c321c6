#include "StatusBar.h"

#include <QLabel>

#include "Desktop.h"

namespace tavelin {

StatusBar::StatusBar(QWidget* window, int firstPanelWidth, const QString& firstText,
                     const QString& secondText)
    : QWidget(window) {
    const int width = window->width();
    setGeometry(0, window->height() - height, width, height);
    const int widths[2] = {firstPanelWidth, width - firstPanelWidth};
    const QString texts[2] = {firstText, secondText};
    int left = 0;
    for (int panel = 0; panel < 2; ++panel) {
        auto* label = new QLabel(texts[panel], this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(windowFont());
        // The last panel ends short of the right edge, where the size grip would be.
        label->setGeometry(left, 2, widths[panel] - 2, height - 2);
        left += widths[panel];
        panels_[panel] = label;
    }
}

QString StatusBar::panelText(int panel) const { return panels_[panel]->text(); }

void StatusBar::setPanelText(int panel, const QString& text) { panels_[panel]->setText(text); }

}  // namespace tavelin
