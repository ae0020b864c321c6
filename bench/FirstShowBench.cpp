// tavelin-first-show-bench: the first show of every sheet window, from its
// main-menu item's activation to the window painted on the screen, against a
// bare window of the same size with as many labels, shown the same way. Run in
// an X server with a window manager, in a folder holding the store. Prints
// one line per sheet: "<class> <sheet µs> <bare window µs>". With the argument
// "reversed" the sheets are opened from the last menu item to the first, so that
// the costs Qt has only once fall on another sheet. Class names given after it
// (or alone) limit the sheets timed to those; the others are still opened
// before them, so that a profile of one sheet sees what the full run has paid.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "Desktop.h"
#include "PatternSheet.h"
#include "Picture.h"
#include "RegionalNotation.h"
#include "Startup.h"
#include "Unit1.h"

namespace {

using namespace tavelin;

// Notes a window's first frame. The window's own paint event comes before its
// children are painted and the frame is handed to the window system; a call
// queued from it runs once the whole frame has been put to the server.
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintWatcher() override { qApp->removeEventFilter(this); }

    void waitForPaint() {
        while (!painted_) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == window_ && !seen_) {
            seen_ = true;
            QMetaObject::invokeMethod(
                this, [this] { painted_ = true; }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* window_;
    bool seen_ = false;
    bool painted_ = false;
};

qint64 microsecondsToPaint(QWidget* window, const std::function<void()>& show) {
    PaintWatcher watcher(window);
    QElapsedTimer timer;
    timer.start();
    show();
    watcher.waitForPaint();
    return timer.nsecsElapsed() / 1000;
}

// A function of its own, so that a profiler can count the sheet's show alone
// (valgrind --toggle-collect='*sheetFirstShow*'); nothing it calls is named after it.
[[gnu::noinline]] qint64 sheetFirstShow(PatternSheet* sheet, const std::function<void()>& show) {
    return microsecondsToPaint(sheet, show);
}

// As many plain labels as the sheet has (its drawings as pictures of their
// size, its dimension labels, notes and the status bar's two panels), in a
// window of its size and frame.
std::unique_ptr<QWidget> bareWindowLike(const SheetDescription& sheet) {
    auto window = std::make_unique<QWidget>();
    setUpFixedWindow(window.get(), toQString(sheet.caption), sheet.clientSize,
                     BorderIcons::SystemMenuAndMinimize);
    for (const PictureDescription& picture : sheet.pictures) {
        QPixmap blank(picture.pictureSize);
        blank.fill(Qt::white);
        auto* label = new QLabel(window.get());
        label->setGeometry(picture.area);
        label->setPixmap(blank);
    }
    const size_t labels = sheet.labels.size() + sheet.notes.size() + 2;
    for (size_t i = 0; i < labels; ++i) {
        auto* label = new QLabel(QStringLiteral("%1").arg(i + 1), window.get());
        label->move(8 + int(i % 8) * 50, 8 + int(i / 8) * 20);
    }
    return window;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(programIcon());
    installFontSubstitutions();
    followRegionalSettings();

    ProgramWindows windows;
    windows.main = std::make_unique<TForm1>();
    for (const StartupWindow& window : startupWindows())
        windows.others.push_back(window.create(*windows.main));
    microsecondsToPaint(windows.main.get(), [&] { windows.main->show(); });

    std::vector<MainMenuItem> items = mainMenuItems();
    int firstClass = 1;
    if (argc > 1 && std::string_view(argv[1]) == "reversed") {
        std::reverse(items.begin(), items.end());
        firstClass = 2;
    }
    const std::vector<std::string_view> timed(argv + firstClass, argv + argc);
    for (const MainMenuItem& item : items) {
        auto* sheet = qobject_cast<PatternSheet*>(formObject(QString::fromLatin1(item.formObject)));
        auto* action = windows.main->findChild<QAction*>(QString::fromLatin1(item.name));
        if (!sheet || !action) continue;
        const std::unique_ptr<QWidget> bare = bareWindowLike(sheet->description());
        // Shown as the menu shows a sheet: brought to the front and made active.
        const qint64 bareTime = microsecondsToPaint(bare.get(), [&] {
            bare->show();
            bare->raise();
            bare->activateWindow();
        });
        bare->hide();
        const std::string_view className = sheet->description().className;
        const bool isTimed =
            timed.empty() || std::find(timed.begin(), timed.end(), className) != timed.end();
        const std::function<void()> trigger = [action] { action->trigger(); };
        const qint64 sheetTime =
            isTimed ? sheetFirstShow(sheet, trigger) : microsecondsToPaint(sheet, trigger);
        sheet->hide();
        if (!isTimed) continue;
        std::printf("%s %lld %lld\n", className.data(), static_cast<long long>(sheetTime),
                    static_cast<long long>(bareTime));
    }
    return 0;
}
