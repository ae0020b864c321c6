#include <QGuiApplication>
#include <QImage>
#include <QResource>
#include <QTest>

#include "Picture.h"

using namespace tavelin;

class PictureTest : public QObject {
    Q_OBJECT

private slots:
    void startupPicturesComeRenderedAsDrawn_data();
    void startupPicturesComeRenderedAsDrawn();
    void otherSizesAndRatiosAreDrawn_data();
    void otherSizesAndRatiosAreDrawn();
    void missingPictureIsEmpty();
    void windowIconIsTheScalableIconAtItsSizes();
};

void PictureTest::startupPicturesComeRenderedAsDrawn_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("size");
    QTest::newRow("splash artwork") << QStringLiteral("start.svg") << QSize(435, 265);
    QTest::newRow("main window figure") << QStringLiteral("Unit1.svg") << QSize(212, 382);
    QTest::newRow("about box figure") << QStringLiteral("about.svg") << QSize(57, 57);
}

// The pixels built in are the ones the drawing gives now: the splash and the main
// window look exactly as if they had drawn their pictures themselves.
void PictureTest::startupPicturesComeRenderedAsDrawn() {
    QFETCH(QString, fileName);
    QFETCH(QSize, size);
    QVERIFY(QResource(renderedPicturePath(fileName, size)).isValid());
    const QImage shown = renderPicture(fileName, size, 1).toImage();
    const QImage drawn = drawPicture(fileName, size, 1).toImage();
    QCOMPARE(shown.size(), size);
    QCOMPARE(shown.format(), drawn.format());
    QVERIFY(shown == drawn);
}

void PictureTest::otherSizesAndRatiosAreDrawn_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("rendered picture on a high-density screen")
        << QStringLiteral("start.svg") << QSize(435, 265) << qreal(2);
    QTest::newRow("rendered picture at another size")
        << QStringLiteral("Unit1.svg") << QSize(106, 191) << qreal(1);
    QTest::newRow("picture without rendering")
        << QStringLiteral("shens.svg") << QSize(120, 90) << qreal(1);
}

void PictureTest::otherSizesAndRatiosAreDrawn() {
    QFETCH(QString, fileName);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    const QPixmap shown = renderPicture(fileName, size, ratio);
    QCOMPARE(shown.size(), size * ratio);
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QVERIFY(shown.toImage() == drawPicture(fileName, size, ratio).toImage());
}

void PictureTest::missingPictureIsEmpty() {
    QVERIFY(renderPicture(QStringLiteral("no-such-picture.svg"), QSize(10, 10), 1).isNull());
}

// The window system gets the sizes and pixels the scalable icon gave it.
void PictureTest::windowIconIsTheScalableIconAtItsSizes() {
    const QIcon scalable(QStringLiteral(":/pictures/tavelin.svg"));
    const QIcon icon = programIcon();
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}, {128, 128}}));
    for (const QSize size : icon.availableSizes()) {
        const QImage built = icon.pixmap(size).toImage();
        const QImage drawn = scalable.pixmap(size).toImage();
        QCOMPARE(built.size(), size);
        QVERIFY2(built.convertToFormat(drawn.format()) == drawn,
                 qPrintable(QStringLiteral("%1 px").arg(size.width())));
    }
}

QTEST_MAIN(PictureTest)
#include "PictureTest.moc"
