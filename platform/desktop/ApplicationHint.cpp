/*
 * Follows the mouse pointer by running update each time the event dispatcher is about to block. A
 * text that differs from the last one is stored first and then announced, so the handler already
 * reads the new one.
 */
#include "ApplicationHint.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QWidget>

#include "Desktop.h"

namespace tavelin {

ApplicationHint& ApplicationHint::instance() {
    static ApplicationHint* hint = new ApplicationHint;
    return *hint;
}

ApplicationHint::ApplicationHint() {
    setParent(QCoreApplication::instance());
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                &ApplicationHint::update);
    }
}

QString ApplicationHint::hintAt(const QWidget* control) {
    for (; control; control = control->parentWidget()) {
        const QString hint = hintOf(control);
        if (hint.isEmpty()) {
            // The window's own hint has been tried by now; stopping here keeps a dialog from
            // showing the hint of its parent window.
            if (control->isWindow()) break;
            continue;
        }
        const qsizetype bar = hint.indexOf(QLatin1Char('|'));
        return bar < 0 ? hint : hint.mid(bar + 1);
    }
    return {};
}

void ApplicationHint::update() {
    const QString hint = hintAt(QApplication::widgetAt(QCursor::pos()));
    if (hint == current_) return;
    current_ = hint;
    if (onHint_) onHint_();
}

}  // namespace tavelin
