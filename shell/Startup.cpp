#include "Startup.h"

#include <cxxabi.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <memory>
#include <thread>

#include "Aketon.h"
#include "Armed.h"
#include "Desktop.h"
#include "ErrorDisplay.h"
#include "Garnash.h"
#include "Hud.h"
#include "Hud3.h"
#include "Leg.h"
#include "Mantia.h"
#include "PatternEntries.h"
#include "RegionalNotation.h"
#include "Steg.h"
#include "StegVorot2.h"
#include "Stegs.h"
#include "Surco.h"
#include "Unit1.h"
#include "about.h"
#include "bre.h"
#include "bres.h"
#include "cap2.h"
#include "chepec.h"
#include "ends.h"
#include "kamiz2.h"
#include "kotta.h"
#include "porti2.h"
#include "reincoat.h"
#include "rubaha.h"
#include "shens.h"
#include "shose.h"
#include "start.h"
#include "varegki.h"

namespace tavelin {
namespace {

constexpr int progressStep = 5;
// A window manager maps a new window in a few milliseconds; one that has not
// shown the splash by then is not waited for longer.
constexpr std::chrono::milliseconds splashShowLimit{500};

template <typename Window>
StartupWindow sheet(const char* className) {
    return {className, [](TForm1& main) {
                auto window = std::make_unique<Window>(main);
                addPatternEntries(window.get(), window->description(), main);
                return std::unique_ptr<QWidget>(std::move(window));
            }};
}

// The windows start-up made, by form object name: finding one among all
// top-level widgets walks every widget of the program, at each menu choice.
QHash<QString, QPointer<QWidget>>& windowsByName() {
    static QHash<QString, QPointer<QWidget>> windows;
    return windows;
}

StartupWindow::Creation namedInTable(StartupWindow::Creation create) {
    return [create = std::move(create)](TForm1& main) {
        std::unique_ptr<QWidget> window = create(main);
        windowsByName().insert(window->objectName(), window.get());
        return window;
    };
}

QString errorKind(const std::exception& error) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 ? name.get() : typeid(error).name());
}

void showApplicationError(const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"),
                    applicationErrorText(error, QCoreApplication::applicationFilePath()),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ApplicationError"));
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace

const std::vector<StartupWindow>& startupWindows() {
    static const std::vector<StartupWindow> windows = [] {
        std::vector<StartupWindow> windows{
            sheet<Thuds>("Thuds"),
            {"TAboutBox1", [](TForm1&) { return std::make_unique<TAboutBox1>(); }},
            sheet<TShens2>("TShens2"),
            sheet<Tbre2>("Tbre2"),
            sheet<TAketon2>("TAketon2"),
            sheet<TArmed2>("TArmed2"),
            sheet<TGarnash2>("TGarnash2"),
            sheet<TLeg2>("TLeg2"),
            sheet<TSteg2>("TSteg2"),
            sheet<TSurco2>("TSurco2"),
            sheet<TMantia2>("TMantia2"),
            sheet<THud2>("THud2"),
            sheet<TKotta2>("TKotta2"),
            sheet<Tshose2>("Tshose2"),
            sheet<Tvar2>("Tvar2"),
            sheet<Tchepes>("Tchepes"),
            {"TAboutBox", [](TForm1&) { return std::make_unique<TAboutBox>(); }},
            sheet<Tcoat>("Tcoat"),
            sheet<Tbre4>("Tbre4"),
            sheet<Tsteg3>("Tsteg3"),
            sheet<Trubah>("Trubah"),
            sheet<TStegVorot>("TStegVorot"),
            sheet<Tcap>("Tcap"),
            sheet<Tshtani>("Tshtani"),
            sheet<Tkamiz>("Tkamiz"),
        };
        for (StartupWindow& window : windows)
            window.create = namedInTable(std::move(window.create));
        return windows;
    }();
    return windows;
}

QWidget* formObject(const QString& name) {
    if (QWidget* made = windowsByName().value(name)) return made;
    // The main window, and any window not made by start-up.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name) return window;
    }
    return nullptr;
}

QString applicationErrorText(const std::exception& error, const QString& programPath) {
    const QString module = QFileInfo(programPath).fileName();
    return QStringLiteral("Exception %1 in module %2 at %3.\n%4")
        .arg(errorKind(error), module,
             QStringLiteral("%1")
                 .arg(reinterpret_cast<quintptr>(&error), 8, 16, QLatin1Char('0'))
                 .toUpper(),
             displayedMessage(QString::fromUtf8(error.what())));
}

void showSplash(Thello& splash) {
    splash.show();
    // What is painted reaches the screen only once the window system has
    // exposed the window, and a window manager exposes a new one after round
    // trips of its own: events other than input are read until then. Handling
    // the expose paints the splash.
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(splashShowLimit);
    QWindow* window = splash.windowHandle();
    while (!window->isExposed() && limit.isActive()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    }
}

ProgramWindows createWindows(Thello& splash) {
    ProgramWindows windows;
    windows.main = std::make_unique<TForm1>();
    splash.step(progressStep);
    for (const StartupWindow& window : startupWindows()) {
        windows.others.push_back(window.create(*windows.main));
        splash.step(progressStep);
    }
    return windows;
}

int runProgram() {
    // The first image read makes Qt load every image format plugin to ask it
    // whether it reads the file, before it takes its own PNG reader; the style
    // reads small PNGs for the splash's group box and the menu bar. Loaded
    // meanwhile on another thread, the plugins are ready when the splash paints.
    const std::jthread imagePlugins([] { QImageReader::supportedImageFormats(); });
    installFontSubstitutions();
    installQtTranslation();
    followRegionalSettings();

    auto hello = std::make_unique<Thello>();
    hello->ProgressBar1->setMaximum(progressStep * int(1 + startupWindows().size()));
    showSplash(*hello);

    ProgramWindows windows;
    try {
        windows = createWindows(*hello);
    } catch (const std::exception& error) {
        hello.reset();
        showApplicationError(error);
        return 1;
    }
    hello.reset();

    windows.main->show();
    return QApplication::exec();
}

}  // namespace tavelin
