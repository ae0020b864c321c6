// Run by EndToEndTest.sh in its X server with a window manager, where a new
// window is shown only after the manager has mapped it: the splash must be on
// the screen, painted, before the windows are made, and every step must reach
// the screen.

#include <QElapsedTimer>
#include <QImage>
#include <QProgressBar>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "Startup.h"
#include "start.h"

using namespace tavelin;

class SplashOnScreenTest : public QObject {
    Q_OBJECT

private slots:
    void splashIsPaintedOnTheScreenAndAdvances() {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "run this test in an X server");
        Thello splash;
        splash.ProgressBar1->setMaximum(130);
        QElapsedTimer waited;
        waited.start();
        showSplash(splash);
        // It returns at the exposure, or after its half second on a machine so
        // loaded that the window manager is slower than that.
        QVERIFY2(splash.windowHandle()->isExposed() || waited.elapsed() >= 500,
                 qPrintable(QString::number(waited.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(splash.windowHandle()->isExposed(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(onScreen(splash) == drawn(splash), 30000);
        for (int step = 1; step <= 26; ++step) {
            splash.step(5);
            if (step == 13 || step == 26)
                QVERIFY2(onScreen(splash) == drawn(splash), qPrintable(QString::number(step)));
        }
    }

private:
    static QImage onScreen(Thello& splash) {
        return splash.screen()
            ->grabWindow(splash.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    static QImage drawn(Thello& splash) {
        return splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

QTEST_MAIN(SplashOnScreenTest)
#include "SplashOnScreenTest.moc"
