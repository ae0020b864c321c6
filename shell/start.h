#pragma once

#include <QWidget>

class QGroupBox;
class QProgressBar;

namespace tavelin {

class StepBar;

// The splash window shown while start-up creates the program's windows.
class Thello : public QWidget {
    Q_OBJECT

public:
    Thello();

    QProgressBar* ProgressBar1;

    // Advances the bar and paints it at once: no event loop runs during start-up.
    void step(int by);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPixmap backdropUnderBar();

    QGroupBox* group_;
    StepBar* bar_;
};

}  // namespace tavelin
