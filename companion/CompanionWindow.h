#pragma once

#include <QWidget>

#include "Desktop.h"

namespace tavelin {

// A window of the companion library: fixed size, a close box only, centred
// the first time it is shown and reappearing where the user left it.
class CompanionWindow : public QWidget {
public:
    CompanionWindow(const QString& className, const QString& caption, QSize clientSize,
                    CentreOn area, const QColor& background = buttonFaceColour());

protected:
    void showEvent(QShowEvent* event) override;

private:
    CentreOn area_;
    bool placed_ = false;
};

}  // namespace tavelin
