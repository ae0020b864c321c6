#pragma once

#include <QWidget>

class QProgressBar;

namespace tavelin {

// The splash window shown while start-up creates the program's windows.
class Thello : public QWidget {
    Q_OBJECT

public:
    Thello();

    QProgressBar* ProgressBar1;

    // Advances the bar and paints it at once: no event loop runs during start-up.
    void step(int by);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool barPainted_ = false;
};

}  // namespace tavelin
