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

// The number locale the environment names now. Qt reads the system locale
// once; a change of regional settings while the program runs is taken from
// the environment again, in the order the C library reads it.
QLocale environmentNumberLocale() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (name.isEmpty()) continue;
        const QString language =
            name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        if (language == QLatin1String("C") || language == QLatin1String("POSIX"))
            return QLocale::c();
        return QLocale(language);
    }
    return QLocale::c();
}

class LocaleChangeWatcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange) {
            currentNotation() = notationOf(environmentNumberLocale());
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
