#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTest>
#include <clipper.hpp>
#include <cmath>

#include "ClothDrawing.h"
#include "SamplePersons.h"
#include "SheetCatalogue.h"

using namespace tavelin;

namespace {

constexpr double clipperScale = 1000;  // units to the cm

ClipperLib::Path toClipper(const std::vector<QPointF>& corners) {
    ClipperLib::Path path;
    for (const QPointF& p : corners) {
        path.push_back({ClipperLib::cInt(std::llround(p.x() * clipperScale)),
                        ClipperLib::cInt(std::llround(p.y() * clipperScale))});
    }
    if (!ClipperLib::Orientation(path)) ClipperLib::ReversePath(path);
    return path;
}
ClipperLib::Path toClipper(const nesting::Outline& outline) {
    std::vector<QPointF> corners;
    for (const nesting::Point& p : outline) corners.emplace_back(p.x, p.y);
    return toClipper(corners);
}
ClipperLib::Path toClipper(const QPolygonF& polygon) {
    return toClipper(std::vector<QPointF>(polygon.begin(), polygon.end()));
}

// cm² of `a` that `operation` with `b` leaves.
double areaOf(const ClipperLib::Path& a, const ClipperLib::Path& b,
              ClipperLib::ClipType operation) {
    ClipperLib::Clipper clipper;
    clipper.AddPath(a, ClipperLib::ptSubject, true);
    clipper.AddPath(b, ClipperLib::ptClip, true);
    ClipperLib::Paths result;
    clipper.Execute(operation, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    double area = 0;
    for (const ClipperLib::Path& path : result) area += std::abs(ClipperLib::Area(path));
    return area / (clipperScale * clipperScale);
}

// The glyphs' own extent, as the font draws them, in cm.
QSizeF inkSize(const QString& line, double millimetres) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(static_cast<int>(std::lround(millimetres * 100)));
    QPainterPath path;
    path.addText(0, 0, font, line);
    return path.boundingRect().size() / 1000;
}

MeasurementValues samplePerson(const PersonRecord& record) {
    MeasurementValues values;
    for (const MeasurementRow& row : measurementRows) {
        if (const FieldText& text = record.texts[measurementColumn(row)])
            values.set(row.letter, *text);
    }
    return values;
}

// Each text on its own piece, no two touching, each as large as its glyphs;
// a piece with only a mark is named in the legend.
void checkLabels(const ClothLayout& layout, const ClothLabels& labels, const QString& where) {
    QCOMPARE(labels.labels.size(), layout.pieces.size());
    std::vector<bool> labelled(layout.pieces.size(), false);
    for (const ClothLabel& label : labels.labels) {
        QVERIFY(label.piece < layout.pieces.size());
        QVERIFY(!labelled[label.piece]);
        labelled[label.piece] = true;
        const ClothPiece& laid = layout.pieces[label.piece];
        const QString what = where + ": " + laid.name + QStringLiteral(" № %1").arg(laid.copy);
        QVERIFY2(!label.lines.isEmpty() && label.area.size() == 4, qPrintable(what));

        const QRectF box = label.area.boundingRect();
        // Text along the length of the cloth reads along y; turned, along x.
        const bool along = label.degrees == 0;
        QVERIFY2(along || label.degrees == -90, qPrintable(what));
        const double reading = along ? box.height() : box.width();
        const double across = along ? box.width() : box.height();
        double inkHeight = 0;
        for (const QString& line : label.lines) {
            const QSizeF ink = inkSize(line, label.millimetres);
            QVERIFY2(ink.width() <= reading + 0.01,
                     qPrintable(QString("%1: «%2» is %3 cm long in %4 cm")
                                    .arg(what, line)
                                    .arg(ink.width())
                                    .arg(reading)));
            inkHeight += ink.height();
        }
        QVERIFY2(inkHeight <= across + 0.01, qPrintable(what));

        const double outside =
            areaOf(toClipper(label.area), toClipper(laid.outline), ClipperLib::ctDifference);
        QVERIFY2(outside < 0.01, qPrintable(QString("%1: «%2» lies %3 cm² off its piece")
                                                .arg(what, label.lines.join(' '))
                                                .arg(outside)));
        if (label.marked) {
            const QString letter = label.lines.front().section(QRegularExpression("\\d"), 0, 0);
            QVERIFY2(labels.legend.contains(letter + QStringLiteral(" — ") + laid.name),
                     qPrintable(what + ": " + labels.legend.join(", ")));
        }
    }
    for (std::size_t i = 0; i < labels.labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.labels.size(); ++j) {
            const ClothLabel &a = labels.labels[i], &b = labels.labels[j];
            QVERIFY2(areaOf(toClipper(a.area), toClipper(b.area), ClipperLib::ctIntersection) == 0,
                     qPrintable(where + ": «" + a.lines.join(' ') + "» and «" + b.lines.join(' ') +
                                "»"));
        }
    }
}

}  // namespace

class ClothDrawingTest : public QObject {
    Q_OBJECT

private slots:
    // At true size as printed, and at a window's zoom where a text must be at
    // least ten pixels high.
    void everyGarmentsTextsStandOnTheirPieces_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("pixelsPerCm");
        for (const double width : {90.0, 110.0, 150.0}) {
            QTest::newRow(qPrintable(QString("%1 cm, printed").arg(width))) << width << 118.1;
            QTest::newRow(qPrintable(QString("%1 cm, window").arg(width))) << width << 4.0;
        }
    }
    void everyGarmentsTextsStandOnTheirPieces() {
        QFETCH(double, width);
        QFETCH(double, pixelsPerCm);
        const ClothChoice choice{width, 1.5, false, false, 1};
        const std::vector<PersonRecord> persons = samplePersons();
        int laidOut = 0;
        for (const SheetDescription* sheet : sheetDescriptions()) {
            if (sheet->pieces.pieces.empty()) continue;
            for (const PersonRecord& person : persons) {
                const PieceInputs inputs = pieceInputs(*sheet, samplePerson(person), {".", ","});
                const ClothLayout layout = layOutGarment(*sheet, inputs, choice);
                ++laidOut;
                checkLabels(layout, clothLabels(layout, pixelsPerCm),
                            QString::fromUtf8(sheet->className.data()) + " for " +
                                QString::fromStdString(person.texts[kNameColumn].value_or("")));
            }
        }
        QVERIFY(laidOut > 10);
    }

    // The ink the texts add to the painted drawing lies in the rectangles
    // they report, turned or not, marks included.
    void textsArePaintedWhereTheySay() {
        const PersonRecord person = samplePersons().front();
        for (const char* name : {"TShens2", "Tsteg3", "Tvar2"}) {
            const SheetDescription& sheet = *findSheet(name);
            const ClothLayout layout = layOutGarment(
                sheet, pieceInputs(sheet, samplePerson(person), {".", ","}), {90, 1.5});
            constexpr double pixelsPerCm = 4;
            const ClothLabels labels = clothLabels(layout, pixelsPerCm);
            auto paint = [&](const ClothLabels& with) {
                const QSizeF size = clothDrawingSize(layout) * pixelsPerCm;
                QImage image(size.toSize(), QImage::Format_RGB32);
                image.fill(Qt::white);
                QPainter painter(&image);
                painter.scale(pixelsPerCm, pixelsPerCm);
                paintClothLayout(painter, layout, with);
                return image;
            };
            const QImage with = paint(labels), without = paint({});
            std::vector<QRectF> drawn;  // pixels, a pixel's antialiasing round each
            for (const ClothLabel& label : labels.labels) {
                QPolygonF corners;
                for (const QPointF& p : label.area)
                    corners << clothDrawingPoint(layout, {p.x(), p.y()}) * pixelsPerCm;
                drawn.push_back(corners.boundingRect().adjusted(-1, -1, 1, 1));
            }
            std::vector<int> inked(drawn.size(), 0);
            for (int y = 0; y < with.height(); ++y) {
                for (int x = 0; x < with.width(); ++x) {
                    if (with.pixel(x, y) == without.pixel(x, y)) continue;
                    const QPointF pixel(x + 0.5, y + 0.5);
                    bool inside = false;
                    for (std::size_t k = 0; k < drawn.size(); ++k) {
                        if (drawn[k].contains(pixel)) {
                            ++inked[k];
                            inside = true;
                        }
                    }
                    QVERIFY2(inside,
                             qPrintable(QString("%1: ink at %2, %3").arg(name).arg(x).arg(y)));
                }
            }
            for (std::size_t k = 0; k < drawn.size(); ++k) {
                QVERIFY2(inked[k] > 0, qPrintable(QString(name) + ": «" +
                                                  labels.labels[k].lines.join(' ') + "» unseen"));
            }
        }
    }
};

QTEST_MAIN(ClothDrawingTest)
#include "ClothDrawingTest.moc"
