#include "RegionalNotation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace tavelin {
namespace {

Notation& currentNotation() {
    static Notation notation = notationOf(QLocale::system());
    return notation;
}

class LocaleChangeWatcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange) {
            currentNotation() = notationOf(QLocale::system());
        }
        return false;
    }
};

}  // namespace

Notation notationOf(const QLocale& locale) {
    return Notation{locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

const Notation& regionalNotation() { return currentNotation(); }

void followRegionalSettings() {
    auto* app = QCoreApplication::instance();
    auto* watcher = new LocaleChangeWatcher;
    watcher->setParent(app);
    app->installEventFilter(watcher);
    currentNotation() = notationOf(QLocale::system());
}

}  // namespace tavelin
