/*
 * Follows a pattern from a person's measurements to paper: the pieces are laid out, shown in a
 * window, then written as SVG or PDF. Tests either build a layout directly through chainseLayout
 * or change a window's boxes and read back the pattern its view holds. Exports are judged from
 * outside: the SVG by its text, the PDFs by the programs pdfinfo and pdftoppm, which must be on
 * the search path, with squareSide measuring the rendered page. Layout lengths are in centimetres,
 * so each comparison first converts to pixels, millimetres or points. The tests share no state and
 * can run in any order.
 */
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "FullSizePatternWindow.h"
#include "PatternExport.h"
#include "PatternPainter.h"
#include "SheetCatalogue.h"

using namespace tavelin;

namespace {

// The chainse's sample person, as the main window's boxes hold them.
class Ivan : public MeasurementValues {
public:
    Ivan()
        : MeasurementValues{{'M', "56"}, {'E', "70"}, {'J', "60"}, {'K', "18"}, {'L', "44"},
                            {'P', "17"}, {'U', "30"}, {'F', "50"}, {'T', "45"}} {}
    std::string PersonName() const override { return "Иван"; }
};

// Hands out a reference to the catalogue's own entry, so the sheet has to outlive each layout or
// window made from it.
const SheetDescription& chainse() { return *findSheet("TShens2"); }

// Runs the same steps for each export test: the sheet and the person give the inputs, the inputs
// give pieces, the pieces are laid out. Passing nullopt is not the same as passing a default
// Allowances{}: the first hands over no allowances at all.
PatternLayout chainseLayout(const std::optional<geometry::Allowances>& allowances) {
    return layOutPattern(buildPieces(chainse(), pieceInputs(chainse(), Ivan(), {".", ","})),
                         allowances);
}

// The result points into the layout passed in, so it is good only while that layout lives and
// stays unchanged. With two pieces of one name the first is returned.
const PlacedPiece& pieceNamed(const PatternLayout& layout, const std::string& name) {
    for (const PlacedPiece& placed : layout.pieces) {
        if (placed.piece.name == name) return placed;
    }
    throw std::invalid_argument(name);
}

// Ink, also where a thin line is smoothed into grey.
bool dark(QRgb pixel) { return qGray(pixel) < 200; }

// The centres of the left and right sides of the largest dark square outline
// in the picture, as the distance between them in pixels; 0 when there is none.
double squareSide(const QImage& image) {
    // Every row is scanned for dark runs, each tried as the top of a square. The largest match
    // wins, because lower rows of a thick top line match as well, with sides one pixel shorter
    // each time.
    double best = 0;
    for (int y = 0; y < image.height(); ++y) {
        int x = 0;
        while (x < image.width()) {
            if (!dark(image.pixel(x, y))) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < image.width() && dark(image.pixel(x, y))) ++x;
            const int length = x - start;
            // Letters and short strokes are passed over here. The scan still moves on, as x
            // already stands past the run.
            if (length < 100) continue;
            // A square: its left side runs down as far as its top runs across.
            int down = y;
            while (down < image.height() && dark(image.pixel(start + 1, down))) ++down;
            // x is one past the run's end, so x - 2 lies one pixel inside the right side, as start
            // + 1 does on the left. Staying inside avoids a corner pixel smoothed too pale to
            // count as dark.
            int rightDown = y;
            while (rightDown < image.height() && dark(image.pixel(x - 2, rightDown))) ++rightDown;
            if (std::abs((down - y) - length) <= 3 && std::abs((rightDown - y) - length) <= 3) {
                // Line centres: the line's width is counted once, not twice.
                int lineWidth = 0;
                while (dark(image.pixel(start + lineWidth, y + length / 2))) ++lineWidth;
                best = std::max(best, static_cast<double>(length - lineWidth));
            }
        }
    }
    return best;
}

// Blocks for up to 30 seconds. If the program cannot start, the text is empty and the page
// patterns the callers look for do not match, so the test fails there.
QString pdfInfo(const QString& file) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    info.waitForFinished(30000);
    return QString::fromUtf8(info.readAllStandardOutput());
}

}  // namespace

// QtTest runs each private slot as a test, and takes a slot ending in _data as the source of rows
// for the test it is named after. A failed check returns from the function it stands in, so checks
// that guard later ones have to come first.
class FullSizePatternTest : public QObject {
    Q_OBJECT

private slots:
    void piecesLieApartOnThePaper() {
        const PatternLayout layout = chainseLayout(geometry::Allowances{});
        // Without this count an empty layout would pass, since the loops below would have nothing
        // to check.
        QCOMPARE(layout.pieces.size(), chainse().pieces.pieces.size());
        const QRectF paper(QPointF(0, 0), layout.size);
        for (std::size_t i = 0; i < layout.pieces.size(); ++i) {
            QVERIFY(paper.contains(layout.pieces[i].bounds));
            for (std::size_t j = i + 1; j < layout.pieces.size(); ++j) {
                // Rectangles that merely share an edge do not intersect for QRectF, so pieces may
                // touch. Starting j at i + 1 tries each pair once.
                QVERIFY(!layout.pieces[i].bounds.intersects(layout.pieces[j].bounds));
            }
        }
    }

    // Zoomed out, a caption grows to stay readable, but only as wide as its
    // room: «перед ×2, попарно зеркально» once ran over the next piece's.
    void zoomedOutCaptionsKeepTheirRoom_data() {
        QTest::addColumn<double>("room");
        QTest::addColumn<bool>("readable");
        QTest::newRow("room to grow") << 200.0 << true;
        QTest::newRow("room of its piece") << 20.0 << false;
        QTest::newRow("narrow room") << 12.0 << false;
    }
    void zoomedOutCaptionsKeepTheirRoom() {
        QFETCH(double, room);
        QFETCH(bool, readable);
        constexpr double zoom = 2;  // px per cm, as a whole pattern fits a window
        // Much wider than the largest limit checked, 403 px for a room of 200 cm, so a caption
        // that runs over leaves ink to be found instead of being clipped.
        QImage picture(1000, 60, QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&picture);
            painter.scale(zoom, zoom);
            paintText(painter, QPointF(1, 25), QStringLiteral("перед ×2, попарно зеркально"),
                      captionMillimetres, 0, room);
        }
        // The extremes start inside out, so a picture without ink keeps right at -1 and left at
        // 1000.
        int left = picture.width(), right = -1, top = picture.height(), bottom = -1;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (!dark(picture.pixel(x, y))) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        // Has to precede the width check, which a blank picture with right at -1 would pass.
        QVERIFY(right > left);
        // The text starts at 1 cm, so a room of 20 cm ends at (1 + 20) × 2 = 42 px, and one more
        // pixel is allowed for smoothing.
        QVERIFY2(right <= (1 + room) * zoom + 1, qPrintable(QString::number(right)));
        // Capitals and descenders of 10 px text span at least 8 px.
        if (readable) QVERIFY2(bottom - top >= 8, qPrintable(QString::number(bottom - top)));
    }

    void windowShowsThePiecesForThePerson() {
        Ivan ivan;
        FullSizePatternWindow window(chainse(), ivan);
        window.show();
        // The view's size is compared with its parent's below, so the window must really be on
        // screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.message(), QString());
        QCOMPARE(window.view()->pattern().pieces.size(), chainse().pieces.pieces.size());
        QVERIFY(window.windowTitle().contains(QStringLiteral("Рубаха, шенс")));
        // The fit shows the whole paper in the window.
        QVERIFY(window.view()->width() <= window.view()->parentWidget()->width() + 1);
        QVERIFY(window.view()->height() <= window.view()->parentWidget()->height() + 1);
    }

    void allowanceCanBeTurnedOffAndWidened() {
        Ivan ivan;
        FullSizePatternWindow window(chainse(), ivan);
        window.show();
        // Returns a copy, as auto drops the reference. That lets bare keep its old outline after
        // the boxes change the window's pattern.
        auto sleeve = [&] { return pieceNamed(window.view()->pattern(), "рукав"); };
        QVERIFY(sleeve().cut != sleeve().net);
        window.allowanceBox()->setChecked(false);
        // Read straight after the box changes, with no event loop in between, so the window has to
        // redo its pattern within the signal.
        const PlacedPiece bare = sleeve();
        QVERIFY(bare.cut == bare.net);
        window.allowanceBox()->setChecked(true);
        window.allowanceWidthBox()->setValue(3);
        const PlacedPiece wide = sleeve();
        // 3 cm at the sleeve's end and where it meets the body, at least 3 below,
        // and nothing above its fold.
        QVERIFY(std::abs(wide.bounds.width() - (bare.bounds.width() + 6)) < 0.01);
        QVERIFY(wide.bounds.height() >= bare.bounds.height() + 3 - 0.01);
        // y grows downwards, so the smallest y is the top. An empty polygon gives infinity, and
        // the difference of two infinities is not a number, which fails the comparison below.
        auto top = [](const geometry::Polygon& polygon) {
            double y = INFINITY;
            for (geometry::Point p : polygon) y = std::min(y, p.y);
            return y;
        };
        QVERIFY(std::abs(top(wide.cut) - top(wide.net)) < 0.01);
    }

    void parametersRedrawThePieces() {
        Ivan ivan;
        FullSizePatternWindow window(chainse(), ivan);
        window.show();
        QDoubleSpinBox* neck = window.parameterBox("frontNeck");
        QVERIFY(neck);
        // Looks the piece up afresh on each call, because a changed parameter replaces the
        // pattern.
        auto frontDepth = [&] {
            const Piece& front = pieceNamed(window.view()->pattern(), "перед").piece;
            return front.points.at("F").y;
        };
        // Pins the starting depth, so that the 12 below is known to come from the box.
        QCOMPARE(frontDepth(), 9.0);
        neck->setValue(12);
        QCOMPARE(frontDepth(), 12.0);
    }

    // The cloak's number of gores is a count: it steps by one and says so.
    void aCountOfPiecesStepsByWholeNumbers() {
        MeasurementValues person{{'A', "48"}, {'F', "50"}, {'T', "45"}, {'M', "56"}};
        FullSizePatternWindow window(*findSheet("Tcoat"), person);
        window.show();
        QDoubleSpinBox* gores = window.parameterBox("gores");
        QVERIFY(gores);
        QCOMPARE(gores->decimals(), 0);
        QCOMPARE(gores->suffix(), QStringLiteral(" шт."));
        QCOMPARE(window.parameterBox("circle")->suffix(), QStringLiteral(" °"));
        gores->setValue(9);
        int cut = 0;
        // Equal pieces are laid out once with a count, so the counts are summed rather than the
        // pieces: a single piece with count 9 is nine gores.
        for (const PlacedPiece& placed : window.view()->pattern().pieces) cut += placed.piece.count;
        QCOMPARE(cut, 9);
    }

    void measurementsThatGiveNoDimensionsAreSaid() {
        Ivan ivan;
        // Emptied before the window is made, so its very first pattern already meets the gap.
        ivan.set('E', "");
        FullSizePatternWindow window(chainse(), ivan);
        window.show();
        QVERIFY(window.view()->pattern().pieces.empty());
        QVERIFY2(window.message().contains(QStringLiteral("Could not convert")),
                 qPrintable(window.message()));
    }

    // The ruler is 10 cm at the view's zoom, black on white on any palette.
    void scaleBarIsTenCentimetresOnPaper() {
        Ivan ivan;
        PatternView view;
        view.setPattern(chainseLayout(std::nullopt));
        view.setZoom(5);
        QPalette darkPalette;
        darkPalette.setColor(QPalette::Window, Qt::black);
        darkPalette.setColor(QPalette::WindowText, Qt::white);
        for (const QPalette& palette : {QPalette(), darkPalette}) {
            view.setPalette(palette);
            // The positions below count one image pixel per view pixel, which holds at a device
            // pixel ratio of 1.
            const QImage picture = view.grab().toImage();
            QCOMPARE(picture.pixel(1, 1), paperColour);
            // The bar is looked for along the row 1 cm above the end of the top margin, at 5 px
            // per cm.
            const int y = static_cast<int>((patternMargin - 1) * 5);
            int x = 0;
            while (x < picture.width() && !dark(picture.pixel(x, y))) ++x;
            const int start = x;
            while (x < picture.width() && dark(picture.pixel(x, y))) ++x;
            QVERIFY2(std::abs(start - patternMargin * 5) <= 1, qPrintable(QString::number(start)));
            // 10 cm at 5 px per cm is 50 px. A row without ink would leave x - start at 0.
            QVERIFY2(std::abs((x - start) - 50) <= 1, qPrintable(QString::number(x - start)));
        }
    }

    void svgIsInMillimetresWithAGroupPerPiece() {
        QTemporaryDir folder;
        const PatternLayout layout = chainseLayout(geometry::Allowances{});
        const QString file = folder.filePath("shens.svg");
        writePatternSvg(layout, {"Рубаха, шенс", "Иван", QDate(2026, 12, 22)}, file);
        QFile svg(file);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(svg.readAll());
        // [^>]* keeps the match within the opening svg tag, so the sizes of inner elements cannot
        // be taken for the sheet's.
        const QRegularExpression size(R"(<svg[^>]* width="([\d.]+)mm" height="([\d.]+)mm")");
        const QRegularExpressionMatch match = size.match(text);
        QVERIFY(match.hasMatch());
        // QCOMPARE allows doubles only a tiny relative difference, so the file has to write the
        // width with nearly full precision, not rounded to a millimetre.
        QCOMPARE(match.captured(1).toDouble(), layout.size.width() * 10);
        QCOMPARE(text.count(QStringLiteral("<g id=\"piece-")), int(layout.pieces.size()));
        QVERIFY(text.contains(QStringLiteral(">рукав ×2</text>")));
        QVERIFY(text.contains(QStringLiteral("viewBox=\"0 0 ")));
    }

    // Printed at 100 %, the first page's test square measures 10 cm.
    void tiledPdfHasATrueTestSquareAndEveryPage() {
        QTemporaryDir folder;
        const PatternLayout layout = chainseLayout(geometry::Allowances{});
        const QString file = folder.filePath("shens.pdf");
        writeTiledPatternPdf(layout, {"Рубаха, шенс", "Иван", QDate(2026, 12, 22)},
                             QPageSize(QPageSize::A4), file);
        const PatternTiles tiles = tilePattern(layout, QPageSize(QPageSize::A4));
        QVERIFY(tiles.pages() > 1);
        // One page more than the tiles, for the first page with the test square. The \b stops an
        // expected 13 from matching 130.
        QVERIFY(pdfInfo(file).contains(
            QRegularExpression(QStringLiteral("Pages:\\s+%1\\b").arg(1 + tiles.pages()))));
        // The printed tiles hold every corner of every piece's cutting line.
        const QRectF last = tiles.tile(tiles.rows - 1, tiles.columns - 1);
        QVERIFY(last.right() >= layout.size.width() && last.bottom() >= layout.size.height());
        for (const PlacedPiece& placed : layout.pieces) {
            for (geometry::Point p : placed.cut) {
                bool held = false;
                for (int row = 0; row < tiles.rows; ++row) {
                    for (int column = 0; column < tiles.columns; ++column) {
                        // A tile that is left out of the printing does not count as holding a
                        // corner, even where its area covers it.
                        held |= tiles.isPrinted(row, column) &&
                                tiles.tile(row, column).contains(QPointF(p.x, p.y));
                    }
                }
                QVERIFY(held);
            }
        }
        // Some of the grid's tiles must be left out here, or the corner check above would never
        // meet a skipped tile.
        QVERIFY(tiles.pages() < tiles.rows * tiles.columns);

        QProcess render;
        // Renders page 1 alone at 100 dots per inch. With -singlefile the output is named
        // page.png, without a page number added.
        render.start(QStringLiteral("pdftoppm"), {"-r", "100", "-f", "1", "-l", "1", "-png",
                                                  "-singlefile", file, folder.filePath("page")});
        QVERIFY(render.waitForFinished(60000));
        QCOMPARE(render.exitCode(), 0);
        const QImage page(folder.filePath("page.png"));
        QVERIFY(!page.isNull());
        const double side = squareSide(page);
        // 10 cm / 2.54 × 100 dots per inch = 393.7 px, and the 2 px allowed are about half a
        // millimetre.
        QVERIFY2(std::abs(side - 393.7) <= 2, qPrintable(QString::number(side)));
    }

    // A printer's pages are the file's: the same count, the same true square.
    void printedTilesKeepTheScale() {
        QTemporaryDir folder;
        const PatternLayout layout = chainseLayout(geometry::Allowances{});
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath("printed.pdf"));
        // Puts the origin at the sheet's corner instead of inside the printer's margins, so
        // positions are measured from the paper's edge.
        printer.setFullPage(true);
        printer.setPageSize(QPageSize(QPageSize::A4));
        paintTiledPattern(printer, printer.resolution(), layout, {"Рубаха, шенс", "Иван", {}},
                          printer.pageLayout().pageSize(), "printer");
        const PatternTiles tiles = tilePattern(layout, QPageSize(QPageSize::A4));
        QVERIFY(pdfInfo(folder.filePath("printed.pdf"))
                    .contains(QRegularExpression(
                        QStringLiteral("Pages:\\s+%1\\b").arg(1 + tiles.pages()))));
        QProcess render;
        render.start(QStringLiteral("pdftoppm"),
                     {"-r", "100", "-f", "1", "-l", "1", "-png", "-singlefile",
                      folder.filePath("printed.pdf"), folder.filePath("page")});
        QVERIFY(render.waitForFinished(60000));
        // A page that was not rendered loads as a null image of height 0, for which squareSide
        // gives 0 and the check fails.
        const double side = squareSide(QImage(folder.filePath("page.png")));
        QVERIFY2(std::abs(side - 393.7) <= 2, qPrintable(QString::number(side)));
    }

    void tilesAreNamedByRowLetterAndColumnNumber() {
        QCOMPARE(PatternTiles::name(0, 0), QStringLiteral("A1"));
        QCOMPARE(PatternTiles::name(1, 2), QStringLiteral("B3"));
        QCOMPARE(PatternTiles::name(25, 0), QStringLiteral("Z1"));
        // Both indexes count from 0. After Z at row 25 the letters double, so row 26 is AA, and
        // column 9 is written as 10.
        QCOMPARE(PatternTiles::name(26, 9), QStringLiteral("AA10"));
    }

    void fullSizePdfIsOnePageAsLargeAsThePattern() {
        QTemporaryDir folder;
        const PatternLayout layout = chainseLayout(geometry::Allowances{});
        const QString file = folder.filePath("shens-full.pdf");
        writeFullSizePatternPdf(layout, {"Рубаха, шенс", "Иван", QDate(2026, 12, 22)}, file);
        const QString info = pdfInfo(file);
        QVERIFY(info.contains(QRegularExpression("Pages:\\s+1\\b")));
        const QRegularExpressionMatch size =
            QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(info);
        QVERIFY(size.hasMatch());
        // PDF sizes are in points, 72 to the inch, so 1 cm is about 28.35 points and a sheet 100
        // cm wide reads as about 2835.
        const double pointsPerCm = 72 / 2.54;
        QVERIFY(std::abs(size.captured(1).toDouble() / pointsPerCm - layout.size.width()) < 0.1);
    }

    void unwritableFilesAreRefused() {
        const PatternLayout layout = chainseLayout(std::nullopt);
        // The parent folder is missing, so the writers must report the failure by throwing and not
        // create the folder themselves.
        const QString nowhere = QStringLiteral("/nonexistent-folder/pattern");
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, writePatternSvg(layout, {}, nowhere + ".svg"));
        QVERIFY_THROWS_EXCEPTION(
            std::runtime_error,
            writeTiledPatternPdf(layout, {}, QPageSize(QPageSize::A4), nowhere + ".pdf"));
    }
};

// Supplies main with the application object the widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(FullSizePatternTest)
#include "FullSizePatternTest.moc"
