#include "CompanionLibrary.h"

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QWindow>
#include <array>

#include "PhotoWindow.h"
#include "Twarning2.h"

namespace tavelin {
namespace {

constexpr int firstEntry = 6;

// The library's windows by entry, created on first call and kept until the
// application object goes away.
std::array<QPointer<QWidget>, 4> windows;
bool cleanupRegistered = false;

void deleteWindows() {
    for (QPointer<QWidget>& window : windows) delete window.data();
    cleanupRegistered = false;
}

QWidget* createWindow(int entry) {
    switch (entry) {
        case 6:
            return new PhotoWindow(PhotoWindow::shousfoto);
        case 7:
            return new PhotoWindow(PhotoWindow::varegkifoto);
        case 8:
            return new PhotoWindow(PhotoWindow::armedfoto);
        case 9:
            return new Twarning2;
    }
    return nullptr;
}

QWidget* windowOf(int entry) {
    QPointer<QWidget>& window = windows[static_cast<size_t>(entry - firstEntry)];
    if (!window) {
        window = createWindow(entry);
        // Widgets must go before the application object does, not when the library unloads.
        if (!cleanupRegistered) qAddPostRoutine(deleteWindows);
        cleanupRegistered = true;
    }
    return window;
}

// The caller's window becomes the owner: the companion window stays in front
// of it and goes with it to another desktop, but lives on if it closes.
void setOwner(QWidget* window, uintptr_t callerWindow) {
    QWidget* caller = callerWindow ? QWidget::find(static_cast<WId>(callerWindow)) : nullptr;
    QWidget* owner = caller ? caller->window() : nullptr;
    window->winId();  // an owner is given to the native window, so it must exist
    window->windowHandle()->setTransientParent(owner && owner != window ? owner->windowHandle()
                                                                        : nullptr);
}

int32_t showWindow(int entry, uintptr_t callerWindow) noexcept {
    try {
        // Widgets need the application object and its thread.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()) ||
            QThread::currentThread() != QCoreApplication::instance()->thread()) {
            return 0;
        }
        QWidget* window = windowOf(entry);
        setOwner(window, callerWindow);
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->activateWindow();
        return 1;
    } catch (...) {
        return 0;
    }
}

}  // namespace
}  // namespace tavelin

extern "C" {

int32_t tavelin_companion_entry6(uintptr_t callerWindow) {
    return tavelin::showWindow(6, callerWindow);
}
int32_t tavelin_companion_entry7(uintptr_t callerWindow) {
    return tavelin::showWindow(7, callerWindow);
}
int32_t tavelin_companion_entry8(uintptr_t callerWindow) {
    return tavelin::showWindow(8, callerWindow);
}
int32_t tavelin_companion_entry9(uintptr_t callerWindow) {
    return tavelin::showWindow(9, callerWindow);
}
}
