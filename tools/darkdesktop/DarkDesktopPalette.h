/*
 * Builds a fresh dark QPalette on each call and returns it by value; roles not set here keep what
 * a default QPalette holds.
 */
#pragma once

#include <QColor>
#include <QPalette>

namespace tavelin {

// What Debian's dark desktop themes hand to Qt: light text on dark faces.
inline QPalette darkDesktopPalette() {
    QPalette dark;
    const QColor face(0x35, 0x35, 0x35);
    const QColor text(0xEE, 0xEE, 0xEC);
    // setColor without a colour group sets the active, inactive and disabled groups alike.
    for (auto role : {QPalette::Window, QPalette::Button}) dark.setColor(role, face);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text,
                      QPalette::BrightText, QPalette::HighlightedText}) {
        dark.setColor(role, text);
    }
    dark.setColor(QPalette::Base, QColor(0x2D, 0x2D, 0x2D));
    dark.setColor(QPalette::AlternateBase, QColor(0x3A, 0x3A, 0x3A));
    // These shades step around the 0x35 face: 0x50 and 0x42 lighter, 0x28 and 0x1E darker.
    dark.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    dark.setColor(QPalette::Midlight, QColor(0x42, 0x42, 0x42));
    dark.setColor(QPalette::Mid, QColor(0x28, 0x28, 0x28));
    dark.setColor(QPalette::Dark, QColor(0x1E, 0x1E, 0x1E));
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9E));
    return dark;
}

}  // namespace tavelin
