#include "StatusBar.h"

#include <QLabel>

#include "Desktop.h"

namespace tavelin {

StatusBar::StatusBar(QWidget* window, int firstPanelWidth, const QString& firstText,
                     const QString& secondText)
    : QWidget(window), firstPanelWidth_(firstPanelWidth) {
    const QString texts[2] = {firstText, secondText};
    for (int panel = 0; panel < 2; ++panel) {
        auto* label = new QLabel(texts[panel], this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(windowFont());
        panels_[panel] = label;
    }
    setGeometry(0, window->height() - height, window->width(), height);
    placePanels();
}

QString StatusBar::panelText(int panel) const { return panels_[panel]->text(); }

void StatusBar::setPanelText(int panel, const QString& text) { panels_[panel]->setText(text); }

void StatusBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placePanels();
}

// The panels follow the bar's width, which its window may set after making it.
void StatusBar::placePanels() {
    const int widths[2] = {firstPanelWidth_, width() - firstPanelWidth_};
    int left = 0;
    for (int panel = 0; panel < 2; ++panel) {
        // The last panel ends short of the right edge, where the size grip would be.
        panels_[panel]->setGeometry(left, 2, widths[panel] - 2, height - 2);
        left += widths[panel];
    }
}

}  // namespace tavelin
