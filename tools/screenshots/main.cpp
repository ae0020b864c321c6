// tavelin-screenshots: renders every window of the program offscreen to PNG,
// over a store with the sample persons, for looking at them as a user would.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QTemporaryDir>
#include <functional>
#include <iostream>
#include <memory>

#include "CompanionLibrary.h"
#include "CuttingLayoutWindow.h"
#include "DarkDesktopPalette.h"
#include "Desktop.h"
#include "FirstFittingPerson.h"
#include "FullSizePatternWindow.h"
#include "PatternEntries.h"
#include "PatternSheet.h"
#include "PersonStore.h"
#include "SamplePersons.h"
#include "Startup.h"
#include "Unit1.h"
#include "start.h"

using namespace tavelin;

namespace {

// Starts the program's windows over a temporary store of sample persons, brings them into their
// states and saves pictures. main sets this folder before the first save, which puts its files
// there. Sheets are taken empty and then filled, and a filled sheet with pieces leads on to its
// pattern and cutting windows; companion windows, menus and the print dialog follow. Cutting
// layouts may finish later than the change that starts them, so those pictures wait in
// waitForLayout.
QDir output;

// A picture that cannot be written is reported and the run goes on with the next; written paths go
// to standard output.
void save(QWidget* window, const QString& name) {
    const QString file = output.filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(file)) {
        std::cerr << "tavelin-screenshots: cannot write " << file.toStdString() << '\n';
        return;
    }
    std::cout << file.toStdString() << '\n';
}

// Waits for the cutting layout that `change` starts, if it does not come at
// once, and on folded cloth for the open cloth's it is weighed against.
void waitForLayout(CuttingLayoutWindow* cutting, const std::function<void()>& change) {
    QEventLoop waiting;
    // Connected before the change, so that a layout finishing soon after is not missed. A quit
    // that comes before exec has no effect, which is why the loop asks isLayingOut instead of
    // counting signals, and goes round again when one layout follows another.
    QObject::connect(cutting, &CuttingLayoutWindow::laidOut, &waiting, &QEventLoop::quit);
    change();
    while (cutting->isLayingOut()) waiting.exec();
    QCoreApplication::processEvents();  // the summary's new lines laid out
}

// Matches size as well as caption, since several companion windows share a title; null when no
// visible window fits.
QWidget* companionWindow(const QString& caption, const QSize& size) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == caption && window->size() == size) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    // Must be set before the QApplication is made, which reads it; a platform chosen by the caller
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A blinking text cursor would make two runs' pictures differ.
    QApplication::setCursorFlashTime(0);
    if (argc != 2) {
        std::cerr << "Usage: tavelin-screenshots FOLDER\n";
        return 2;
    }
    // Made absolute because the working directory moves to the store below; a relative folder
    // would then point into the temporary one.
    output = QDir(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    output.mkpath(QStringLiteral("."));

    // Declared before the windows, so the folder is removed after they are destroyed.
    QTemporaryDir store;
    QDir::setCurrent(store.path());
    PersonStore::create(std::string(kPersonFileName));
    PersonStore::open(std::string(kPersonFileName)).importPersons(samplePersons());

    installFontSubstitutions();
    installQtTranslation();
    Thello splash;
    splash.ProgressBar1->setMaximum(130);
    splash.show();
    splash.step(65);
    save(&splash, QStringLiteral("Thello"));
    ProgramWindows windows = createWindows(splash);
    TForm1& main = *windows.main;
    main.show();
    save(&main, QStringLiteral("TForm1"));

    for (const auto& window : windows.others) {
        // Drops the namespace: tavelin::TForm1 would give TForm1.
        const QString name =
            QString::fromLatin1(window->metaObject()->className()).section(QLatin1String("::"), -1);
        window->show();
        auto* sheet = qobject_cast<PatternSheet*>(window.get());
        // Other windows, and sheets without labels, are shown in one state and get one picture.
        if (!sheet || sheet->description().labels.empty()) {
            save(window.get(), name);
            window->hide();
            continue;
        }
        save(sheet, name + QStringLiteral("-empty"));
        if (fillForFirstFittingPerson(main, *sheet)) {
            save(sheet, name + QStringLiteral("-filled"));
            if (!sheet->description().pieces.pieces.empty()) {
                FullSizePatternWindow* pieces =
                    openFullSizePattern(sheet->description(), main, sheet);
                save(pieces, name + QStringLiteral("-pieces"));
                pieces->hide();
                CuttingLayoutWindow* cutting = openCuttingLayout(sheet->description(), main, sheet);
                // Nothing to change here: this waits for a layout still running since the window
                // was opened.
                waitForLayout(cutting, [] {});
                save(cutting, name + QStringLiteral("-cutting"));
                // Under a dark desktop palette, with the better layout.
                cutting->setPalette(darkDesktopPalette());
                waitForLayout(cutting, [&] { cutting->thoroughBox()->setChecked(true); });
                save(cutting, name + QStringLiteral("-cutting-better-dark"));
                cutting->setPalette(QPalette());
                // A layout this may start is not waited for here; the waits below run until
                // nothing is being laid out.
                cutting->thoroughBox()->setChecked(false);
                // Every preset width, open and folded, as a cutter checks them.
                for (const bool folded : {false, true}) {
                    for (int preset = 0; preset < cutting->widthBox()->count(); ++preset) {
                        // Both settings change within one wait, so the picture shows the layout
                        // for the pair and not one between them.
                        waitForLayout(cutting, [&] {
                            cutting->foldedBox()->setChecked(folded);
                            cutting->widthBox()->setCurrentIndex(preset);
                        });
                        const QString shot = name + QStringLiteral("-cutting-") +
                                             cutting->widthBox()->currentText() +
                                             (folded ? QStringLiteral("-folded") : QString());
                        save(cutting, shot);
                        // The whole cloth, as much of it as the window scrolls through;
                        // none is drawn when no piece lies on it.
                        if (!cutting->view()->rect().isEmpty())
                            save(cutting->view(), shot + QStringLiteral("-cloth"));
                    }
                }
                waitForLayout(cutting, [&] {
                    cutting->foldedBox()->setChecked(false);
                    cutting->widthBox()->setCurrentIndex(cutting->widthBox()->count() - 1);
                });
                cutting->hide();
            }
        }
        sheet->hide();
    }

    const struct {
        int entry;
        const char* caption;
        QSize size;
        const char* name;
    } companions[] = {{6, "Фотография", {172, 287}, "Tshousfoto"},
                      {7, "Фотография", {180, 175}, "Tvaregkifoto"},
                      {8, "Фотография", {202, 169}, "Tarmedfoto"},
                      {9, "ВНИМАНИЕ", {362, 247}, "Twarning2"}};
    for (const auto& companion : companions) {
        callCompanionEntry(companion.entry, main.winId());
        const QString caption = QString::fromUtf8(companion.caption);
        // Three of the entries share a caption, so the size tells their windows apart; without a
        // match no picture is made.
        if (QWidget* window = companionWindow(caption, companion.size)) {
            save(window, QString::fromLatin1(companion.name));
            window->hide();
        }
    }

    // The menus that print, and Qt's own dialogs and menus in the user's language.
    const auto savePopup = [](QMenu* menu, const QString& name) {
        // popup returns at once, where exec would wait for a choice that nobody makes.
        menu->popup(QPoint(0, 0));
        save(menu, name);
        menu->hide();
    };
    savePopup(main.findChild<QMenu*>(QStringLiteral("PatternMenu")),
              QStringLiteral("TForm1-PatternMenu"));
    if (QWidget* chainse = formObject(QStringLiteral("Shens2"))) {
        QMenu sheetMenu;
        // The actions stay the sheet's own; the temporary menu borrows them for the picture.
        sheetMenu.addActions(chainse->actions());
        savePopup(&sheetMenu, QStringLiteral("TShens2-ContextMenu"));
    }
    // The caller owns this menu, hence the unique_ptr.
    std::unique_ptr<QMenu> boxMenu(main.measurementBoxes[0]->createStandardContextMenu());
    savePopup(boxMenu.get(), QStringLiteral("DBEdit1-ContextMenu"));
    QPrinter printer;
    QPrintDialog print(&printer, &main);
    // show instead of exec, which would wait here for the dialog to be closed.
    print.show();
    save(&print, QStringLiteral("QPrintDialog"));
    print.hide();
    return 0;
}
