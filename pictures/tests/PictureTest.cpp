#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QResource>
#include <QSvgRenderer>
#include <QTest>

#include "Picture.h"

using namespace tavelin;

class PictureTest : public QObject {
    Q_OBJECT

private slots:
    void drawingsComeRenderedAsDrawn_data();
    void drawingsComeRenderedAsDrawn();
    void otherSizesAndRatiosAreDrawn_data();
    void otherSizesAndRatiosAreDrawn();
    void missingPictureIsEmpty();
    void windowIconIsTheScalableIconAtItsSizes();
};

// Every drawing at its own size: the splash's artwork, the main window's and
// the about box's figures, each sheet's drawings and the photos.
void PictureTest::drawingsComeRenderedAsDrawn_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("size");
    const QDir pictures(QStringLiteral(":/pictures"));
    for (const QString& fileName : pictures.entryList({QStringLiteral("*.svg")}, QDir::Files)) {
        // The window icon comes as pixels of its own.
        if (fileName == QLatin1String("tavelin.svg")) continue;
        const QSize size = QSvgRenderer(pictures.filePath(fileName)).defaultSize();
        QTest::newRow(qPrintable(fileName)) << fileName << size;
    }
}

// The pixels built in are the ones the drawing gives now: every window looks
// exactly as if it had drawn its pictures itself.
void PictureTest::drawingsComeRenderedAsDrawn() {
    QFETCH(QString, fileName);
    QFETCH(QSize, size);
    const QResource rendered(renderedPicturePath(fileName, size));
    QVERIFY(rendered.isValid());
    // Packed, it would be unpacked at each first show of a window; it is drawn as it lies.
    QCOMPARE(rendered.compressionAlgorithm(), QResource::NoCompression);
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
    QTest::newRow("sheet drawing at another size")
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

// The window system gets the sizes and pixels the scalable icon gave it, in
// its own format (not premultiplied), so that they need no conversion for it.
void PictureTest::windowIconIsTheScalableIconAtItsSizes() {
    const QIcon scalable(QStringLiteral(":/pictures/tavelin.svg"));
    const QIcon icon = programIcon();
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}, {128, 128}}));
    for (const QSize size : icon.availableSizes()) {
        const QImage built = icon.pixmap(size).toImage();
        const QImage drawn = scalable.pixmap(size).toImage();
        QCOMPARE(built.size(), size);
        QCOMPARE(built.format(), QImage::Format_ARGB32);
        QVERIFY2(built == drawn.convertToFormat(QImage::Format_ARGB32),
                 qPrintable(QStringLiteral("%1 px").arg(size.width())));
        // Drawn on a window, the same pixels as the scalable icon's.
        QVERIFY(built.convertToFormat(drawn.format()) == drawn);
    }
}

QTEST_MAIN(PictureTest)
#include "PictureTest.moc"
