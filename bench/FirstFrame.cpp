/*
 * Waits for the first paint in a window with a given object name, then prints the time and the
 * peak memory and ends the event loop. An event filter on the application object sees the paint
 * and queues the report, which runs from the event loop. The application owns the watcher.
 */
#include "FirstFrame.h"

#include <sys/resource.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace tavelin::bench {
namespace {

class FirstFrameWatcher : public QObject {
public:
    explicit FirstFrameWatcher(QString windowName)
        : QObject(qApp), windowName_(std::move(windowName)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || seen_) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // A child's paint counts as well, since window() leads from a widget to its top-level
        // window.
        if (widget == nullptr || widget->window()->objectName() != windowName_) return false;
        // Set before queueing, so that further paints cannot queue a second report.
        seen_ = true;
        // Queued: the frame is only complete once the whole window has been painted
        // and handed to the platform, which happens after this paint event returns.
        QMetaObject::invokeMethod(this, &FirstFrameWatcher::report, Qt::QueuedConnection);
        return false;
    }

private:
    void report() {
        using namespace std::chrono;
        const auto now = duration_cast<microseconds>(system_clock::now().time_since_epoch());
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // Linux gives ru_maxrss in KiB already.
        std::printf("first-frame-us=%lld peak-kib=%ld\n", static_cast<long long>(now.count()),
                    usage.ru_maxrss);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    QString windowName_;
    bool seen_ = false;
};

}  // namespace

void quitAtFirstFrame(const QString& windowName) {
    qApp->installEventFilter(new FirstFrameWatcher(windowName));
}

}  // namespace tavelin::bench
