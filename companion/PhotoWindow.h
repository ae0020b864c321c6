#pragma once

#include <QSize>

#include "CompanionWindow.h"

class QLabel;

namespace tavelin {

struct PhotoWindowDescription {
    const char* className;  // "Tshousfoto"
    QSize clientSize;
    QSize photoBox;         // the inset panel holding the photo
    const char* photoFile;  // in the pictures resource
};

// One garment's photo in an inset panel, drawn unscaled from its top-left corner.
class PhotoWindow : public CompanionWindow {
public:
    explicit PhotoWindow(const PhotoWindowDescription& description);

    static const PhotoWindowDescription shousfoto;
    static const PhotoWindowDescription varegkifoto;
    static const PhotoWindowDescription armedfoto;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const PhotoWindowDescription& description_;
    QLabel* photo_;
    qreal renderedRatio_ = 0;
};

}  // namespace tavelin
