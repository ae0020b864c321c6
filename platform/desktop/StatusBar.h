#pragma once

#include <QWidget>

class QLabel;

namespace tavelin {

// A 19 pixel status bar along the bottom edge with two sunken panels whose
// texts are centred: the first of fixed width, the second taking the rest.
class StatusBar : public QWidget {
    Q_OBJECT

public:
    StatusBar(QWidget* window, int firstPanelWidth, const QString& firstText,
              const QString& secondText = {});

    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);

    static constexpr int height = 19;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placePanels();

    int firstPanelWidth_;
    QLabel* panels_[2];
};

}  // namespace tavelin
