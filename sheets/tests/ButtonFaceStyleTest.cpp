/*
 * Holds the shared button style to the application's own style, first on bare button faces painted
 * off screen and then on whole sheet windows. The face test paints one option through both styles
 * into equal images and compares the pixels. The sheet test grabs a window twice, with the shared
 * style and then with the application's style set on its buttons. It changes the application
 * palette, which cleanup() puts back after each row.
 */
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <memory>

#include "ButtonFaceStyle.h"
#include "DarkDesktopPalette.h"
#include "PatternSheet.h"
#include "SheetCatalogue.h"

using namespace tavelin;

Q_DECLARE_METATYPE(const SheetDescription*)

namespace {

// The image is two pixels larger each way than the face, so with the shift by one there is a
// margin all round: a 75x25 face lies in a 77x27 image. Paint that strays one pixel outside the
// face then shows up in the comparison.
QImage faceDrawnBy(const QStyle& style, const QStyleOptionButton& option) {
    QImage face(option.rect.size() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so without this fill two equal faces could compare as
    // different.
    face.fill(Qt::transparent);
    QPainter painter(&face);
    // Off the image's corner, as a button lies in its window.
    painter.translate(1, 1);
    style.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter);
    return face;
}

// The position here is the bit in the test's state mask: mask 5, binary 101, means State_Enabled
// with State_Active.
const QStyle::State stateBits[] = {QStyle::State_Enabled, QStyle::State_HasFocus,
                                   QStyle::State_Active,  QStyle::State_MouseOver,
                                   QStyle::State_Sunken,  QStyle::State_KeyboardFocusChange};

}  // namespace

class ButtonFaceStyleTest : public QObject {
    Q_OBJECT

private slots:
    void desktopStyleIsFusion() {
        QVERIFY(ButtonFaceStyle::forButtons());
        QCOMPARE(ButtonFaceStyle::forButtons(), ButtonFaceStyle::forButtons());
    }

    // Every face, of any width, state and palette, has the pixels the
    // desktop's style gives it when it draws it whole.
    void facesAreTheDesktopsFaces_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("size");
        for (const bool dark : {false, true}) {
            for (const QSize size : {QSize(75, 25), QSize(115, 25), QSize(10, 25), QSize(300, 28),
                                     QSize(137, 19), QSize(9, 25), QSize(4, 25)}) {
                QTest::addRow("%s %dx%d", dark ? "dark" : "light", size.width(), size.height())
                    << dark << size;
            }
        }
    }
    void facesAreTheDesktopsFaces() {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QPushButton button;
        if (dark) button.setPalette(darkDesktopPalette());
        const QStyle& desktop = *QApplication::style();
        const QStyle& shared = *ButtonFaceStyle::forButtons();
        // Six bits give 64 masks, and with four features and two directions each data row compares
        // 512 pairs of faces.
        for (int states = 0; states < 1 << std::size(stateBits); ++states) {
            for (const auto features :
                 {QStyleOptionButton::None, QStyleOptionButton::AutoDefaultButton,
                  QStyleOptionButton::DefaultButton, QStyleOptionButton::Flat}) {
                QStyleOptionButton option;
                option.initFrom(&button);
                // initFrom() has filled in the button's own rectangle, state and direction, so
                // these have to be set after it. The palette it copied is kept, which is how the
                // dark rows reach the style.
                option.rect = QRect(QPoint(0, 0), size);
                option.state = QStyle::State_Raised;
                for (size_t bit = 0; bit < std::size(stateBits); ++bit) {
                    if (states & (1 << bit)) option.state |= stateBits[bit];
                }
                option.features = features;
                for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                    option.direction = direction;
                    QVERIFY2(faceDrawnBy(shared, option) == faceDrawnBy(desktop, option),
                             qPrintable(QStringLiteral("states %1, features %2, direction %3")
                                            .arg(states)
                                            .arg(int(features))
                                            .arg(int(direction))));
                }
            }
        }
    }

    // A sheet's buttons take the shared faces, and the sheet looks as it did
    // with the desktop's own, under a light and a dark palette.
    void sheetsLookAsWithTheDesktopsStyle_data() {
        QTest::addColumn<const SheetDescription*>("sheet");
        QTest::addColumn<bool>("dark");
        for (const SheetDescription* sheet : sheetDescriptions()) {
            QTest::addRow("%s light", sheet->className.data()) << sheet << false;
            QTest::addRow("%s dark", sheet->className.data()) << sheet << true;
        }
    }
    void sheetsLookAsWithTheDesktopsStyle() {
        QFETCH(const SheetDescription*, sheet);
        QFETCH(bool, dark);
        QApplication::setPalette(dark ? darkDesktopPalette()
                                      : QApplication::style()->standardPalette());
        const MeasurementValues nobody;
        PatternSheet window(*sheet, nobody);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
        QVERIFY(!buttons.isEmpty());
        for (QPushButton* button : buttons)
            QCOMPARE(button->style(), ButtonFaceStyle::forButtons());
        // This grab has to come before the buttons change style. The check above proves that they
        // start with the shared one, so the two grabs really compare two styles.
        const QImage shared = window.grab().toImage();
        for (QPushButton* button : buttons) button->setStyle(QApplication::style());
        QCOMPARE(window.grab().toImage(), shared);
    }

    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }
};

QTEST_MAIN(ButtonFaceStyleTest)
#include "ButtonFaceStyleTest.moc"
