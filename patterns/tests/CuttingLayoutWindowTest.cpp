#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTextLayout>
#include <map>

#include "CuttingLayoutWindow.h"
#include "DarkDesktopPalette.h"
#include "SheetCatalogue.h"

using namespace tavelin;

namespace {

const MeasurementValues ivan{{'M', "56"}, {'E', "70"}, {'J', "60"}, {'K', "18"}, {'L', "44"},
                             {'P', "17"}, {'U', "30"}, {'F', "50"}, {'T', "45"}};

const SheetDescription& chainse() { return *findSheet("TShens2"); }

// The layout may be over before the wait begins.
bool waitForLayout(QSignalSpy& laidOut) { return !laidOut.isEmpty() || laidOut.wait(30000); }

// The ones laid out the same, corner for corner.
bool sameLayout(const ClothLayout& a, const ClothLayout& b) {
    if (a.length != b.length || a.pieces.size() != b.pieces.size()) return false;
    for (std::size_t i = 0; i < a.pieces.size(); ++i) {
        const nesting::Outline &p = a.pieces[i].outline, &q = b.pieces[i].outline;
        if (a.pieces[i].name != b.pieces[i].name || p.size() != q.size()) return false;
        for (std::size_t k = 0; k < p.size(); ++k)
            if (p[k].x != q[k].x || p[k].y != q[k].y) return false;
    }
    return true;
}

// Whether «Сохранить SVG…» and «Сохранить PDF…» can be pressed.
bool exportsEnabled(const CuttingLayoutWindow& window) {
    int enabled = 0, buttons = 0;
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->text().startsWith(QStringLiteral("Сохранить"))) continue;
        ++buttons;
        enabled += button->isEnabled();
    }
    if (buttons != 2) qFatal("the window has %d save buttons", buttons);
    return enabled == buttons;
}

const MeasurementValues cloakWearer{{'A', "48"}, {'E', "80"}, {'F', "50"}, {'J', "30"},
                                    {'K', "15"}, {'L', "44"}, {'M', "56"}, {'O', "25"},
                                    {'P', "16"}, {'T', "45"}, {'U', "30"}};

}  // namespace

class CuttingLayoutWindowTest : public QObject {
    Q_OBJECT

private slots:
    // What to buy shows beside the layout, whole, for the cloth chosen.
    void saysHowMuchClothToBuy() {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        CuttingLayoutWindow window(chainse(), ivan);
        QSignalSpy laidOut(&window, &CuttingLayoutWindow::laidOut);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(waitForLayout(laidOut));
        QVERIFY2(window.summary().startsWith(QStringLiteral("Нужно ")),
                 qPrintable(window.summary()));
        QVERIFY(window.summary().contains(QStringLiteral("шириной 150\u00a0см")));
        QVERIFY(window.summary().contains(
            QRegularExpression(QStringLiteral("Купить \\d,\\d0\u00a0м"))));
        QTRY_VERIFY(window.findChild<QLabel*>()->isVisible());
        auto* summary = [&] {
            for (QLabel* label : window.findChildren<QLabel*>()) {
                if (label->text() == window.summary()) return label;
            }
            return static_cast<QLabel*>(nullptr);
        }();
        QVERIFY(summary);
        // Three lines, none cut off.
        QTRY_VERIFY(summary->height() >= 3 * summary->fontMetrics().lineSpacing());
        QVERIFY(window.rect().contains(summary->mapTo(&window, summary->rect().bottomRight())));
        // Wrapped to the panel's width, no number is parted from its unit.
        for (const QString& line : summary->text().split('\n')) {
            QTextLayout text(line, summary->font());
            QTextOption wrapping;
            wrapping.setWrapMode(QTextOption::WordWrap);
            text.setTextOption(wrapping);
            text.beginLayout();
            for (QTextLine row = text.createLine(); row.isValid(); row = text.createLine()) {
                row.setLineWidth(summary->contentsRect().width());
                const QString start = line.mid(row.textStart(), row.textLength());
                QVERIFY2(!start.contains(QRegularExpression(QStringLiteral("^(см|м|%)(\\s|$)"))),
                         qPrintable(line + " wrapped at «" + start + "»"));
            }
            text.endLayout();
        }
        QCOMPARE(window.view()->clothLayout().stripWidth, 150.0);
        QLocale::setDefault(QLocale::c());
    }

    void layOutAgainWhenAChoiceChanges() {
        CuttingLayoutWindow window(chainse(), ivan);
        QSignalSpy laidOut(&window, &CuttingLayoutWindow::laidOut);
        window.show();
        // Nothing to save before the first layout is shown.
        QVERIFY(!exportsEnabled(window));
        QVERIFY(waitForLayout(laidOut));
        QVERIFY(exportsEnabled(window));
        const double wide = window.view()->clothLayout().length;

        window.widthBox()->setCurrentIndex(0);  // 90 cm
        // The 150 cm layout still drawn is not saved as the 90 cm one.
        QVERIFY(!exportsEnabled(window));
        QTRY_VERIFY_WITH_TIMEOUT(
            !window.isLayingOut() && window.view()->clothLayout().stripWidth == 90, 30000);
        QVERIFY(window.view()->clothLayout().length > wide);
        QVERIFY(exportsEnabled(window));

        window.foldedBox()->setChecked(true);
        QTRY_VERIFY_WITH_TIMEOUT(
            !window.isLayingOut() && window.view()->clothLayout().stripWidth == 45, 30000);
        QVERIFY(window.view()->clothLayout().choice.folded);

        window.widthBox()->setEditText(QStringLiteral("5"));
        QTRY_VERIFY(window.summary().contains(QStringLiteral("от 20 см")));
        // No cloth is drawn, not its empty margins blown up to the view's height.
        QVERIFY(window.view()->rect().isEmpty());
        QVERIFY(!exportsEnabled(window));
    }

    // A layout that takes a while shows its bar and «Отменить», inside the
    // window; cancelling shows the best layout found, and says so.
    void aSlowLayoutCanBeCancelled_data() {
        QTest::addColumn<bool>("better");
        QTest::newRow("default layout") << false;
        QTest::newRow("better layout") << true;
    }
    void aSlowLayoutCanBeCancelled() {
        QFETCH(bool, better);
        CuttingLayoutWindow window(*findSheet("Tcoat"), cloakWearer);
        window.garmentsBox()->setValue(20);
        window.thoroughBox()->setChecked(better);
        QSignalSpy laidOut(&window, &CuttingLayoutWindow::laidOut);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* bar = window.findChild<QProgressBar*>();
        QPushButton* cancel = nullptr;
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("Отменить")) cancel = button;
        }
        QVERIFY(bar && cancel);
        QTRY_VERIFY_WITH_TIMEOUT(bar->isVisible() && cancel->isVisible(), 30000);
        for (QWidget* shown : {static_cast<QWidget*>(bar), static_cast<QWidget*>(cancel)}) {
            QVERIFY(shown->width() > 0 && shown->height() > 0);
            QVERIFY(
                window.rect().contains(QRect(shown->mapTo(&window, QPoint(0, 0)), shown->size())));
        }
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window.isLayingOut() && !laidOut.isEmpty(), 30000);
        QVERIFY2(window.notes().contains(QStringLiteral("Раскладка прервана")),
                 qPrintable(window.notes()));
        QVERIFY(!bar->isVisible() && !cancel->isVisible());
        QCOMPARE(window.view()->clothLayout().choice.thorough, better);
    }

    // A mantle wider than narrow cloth is laid as two halves, and the note
    // saying where it is pieced shows beside the layout, whole.
    void aPiecedPieceIsLaidAndSaid() {
        MeasurementValues person = ivan;
        person.set('A', "48");
        CuttingLayoutWindow window(*findSheet("TGarnash2"), person);
        QSignalSpy laidOut(&window, &CuttingLayoutWindow::laidOut);
        window.show();
        QVERIFY(waitForLayout(laidOut));
        window.widthBox()->setCurrentIndex(0);  // 90 cm
        QTRY_VERIFY_WITH_TIMEOUT(
            !window.isLayingOut() && window.view()->clothLayout().stripWidth == 90, 30000);
        int halves = 0;
        for (const ClothPiece& laid : window.view()->clothLayout().pieces) {
            QVERIFY2(laid.name == QStringLiteral("мантия — половина"), qPrintable(laid.name));
            ++halves;
        }
        QCOMPARE(halves, 2);
        QVERIFY2(window.notes().contains(QStringLiteral("«мантия»")) &&
                     window.notes().contains(
                         QStringLiteral("раскроена из 2 половин со швом по середине спинки")),
                 qPrintable(window.notes()));
        QLabel* notes = nullptr;
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (label->text() == window.notes()) notes = label;
        }
        QVERIFY(notes);
        QTRY_VERIFY(notes->isVisible() && notes->height() >= notes->heightForWidth(notes->width()));
        QVERIFY(window.rect().contains(notes->mapTo(&window, notes->rect().bottomRight())));
    }

    // Every fold piece lies along the one fold, which can make folded cloth
    // far longer than open: then the window says how much open cloth does,
    // in a note shown whole inside the window, once the open cloth is laid out
    // on the worker. Laid out, the open cloth's layout comes back at once.
    void aFoldedLayoutLongerThanOpenSaysSo_data() {
        QTest::addColumn<QByteArray>("sheet");
        QTest::addColumn<int>("preset");
        QTest::addColumn<bool>("longer");
        QTest::newRow("chainse, 150 cm") << QByteArray("TShens2") << 3 << true;
        QTest::newRow("chainse, 90 cm") << QByteArray("TShens2") << 0 << true;
        QTest::newRow("rubakha, 90 cm: folded is shorter") << QByteArray("Trubah") << 0 << false;
    }
    void aFoldedLayoutLongerThanOpenSaysSo() {
        QFETCH(QByteArray, sheet);
        QFETCH(int, preset);
        QFETCH(bool, longer);
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        CuttingLayoutWindow window(*findSheet(sheet.constData()), ivan);
        window.widthBox()->setCurrentIndex(preset);
        window.foldedBox()->setChecked(true);
        QSignalSpy laidOut(&window, &CuttingLayoutWindow::laidOut);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(!window.isLayingOut() && !laidOut.isEmpty(), 30000);
        const ClothLayout folded = window.view()->clothLayout();
        QVERIFY(folded.choice.folded && !folded.pieces.empty());
        static const QRegularExpression said(
            QStringLiteral("(^|\n)На развёрнутой ткани хватит (\\d+,\\d\\d) м($|\n)"));
        const QRegularExpressionMatch note = said.match(window.notes());
        QVERIFY2(note.hasMatch() == longer, qPrintable(window.notes()));

        // Unfolded, the open cloth's layout is there at once, as long as the note says.
        laidOut.clear();
        window.foldedBox()->setChecked(false);
        QVERIFY(!window.isLayingOut());
        QCOMPARE(laidOut.size(), 1);
        const ClothLayout open = window.view()->clothLayout();
        QVERIFY(!open.choice.folded);
        const QString buy = QLocale().toString(open.purchaseLength() / 100, 'f', 2);
        QVERIFY2(window.summary().contains(QStringLiteral("Купить ") + buy),
                 qPrintable(window.summary()));
        QCOMPARE(open.purchaseLength() < folded.purchaseLength(), longer);
        if (!longer) return;
        QCOMPARE(note.captured(2), buy);
        QVERIFY(!window.notes().contains(QStringLiteral("развёрнутой")));

        // Folded again, the note is back with its layout, seen whole.
        window.foldedBox()->setChecked(true);
        QVERIFY(!window.isLayingOut());
        QVERIFY2(window.notes().contains(note.captured(0).trimmed()), qPrintable(window.notes()));
        QLabel* notes = nullptr;
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (label->text() == window.notes()) notes = label;
        }
        QVERIFY(notes);
        QTRY_VERIFY(notes->isVisible() && notes->height() >= notes->heightForWidth(notes->width()));
        QVERIFY(notes->width() > 0);
        QVERIFY(window.rect().contains(QRect(notes->mapTo(&window, QPoint(0, 0)), notes->size())));
    }

    // Unfolded while the open cloth is being laid out to weigh the folded
    // layout, the window shows that open layout when it comes, whole.
    void unfoldedWhileTheOpenClothIsLaidOut() {
        CuttingLayoutWindow window(chainse(), ivan);
        window.foldedBox()->setChecked(true);
        QSignalSpy laidOut(&window, &CuttingLayoutWindow::laidOut);
        window.show();
        QVERIFY(waitForLayout(laidOut));
        QVERIFY(window.view()->clothLayout().choice.folded);
        QVERIFY(window.isLayingOut());  // the open cloth, on the worker
        laidOut.clear();
        window.foldedBox()->setChecked(false);
        QTRY_VERIFY_WITH_TIMEOUT(!window.isLayingOut() && !laidOut.isEmpty(), 30000);
        const ClothLayout& open = window.view()->clothLayout();
        QVERIFY(!open.choice.folded && !open.cancelled && !open.pieces.empty());
        QVERIFY2(window.summary().startsWith(QStringLiteral("Нужно ")),
                 qPrintable(window.summary()));
        QVERIFY2(!window.notes().contains(QStringLiteral("прервана")), qPrintable(window.notes()));
    }

    // Folded 110 cm cloth is too narrow for the mantle on its fold: no piece
    // lies on it, so no cloth of no length is drawn; the notes say why, and
    // that open cloth does.
    void noPieceLaidDrawsNoCloth() {
        MeasurementValues person = ivan;
        person.set('A', "48");
        CuttingLayoutWindow window(*findSheet("TGarnash2"), person);
        window.widthBox()->setCurrentIndex(1);  // 110 cm
        window.foldedBox()->setChecked(true);
        QSignalSpy laidOut(&window, &CuttingLayoutWindow::laidOut);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(!window.isLayingOut() && !laidOut.isEmpty(), 30000);
        QVERIFY(window.view()->clothLayout().pieces.empty());
        QVERIFY2(window.summary().startsWith(QStringLiteral("Ни одна деталь не легла")),
                 qPrintable(window.summary()));
        QVERIFY(window.view()->rect().isEmpty());
        QVERIFY(!exportsEnabled(window));
        QVERIFY2(window.notes().contains(QStringLiteral("«мантия» на сгибе шире половины ткани")) &&
                     window.notes().contains(QStringLiteral("На развёрнутой ткани хватит")),
                 qPrintable(window.notes()));
    }

    // The cloak tries many layouts to choose its gores; its bar runs once
    // through all of them to the end, never back, inside the window when shown.
    void theProgressNeverGoesBack() {
        CuttingLayoutWindow window(*findSheet("Tcoat"), cloakWearer);
        auto* bar = window.findChild<QProgressBar*>();
        QVERIFY(bar);
        std::vector<double> shares;
        bool outside = false;
        connect(bar, &QProgressBar::valueChanged, &window, [&](int value) {
            if (bar->maximum() <= bar->minimum() || value < bar->minimum()) return;
            shares.push_back(double(value - bar->minimum()) / (bar->maximum() - bar->minimum()));
            if (bar->isVisible()) {
                const QRect where(bar->mapTo(&window, QPoint(0, 0)), bar->size());
                outside |= bar->width() == 0 || !window.rect().contains(where);
            }
        });
        QSignalSpy laidOut(&window, &CuttingLayoutWindow::laidOut);
        window.show();
        QVERIFY(waitForLayout(laidOut));
        QVERIFY(window.notes().startsWith(QStringLiteral("Число клиньев: ")));
        QVERIFY(shares.size() > 20);
        for (std::size_t i = 1; i < shares.size(); ++i)
            QVERIFY2(shares[i] >= shares[i - 1],
                     qPrintable(QString("%1 after %2").arg(shares[i]).arg(shares[i - 1])));
        QCOMPARE(shares.back(), 1.0);
        QVERIFY(!outside);
    }

    // Zoomed to the window's height, the mitten's inner parts are too small for
    // their names: they carry marks, and the legend beside the layout names them.
    void marksAreNamedInTheLegend() {
        MeasurementValues hand = ivan;
        hand.set('N', "19");
        hand.set('Q', "21");
        CuttingLayoutWindow window(*findSheet("Tvar2"), hand);
        QSignalSpy laidOut(&window, &CuttingLayoutWindow::laidOut);
        window.show();
        QVERIFY(waitForLayout(laidOut));
        QVERIFY2(!window.view()->clothLayout().pieces.empty(), qPrintable(window.summary()));
        const ClothLabels& labels = window.view()->labels();
        QStringList marks;
        for (const ClothLabel& label : labels.labels) {
            if (label.marked) marks << label.lines.front();
        }
        QVERIFY(!marks.isEmpty());
        QCOMPARE(window.legend(), labels.legend.join('\n'));
        for (const QString& mark : marks) {
            QVERIFY2(window.legend().contains(QRegularExpression("(^|\n)" + mark.left(1) + " — ")),
                     qPrintable(mark + ": " + window.legend()));
        }
        QLabel* legend = nullptr;
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (label->text() == window.legend()) legend = label;
        }
        QVERIFY(legend);
        QTRY_VERIFY(legend->isVisible() &&
                    legend->height() >= legend->heightForWidth(legend->width()));
        QVERIFY(window.rect().contains(legend->mapTo(&window, legend->rect().bottomRight())));

        // Wide enough for every name, the legend goes.
        window.view()->setLayout(window.view()->clothLayout(), QSize(40000, 4000));
        QVERIFY(std::none_of(window.view()->labels().labels.begin(),
                             window.view()->labels().labels.end(),
                             [](const ClothLabel& label) { return label.marked; }));
    }

    // Asked for a better layout, the window lays out again on its worker,
    // to a layout never longer; unasked, the default layout is back at once,
    // and asked again the better one, neither laid out again.
    void aBetterLayoutOnAskingAndTheDefaultBack() {
        CuttingLayoutWindow window(*findSheet("Trubah"), ivan);
        window.garmentsBox()->setValue(2);
        QSignalSpy laidOut(&window, &CuttingLayoutWindow::laidOut);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(waitForLayout(laidOut));
        QTRY_VERIFY(!window.isLayingOut());
        const ClothLayout quick = window.view()->clothLayout();
        const QString quickSummary = window.summary();
        QCheckBox* better = window.thoroughBox();
        QTRY_VERIFY(better->isVisible());
        QVERIFY(better->width() > 0 && better->height() > 0);
        QVERIFY(
            window.rect().contains(QRect(better->mapTo(&window, QPoint(0, 0)), better->size())));
        QVERIFY(!better->isChecked());

        laidOut.clear();
        QTest::mouseClick(better, Qt::LeftButton, {}, QPoint(8, better->height() / 2));
        QVERIFY(better->isChecked());
        // The click is answered while the layout runs.
        QVERIFY(window.isLayingOut());
        QVERIFY(waitForLayout(laidOut));
        QTRY_VERIFY(!window.isLayingOut());
        const ClothLayout thorough = window.view()->clothLayout();
        QVERIFY(thorough.choice.thorough && !thorough.cancelled);
        QCOMPARE(thorough.pieces.size(), quick.pieces.size());
        QVERIFY2(thorough.length <= quick.length,
                 qPrintable(QString("%1 cm against %2 cm").arg(thorough.length).arg(quick.length)));
        const QString thoroughSummary = window.summary();

        laidOut.clear();
        better->setChecked(false);
        QVERIFY(!window.isLayingOut());
        QCOMPARE(laidOut.size(), 1);
        QVERIFY(sameLayout(window.view()->clothLayout(), quick));
        QCOMPARE(window.summary(), quickSummary);
        better->setChecked(true);
        QVERIFY(!window.isLayingOut());
        QVERIFY(sameLayout(window.view()->clothLayout(), thorough));
        QCOMPARE(window.summary(), thoroughSummary);
    }

    // Each control's accelerator is its own, the better layout's too; the
    // check box is named by its text and says what it costs.
    void everyAcceleratorIsItsOwn() {
        CuttingLayoutWindow window(chainse(), ivan);
        QStringList texts;
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
            texts << button->text();
        for (QLabel* label : window.findChildren<QLabel*>())
            if (label->buddy()) texts << label->text();
        std::map<QChar, QString> keys;
        for (const QString& text : texts) {
            const qsizetype at = text.indexOf(QRegularExpression("&[^&]"));
            if (at < 0) continue;
            const QChar key = text[at + 1].toLower();
            QVERIFY2(!keys.count(key), qPrintable(keys[key] + " and " + text));
            keys[key] = text;
        }
        QCOMPARE(keys[QChar(u'л')], QStringLiteral("Искать &лучшую раскладку (дольше)"));

        QAccessibleInterface* better = QAccessible::queryAccessibleInterface(window.thoroughBox());
        QVERIFY(better);
        QCOMPARE(better->text(QAccessible::Name),
                 QStringLiteral("Искать лучшую раскладку (дольше)"));
        QVERIFY(better->text(QAccessible::Description).contains(QStringLiteral("дольше")));
    }

    // The check box is the desktop's: its face and text in the palette's
    // colours, light on dark under a dark one.
    void theBetterLayoutBoxFollowsThePalette() {
        for (const QPalette& palette : {QPalette(), darkDesktopPalette()}) {
            CuttingLayoutWindow window(chainse(), ivan);
            window.setPalette(palette);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const QImage picture = window.thoroughBox()->grab().toImage();
            const QColor face = palette.color(QPalette::Window);
            const QColor text = palette.color(QPalette::WindowText);
            int faced = 0, written = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    const int grey = qGray(picture.pixel(x, y));
                    faced += std::abs(grey - qGray(face.rgb())) < 8;
                    written += std::abs(grey - qGray(text.rgb())) < 48;
                }
            }
            const int all = picture.width() * picture.height();
            QVERIFY2(faced > all / 2, qPrintable(QString("%1 of %2").arg(faced).arg(all)));
            QVERIFY2(written > 20, qPrintable(QString::number(written)));
        }
    }

    // The cloth's whole width fills the view's height, at every preset width
    // and window shape; a layout longer than the view scrolls along its
    // length, and only then, under a bar that takes its height from the cloth.
    void theClothFitsTheViewAndScrollsOneWay_data() {
        QTest::addColumn<QByteArray>("sheet");
        QTest::addColumn<int>("preset");
        QTest::addColumn<bool>("folded");
        QTest::addColumn<int>("garments");
        QTest::addColumn<QSize>("windowSize");
        const QSize usual(960, 560), tall(760, 900), wide(1600, 500);
        for (const int preset : {0, 1, 2, 3}) {
            for (const bool folded : {false, true}) {
                QTest::addRow("chainse, preset %d%s", preset, folded ? ", folded" : "")
                    << QByteArray("TShens2") << preset << folded << 1 << usual;
            }
        }
        QTest::newRow("chainse, 150 cm, tall window")
            << QByteArray("TShens2") << 3 << false << 1 << tall;
        QTest::newRow("chainse, 90 cm, tall window")
            << QByteArray("TShens2") << 0 << false << 1 << tall;
        QTest::newRow("chainse, 150 cm, wide window")
            << QByteArray("TShens2") << 3 << false << 1 << wide;
        QTest::newRow("three chainses, 90 cm, wide window")
            << QByteArray("TShens2") << 0 << false << 3 << wide;
        QTest::newRow("cloak, 90 cm") << QByteArray("Tcoat") << 0 << false << 1 << usual;
        QTest::newRow("cloak, 150 cm, folded") << QByteArray("Tcoat") << 3 << true << 1 << usual;
        QTest::newRow("hood, 150 cm, wide window")
            << QByteArray("THud2") << 3 << false << 1 << wide;
    }
    void theClothFitsTheViewAndScrollsOneWay() {
        QFETCH(QByteArray, sheet);
        QFETCH(int, preset);
        QFETCH(bool, folded);
        QFETCH(int, garments);
        QFETCH(QSize, windowSize);
        CuttingLayoutWindow window(*findSheet(sheet.constData()), cloakWearer);
        window.resize(windowSize);
        window.widthBox()->setCurrentIndex(preset);
        window.foldedBox()->setChecked(folded);
        window.garmentsBox()->setValue(garments);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(!window.isLayingOut() && !window.summary().startsWith("Расклад"),
                                 30000);
        QVERIFY2(!window.view()->clothLayout().pieces.empty(), qPrintable(window.summary()));

        auto* area = window.findChild<QScrollArea*>();
        QVERIFY(area);
        const QWidget* viewport = area->viewport();
        // What is wrong with the view as it stands; the scroll area lays its
        // bars out a moment after the drawing is resized.
        const auto fault = [&]() -> QString {
            const QRect drawing(window.view()->mapTo(viewport, QPoint(0, 0)),
                                window.view()->size());
            const QString where = QString("drawing %1×%2 at %3,%4 in a viewport %5×%6")
                                      .arg(drawing.width())
                                      .arg(drawing.height())
                                      .arg(drawing.x())
                                      .arg(drawing.y())
                                      .arg(viewport->width())
                                      .arg(viewport->height());
            if (area->verticalScrollBar()->isVisible()) return where + ": a vertical bar";
            if (drawing.top() < 0 || drawing.bottom() >= viewport->height())
                return where + ": cut off";
            const bool longer = drawing.width() > viewport->width();
            if (area->horizontalScrollBar()->isVisible() != longer)
                return where + (longer ? ": no bar to scroll it" : ": a needless bar");
            // Not shrunk for nothing: as tall as the viewport, or as long.
            if (drawing.height() < viewport->height() - 1 &&
                (longer || drawing.width() < viewport->width() - 1))
                return where + ": smaller than it need be";
            return {};
        };
        QTRY_VERIFY2_WITH_TIMEOUT(fault().isEmpty(), qPrintable(fault()), 10000);
        QVERIFY(viewport->geometry().bottom() < area->height() && viewport->width() > 100);
    }

    // Every choice and button shows its whole text, with the usual font and with
    // the larger one a desktop may hand to Qt at start.
    void everyChoiceShowsItsWholeText_data() {
        QTest::addColumn<double>("pointSize");
        QTest::newRow("usual font") << 0.0;
        QTest::newRow("a larger font") << 12.0;
    }
    void everyChoiceShowsItsWholeText() {
        QFETCH(double, pointSize);
        const QFont usual = QApplication::font();
        const auto restore = qScopeGuard([&] { QApplication::setFont(usual); });
        if (pointSize > 0) {
            QFont larger = usual;
            larger.setPointSizeF(pointSize);
            QApplication::setFont(larger);
        }
        CuttingLayoutWindow window(chainse(), ivan);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QList<QAbstractButton*> buttons = window.findChildren<QAbstractButton*>();
        QVERIFY(buttons.size() >= 6);
        for (QAbstractButton* button : buttons) {
            if (!button->isVisible() || button->text().isEmpty()) continue;
            QVERIFY2(button->width() >= button->sizeHint().width(),
                     qPrintable(QString("«%1»: %2 of %3 px")
                                    .arg(button->text())
                                    .arg(button->width())
                                    .arg(button->sizeHint().width())));
            const QRect inWindow(button->mapTo(&window, QPoint(0, 0)), button->size());
            QVERIFY2(window.rect().contains(inWindow), qPrintable(button->text()));
        }
    }

    void measurementsThatGiveNoDimensionsAreSaid() {
        MeasurementValues nobody = ivan;
        nobody.set('U', "");
        CuttingLayoutWindow window(chainse(), nobody);
        window.show();
        QTRY_VERIFY(window.summary().contains(QStringLiteral("Could not convert")));
        QVERIFY(window.view()->clothLayout().pieces.empty());
    }
};

QTEST_MAIN(CuttingLayoutWindowTest)
#include "CuttingLayoutWindowTest.moc"
