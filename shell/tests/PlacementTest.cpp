/*
 * Checks where the program's windows stand when first shown, on Qt's offscreen platform with two
 * simulated screens. The screens are described in a JSON file that has to exist before the
 * application object does. One start-up over a temporary store then makes the windows, which are
 * filed by name in a map that the data-driven test looks them up in. Each row shows one window and
 * measures its frame, so the rows share the windows but not their results.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "CompanionLibrary.h"
#include "DialogWatcher.h"
#include "Startup.h"
#include "StoreFixture.h"
#include "Unit1.h"
#include "start.h"

using namespace tavelin;
using namespace tavelin::testing;

namespace {

// Two screens side by side, the primary one the smaller: the desktop (all
// screens) and the screen (the primary one) have different centres.
const QRect primaryScreen(0, 0, 800, 600);
// The union of both screens, 1824 by 768. Its centre is (911, 383) against (399, 299) for the
// primary screen, so a window centred on the wrong area misses by far more than the one pixel
// firstShown() tolerates.
const QRect wholeDesktop(0, 0, 800 + 1024, 768);

// Has to agree with the two rectangles above; initTestCase() compares them with what Qt reports.
// Equal DPI values and a ratio of 1 keep window coordinates equal to screen pixels.
constexpr char screens[] = R"({"screens": [
    {"name": "primary", "x": 0, "y": 0, "width": 800, "height": 600,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "second", "x": 800, "y": 0, "width": 1024, "height": 768,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

// Takes the part after the last "::", so "tavelin::TForm1" gives "TForm1"; a name without a
// namespace comes back whole.
QString shortClassName(const QObject* object) {
    return QString::fromLatin1(object->metaObject()->className()).section(QLatin1String("::"), -1);
}

}  // namespace

// Where each window of the program first shows: centred on the primary screen,
// on the whole desktop, or at its designed place.
class PlacementTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString previousDir_;
    std::unique_ptr<DialogWatcher> dialogs_;
    std::unique_ptr<Thello> splash_;
    ProgramWindows windows_;
    // Borrowed pointers, valid until cleanupTestCase() destroys the windows.
    std::map<QString, QWidget*> byClass_;

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), primaryScreen);
        QCOMPARE(QGuiApplication::primaryScreen()->virtualGeometry(), wholeDesktop);
        previousDir_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        // Made before the windows, so that a message box raised while they are created is recorded
        // too.
        dialogs_ = std::make_unique<DialogWatcher>();
        makeStore(dir_.filePath(QStringLiteral("spisok.mdb")), {person("Иван")});
        splash_ = std::make_unique<Thello>();
        byClass_[shortClassName(splash_.get())] = splash_.get();
        windows_ = createWindows(*splash_);
        byClass_[shortClassName(windows_.main.get())] = windows_.main.get();
        for (const auto& window : windows_.others)
            byClass_[shortClassName(window.get())] = window.get();
        for (int entry = 6; entry <= 9; ++entry) {
            QCOMPARE(callCompanionEntry(entry, windows_.main->winId()), 1);
            for (QWidget* window : QApplication::topLevelWidgets()) {
                // These windows are filed by object name, not class name. emplace() keeps an
                // existing entry, so windows met again in a later round, or filed above, are not
                // replaced.
                if (window->isVisible()) byClass_.emplace(window->objectName(), window);
            }
        }
    }
    // The working directory is restored before dir_ deletes it, and the message boxes are checked
    // last, so that one raised by a destructor counts as well.
    void cleanupTestCase() {
        windows_.others.clear();
        windows_.main.reset();
        splash_.reset();
        QDir::setCurrent(previousDir_);
        QVERIFY2(dialogs_->dialogs().empty(),
                 qPrintable(QStringLiteral("unexpected message box: ") + dialogs_->summary()));
    }

    void firstShown_data() {
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QString>("place");
        const std::pair<const char*, const char*> places[] = {
            {"Thello", "desktop"},     {"TForm1", "desktop"},       {"TAboutBox", "screen"},
            {"TAboutBox1", "screen"},  {"Tbre2", "screen"},         {"Tbre4", "desktop"},
            {"Tshtani", "191, 107"},   {"TShens2", "desktop"},      {"Trubah", "desktop"},
            {"Tkamiz", "desktop"},     {"TSurco2", "screen"},       {"TMantia2", "screen"},
            {"TGarnash2", "screen"},   {"Tcoat", "desktop"},        {"TKotta2", "screen"},
            {"Tcap", "desktop"},       {"TSteg2", "screen"},        {"Tsteg3", "desktop"},
            {"TAketon2", "screen"},    {"TLeg2", "screen"},         {"Tshose2", "screen"},
            {"TArmed2", "screen"},     {"Tchepes", "desktop"},      {"TStegVorot", "desktop"},
            {"THud2", "screen"},       {"Thuds", "desktop"},        {"Tvar2", "desktop"},
            {"Tshousfoto", "desktop"}, {"Tvaregkifoto", "desktop"}, {"Tarmedfoto", "desktop"},
            {"Twarning2", "screen"},
        };
        for (const auto& [windowClass, place] : places)
            QTest::newRow(windowClass) << windowClass << place;
    }
    void firstShown() {
        QFETCH(QString, windowClass);
        QFETCH(QString, place);
        QVERIFY2(byClass_.count(windowClass), "no such window");
        QWidget* window = byClass_.at(windowClass);
        window->show();
        const QRect frame = window->frameGeometry();
        if (place == QLatin1String("screen") || place == QLatin1String("desktop")) {
            const QRect area = place == QLatin1String("screen") ? primaryScreen : wholeDesktop;
            const QPoint offCentre = frame.center() - area.center();
            // QRect::center() rounds to whole pixels, hence the tolerance: a frame 301 wide at x =
            // 250 ends at 550 and has its centre at 400, one off the screen's 399.
            QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
                     qPrintable(QStringLiteral("%1, %2 off the centre of the %3")
                                    .arg(offCentre.x())
                                    .arg(offCentre.y())
                                    .arg(place)));
        } else {
            // A designed place is the frame's top left corner and has to match exactly.
            QCOMPARE(QStringLiteral("%1, %2").arg(frame.x()).arg(frame.y()), place);
        }
    }
};

int main(int argc, char** argv) {
    QTemporaryDir configDir;
    const QString config = configDir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(screens) < 0) return 1;
    file.close();
    // The platform plugin reads this when QApplication is constructed, so the variable is set and
    // the file closed, with its contents flushed, before that.
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);
    PlacementTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PlacementTest.moc"
