/*
 * Opens a garment's full-size and cutting-layout windows and adds menu entries for them to a sheet
 * window. Both openers use one template, which looks for the window among the owner's direct
 * children by object name and creates it if there is none. The sheet and the measurements travel
 * by reference into windows and menu actions, so they must outlive both.
 */
#include "PatternEntries.h"

#include <QAction>

#include "CuttingLayoutWindow.h"
#include "Desktop.h"
#include "ErrorDisplay.h"
#include "FullSizePatternWindow.h"

namespace tavelin {
namespace {

template <typename Window>
Window* openGarmentWindow(const char* kind, const SheetDescription& sheet,
                          const MeasurementSet& measurements, QWidget* owner) {
    // Kind and class name together keep one window per kind and garment: "CuttingLayout" and
    // "Skirt" give "CuttingLayoutSkirt".
    const QString name = QLatin1String(kind) + toQString(sheet.className);
    auto* window = owner->findChild<Window*>(name, Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new Window(sheet, measurements, owner);
        window->setObjectName(name);
    }
    // A window already visible gets no show event from show(), so it is refreshed here to take up
    // the present measurements.
    if (window->isVisible()) window->refresh();
    window->show();
    // Clears the minimized flag alone, so a maximized window comes back maximized.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace

FullSizePatternWindow* openFullSizePattern(const SheetDescription& sheet,
                                           const MeasurementSet& measurements, QWidget* owner) {
    return openGarmentWindow<FullSizePatternWindow>("FullSizePattern", sheet, measurements, owner);
}

CuttingLayoutWindow* openCuttingLayout(const SheetDescription& sheet,
                                       const MeasurementSet& measurements, QWidget* owner) {
    return openGarmentWindow<CuttingLayoutWindow>("CuttingLayout", sheet, measurements, owner);
}

void addPatternEntries(QWidget* sheetWindow, const SheetDescription& sheet,
                       const MeasurementSet& measurements) {
    if (sheet.pieces.pieces.empty()) return;
    using Opener = void (*)(const SheetDescription&, const MeasurementSet&, QWidget*);
    const struct {
        const char* text;
        Qt::Key key;
        Opener open;
    } entries[] = {
        {fullSizeEntryText, Qt::Key_F,
         [](const SheetDescription& s, const MeasurementSet& m, QWidget* o) {
             openFullSizePattern(s, m, o);
         }},
        {cuttingLayoutEntryText, Qt::Key_L,
         [](const SheetDescription& s, const MeasurementSet& m, QWidget* o) {
             openCuttingLayout(s, m, o);
         }},
    };
    auto* separator = new QAction(sheetWindow);
    separator->setSeparator(true);
    sheetWindow->addAction(separator);
    for (const auto& entry : entries) {
        auto* action = new QAction(QString::fromUtf8(entry.text), sheetWindow);
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | entry.key));
        // The opener is copied because the entries array is gone by the time the action is
        // triggered.
        QObject::connect(action, &QAction::triggered, sheetWindow,
                         guarded([open = entry.open, sheetWindow, &sheet, &measurements] {
                             open(sheet, measurements, sheetWindow);
                         }));
        sheetWindow->addAction(action);
    }
    // Under this policy Qt builds the context menu from the widget's actions, in the order they
    // were added.
    sheetWindow->setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace tavelin
