/*
 * Puts a pattern sheet on one printed page: caption, person and date, the window's drawing scaled
 * to fit, and a table of the dimensions with what they measure. Layout and painting are separate
 * steps: layOutSheetPage computes the rectangles in device dots, and paintSheetPage draws into
 * them without measuring the page again. PDF export and printing share both steps through
 * paintOnDevice and differ in the device and the dialogs around it. Fonts, paddings and label
 * texts must be obtained the same way in both steps, or text will no longer fit its rectangle.
 */
#include "SheetPrint.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <array>
#include <cmath>
#include <stdexcept>

#include "Desktop.h"
#include "RegionalNotation.h"

namespace tavelin {
namespace {

constexpr qreal marginMillimetres = 15;
constexpr qreal millimetresPerInch = 25.4;
constexpr qreal pointsPerInch = 72;

// Below this the labels of the drawing become hard to read on paper, so the
// table's type shrinks first.
constexpr qreal smallestMillimetresPerPixel = 0.22;
// Tried in this order by layOutSheetPage, so the sizes must run from largest to smallest.
constexpr std::array tablePointSizes{10.0, 9.0, 8.0, 7.0};

// The program that made a PDF, in its document information.
const QString creator = QStringLiteral("Tavelin");

const QString textHeader = QStringLiteral("Размер, см");
const QString measuresHeader = QStringLiteral("Что измеряет");

// Converts paper sizes to dots of one device: at 300 dots per inch, 25.4 mm is 300 dots and 10
// points is 41.67, rounded to 42 pixels.
class PageUnits {
public:
    explicit PageUnits(qreal dotsPerInch) : dotsPerInch_(dotsPerInch) {}
    qreal mm(qreal millimetres) const { return millimetres * dotsPerInch_ / millimetresPerInch; }
    QFont font(qreal points, bool bold = false) const {
        QFont font = windowFont(1, bold);
        // A pixel size makes font metrics taken without a device agree with what is painted on it;
        // a point size would be measured at the screen's resolution.
        font.setPixelSize(qRound(points * dotsPerInch_ / pointsPerInch));
        return font;
    }

private:
    qreal dotsPerInch_;
};

QRectF wrappedText(const QFont& font, QPointF topLeft, qreal width, const QString& text) {
    // The height is practically unlimited, so the text wraps at the width and is never cut. The
    // result keeps the requested width and takes just its height from the text.
    const QRectF bounds = QFontMetricsF(font).boundingRect(
        QRectF(0, 0, width, 1e9), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return {topLeft, QSizeF(width, bounds.height())};
}

// The label's box in window pixels. drawingAreaOf and paintLabel both use it, so what is painted
// lies within the area that was measured.
QRectF labelRect(const DimensionLabelDescription& label, const QString& text) {
    const qreal width = QFontMetricsF(windowFont()).horizontalAdvance(text);
    return {QPointF(label.position),
            QSizeF(std::max<qreal>(width, emptyDimensionLabelWidth), dimensionLabelHeight)};
}

QRectF noteRect(const NoteDescription& note) {
    // A rectangle with no width or no height counts as empty; the note then keeps its position and
    // takes its size from the text.
    if (!note.area.isEmpty()) return note.area;
    const QSizeF size =
        QFontMetricsF(windowFont(note.fontPixels, note.bold)).size(0, toQString(note.text));
    return {QPointF(note.area.topLeft()), size};
}

QPointF panelOffset(const SheetDescription& sheet, std::string_view panelName) {
    for (const PanelDescription& panel : sheet.panels) {
        if (panel.name == panelName) return panel.area.topLeft();
    }
    // A control placed directly on the window has no panel name, and no offset is added to its
    // position.
    return {};
}

QRectF pictureRect(const SheetDescription& sheet, const PictureDescription& picture) {
    // A picture's position is relative to its panel, so the panel's corner is added: a picture at
    // (5, 5) in a panel at (100, 40) lands at (105, 45). The size is that of the picture, not of
    // the control.
    return {QPointF(picture.area.topLeft()) + panelOffset(sheet, picture.panel),
            QSizeF(picture.pictureSize)};
}

QString labelText(const SheetPage& page, size_t index) {
    // A page may carry fewer texts than the sheet has labels; the remaining labels print as empty.
    if (index >= page.labelTexts.size()) return {};
    return printedDimension(page.labelTexts[index], regionalNotation());
}

// Everything of the window but its buttons and status bar.
QRectF drawingAreaOf(const SheetPage& page) {
    const SheetDescription& sheet = *page.sheet;
    // Starts as a null rectangle, which a union ignores, so the window's origin is not pulled into
    // the area and empty space to the left and above is dropped.
    QRectF area;
    for (const PanelDescription& panel : sheet.panels) area |= QRectF(panel.area);
    for (const PictureDescription& picture : sheet.pictures) area |= pictureRect(sheet, picture);
    for (size_t i = 0; i < sheet.labels.size(); ++i) {
        area |= labelRect(sheet.labels[i], labelText(page, i));
    }
    for (const NoteDescription& note : sheet.notes) area |= noteRect(note);
    return area;
}

// Lays the table out from `top` and returns its bottom.
qreal layOutTable(const SheetPage& page, const PageUnits& units, SheetPageLayout& layout,
                  qreal top) {
    const QFont font = units.font(layout.tablePoints);
    const QFont headerFont = units.font(layout.tablePoints, true);
    const qreal padX = units.mm(2);
    const qreal padY = units.mm(1);

    qreal textWidth = QFontMetricsF(headerFont).horizontalAdvance(textHeader);
    for (size_t i = 0; i < page.labelTexts.size(); ++i) {
        // Measured on the rounded text that is printed, not on the text in the window.
        textWidth = std::max(textWidth, QFontMetricsF(font).horizontalAdvance(labelText(page, i)));
    }
    // The first column fits its widest text plus padding on both sides, but is at least 22 mm
    // wide; the second column takes the rest of the page width.
    const qreal textColumn = std::max(textWidth + 2 * padX, units.mm(22));
    const qreal measuresColumn = layout.page.width() - textColumn;
    const qreal left = layout.page.left();

    // Places one row at the current top and moves top down by the row's height, so calls must
    // follow the order of the rows. The taller of the two wrapped cells sets the height for both.
    auto row = [&](const QFont& rowFont, const QString& text, const QString& measures) {
        const QRectF measuresRect =
            wrappedText(rowFont, QPointF(left + textColumn + padX, top + padY),
                        measuresColumn - 2 * padX, measures);
        const QRectF textRect =
            wrappedText(rowFont, QPointF(left + padX, top + padY), textColumn - 2 * padX, text);
        const qreal height = std::max(measuresRect.height(), textRect.height()) + 2 * padY;
        SheetPageLayout::TableRow placed{QRectF(left, top, textColumn, height),
                                         QRectF(left + textColumn, top, measuresColumn, height)};
        top += height;
        return placed;
    };
    layout.header = row(headerFont, textHeader, measuresHeader);
    // The table is laid out several times into the same layout, so rows from an earlier attempt
    // must go.
    layout.rows.clear();
    for (size_t i = 0; i < page.sheet->labels.size(); ++i) {
        layout.rows.push_back(
            row(font, labelText(page, i), toQString(page.sheet->labels[i].measuresInRussian)));
    }
    return top;
}

QString personLine(const SheetPage& page) {
    return page.personName.isEmpty() ? QString() : QStringLiteral("Мерки: ") + page.personName;
}

QString dateLine(const SheetPage& page) {
    // The month is written in Russian whatever the system's language.
    return QLocale(QLocale::Russian).toString(page.date, QStringLiteral("d MMMM yyyy"));
}

QString documentName(const SheetPage& page) {
    const QString caption = toQString(page.sheet->caption);
    return page.personName.isEmpty() ? caption : caption + QStringLiteral(" — ") + page.personName;
}

// In the user's documents, not in the working directory: that is the folder
// of the person list, where nobody would look for it.
QString suggestedPdfFile(const SheetPage& page) {
    QDir folder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // Falls back to the home folder when the documents folder does not exist.
    if (!folder.exists()) folder = QDir::home();
    return folder.filePath(documentName(page) + QStringLiteral(".pdf"));
}

void paintPicture(QPainter& painter, const PictureDescription& picture, const QRectF& target) {
    const QString path = QStringLiteral(":/pictures/") + toQString(picture.fileName);
    // A picture that is not in the resources is left out, and the rest of the page still prints.
    if (!QFile::exists(path)) return;
    if (picture.fileName.ends_with(".svg")) {
        QSvgRenderer(path).render(&painter, target);  // stays vector in a PDF
    } else {
        painter.drawImage(target, QImage(path));
    }
}

void paintPanel(QPainter& painter, const QRectF& area) {
    // A pen of width 0 is cosmetic: it stays one device pixel wide however much the painter is
    // scaled.
    painter.setPen(QPen(colourOf(Background::DarkGrey), 0));
    painter.setBrush(Qt::NoBrush);
    // An outline is drawn on the far edges of its rectangle, so one pixel is taken off to keep it
    // inside the panel.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

void paintNote(QPainter& painter, const NoteDescription& note) {
    const QRectF area = noteRect(note);
    // With no background, or with the window's own, nothing is filled and the drawing beneath
    // stays visible.
    if (note.background && *note.background != Background::Window) {
        painter.fillRect(area, colourOf(*note.background));
    }
    int flags = Qt::AlignLeft | Qt::AlignVCenter;
    if (note.kind == NoteDescription::Kind::StaticText) {
        // A text box is centred and wrapped whatever the note's centred flag says; that flag
        // matters for labels.
        flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    } else if (note.centred) {
        flags = Qt::AlignCenter;
    }
    painter.setFont(windowFont(note.fontPixels, note.bold));
    painter.setPen(paperTextColour());
    painter.drawText(area, flags, toQString(note.text));
}

void paintLabel(QPainter& painter, const DimensionLabelDescription& label, const QString& text) {
    const QRectF area = labelRect(label, text);
    if (label.background != Background::Window) painter.fillRect(area, colourOf(label.background));
    painter.setFont(windowFont());
    painter.setPen(paperTextColour());
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void paintDrawing(QPainter& painter, const SheetPage& page, const SheetPageLayout& layout) {
    const SheetDescription& sheet = *page.sheet;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The transformations apply to a point in reverse order: the drawing area's corner is moved to
    // the origin, then scaled, then moved to its place on the page. With the area starting at (10,
    // 20) and a scale of 3, window point (30, 20) lands 60 dots right of the drawing's left edge.
    // From here on, coordinates are window pixels.
    painter.translate(layout.drawing.topLeft());
    painter.scale(layout.drawing.width() / layout.drawingArea.width(),
                  layout.drawing.height() / layout.drawingArea.height());
    painter.translate(-layout.drawingArea.topLeft());
    // Later items cover earlier ones, so the order is panels, pictures, notes and finally labels;
    // a filled note or label would otherwise vanish under a picture.
    for (const PanelDescription& panel : sheet.panels) paintPanel(painter, panel.area);
    for (const PictureDescription& picture : sheet.pictures) {
        paintPicture(painter, picture, pictureRect(sheet, picture));
    }
    for (const NoteDescription& note : sheet.notes) paintNote(painter, note);
    for (size_t i = 0; i < sheet.labels.size(); ++i) {
        paintLabel(painter, sheet.labels[i], labelText(page, i));
    }
    // Removes the scaling, because the table's rectangles are already in device dots.
    painter.restore();
}

void paintTable(QPainter& painter, const SheetPage& page, const SheetPageLayout& layout) {
    const PageUnits units(layout.dotsPerInch);
    // These paddings must equal those in layOutTable; larger ones would leave less room than the
    // text was wrapped for.
    const qreal padX = units.mm(2);
    const qreal padY = units.mm(1);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    auto paintRow = [&](const SheetPageLayout::TableRow& row, const QString& text,
                        const QString& measures) {
        painter.drawText(row.text.adjusted(padX, padY, -padX, -padY), flags, text);
        painter.drawText(row.measures.adjusted(padX, padY, -padX, -padY), flags, measures);
    };

    // The background goes first, so that the header's text and the lines are drawn over it.
    painter.fillRect(layout.header.text | layout.header.measures, QColor(0xE8, 0xE8, 0xE8));
    painter.setPen(Qt::black);
    painter.setFont(units.font(layout.tablePoints, true));
    paintRow(layout.header, textHeader, measuresHeader);
    painter.setFont(units.font(layout.tablePoints));
    for (size_t i = 0; i < layout.rows.size(); ++i) {
        paintRow(layout.rows[i], labelText(page, i),
                 toQString(page.sheet->labels[i].measuresInRussian));
    }

    // The lines come after the cells: one above the header, one below each row, then the
    // verticals.
    painter.setPen(QPen(QColor(0x90, 0x90, 0x90), units.mm(0.2)));
    const qreal left = layout.header.text.left();
    const qreal right = layout.header.measures.right();
    painter.drawLine(QPointF(left, layout.header.text.top()),
                     QPointF(right, layout.header.text.top()));
    qreal bottom = layout.header.text.bottom();
    painter.drawLine(QPointF(left, bottom), QPointF(right, bottom));
    for (const SheetPageLayout::TableRow& row : layout.rows) {
        // After the loop, bottom holds the lower edge of the last row, or of the header when there
        // are no rows; the vertical lines end there.
        bottom = row.text.bottom();
        painter.drawLine(QPointF(left, bottom), QPointF(right, bottom));
    }
    const qreal top = layout.header.text.top();
    for (qreal x : {left, layout.header.measures.left(), right}) {
        painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    }
}

// `failure` is the message when the device cannot be painted on.
void paintOnDevice(QPaintDevice& device, const SheetPage& page, const QString& failure) {
    const qreal dotsPerInch = device.logicalDpiY();
    // The size is read from the device itself, so the layout follows the paper actually set on it.
    const SheetPageLayout layout =
        layOutSheetPage(page, QSizeF(device.width(), device.height()), dotsPerInch);
    QPainter painter;
    if (!painter.begin(&device)) throw std::runtime_error(failure.toStdString());
    paintSheetPage(painter, page, layout);
    // Ending explicitly lets a failure to finish the document reach the caller; the painter's
    // destructor would give no result to check.
    if (!painter.end()) throw std::runtime_error("Не удалось закончить печать");
}

}  // namespace

// A4 less 15 mm on each side leaves 180 by 267 mm to print on.
QPageLayout sheetPageLayout() {
    return {QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(marginMillimetres, marginMillimetres, marginMillimetres, marginMillimetres),
            QPageLayout::Millimeter};
}

// Fits everything on one page by trading table type for drawing size. The caption and the person
// line have fixed type sizes, the table is measured at each type size in turn, and the drawing
// gets the height left between them.
SheetPageLayout layOutSheetPage(const SheetPage& page, QSizeF printableArea, qreal dotsPerInch) {
    const PageUnits units(dotsPerInch);
    SheetPageLayout layout;
    layout.dotsPerInch = dotsPerInch;
    layout.page = QRectF(QPointF(0, 0), printableArea);
    layout.caption = wrappedText(units.font(18, true), layout.page.topLeft(), layout.page.width(),
                                 toQString(page.sheet->caption));
    layout.personAndDate = QRectF(layout.page.left(), layout.caption.bottom() + units.mm(1),
                                  layout.page.width(), QFontMetricsF(units.font(11)).height());
    layout.drawingArea = drawingAreaOf(page);

    const qreal drawingTop = layout.personAndDate.bottom() + units.mm(5);
    const qreal widthScale = layout.page.width() / layout.drawingArea.width();
    // The limit in dots per window pixel: at 300 dots per inch, 0.22 mm is about 2.6. A drawing
    // 800 pixels wide is then at least 176 mm wide on paper.
    const qreal smallestScale = units.mm(smallestMillimetresPerPixel);
    qreal scale = 0;
    for (qreal points : tablePointSizes) {
        // layOutTable takes its type size from the layout, so this must be set before the call.
        layout.tablePoints = points;
        // Laid out from 0, the returned bottom is the table's height; the positions are
        // provisional.
        const qreal tableHeight = layOutTable(page, units, layout, 0);
        const qreal drawingHeight = layout.page.bottom() - drawingTop - units.mm(6) - tableHeight;
        // One scale serves both directions, so the drawing keeps its proportions; the tighter of
        // width and height decides.
        scale = std::min(widthScale, drawingHeight / layout.drawingArea.height());
        // Stops at the largest type that leaves the drawing readable. If none does, the smallest
        // type and its scale remain in use.
        if (scale >= smallestScale) break;
    }
    const QSizeF drawingSize = layout.drawingArea.size() * scale;
    layout.drawing = QRectF(
        QPointF(layout.page.left() + (layout.page.width() - drawingSize.width()) / 2, drawingTop),
        drawingSize);
    // The second pass gives the rows their real positions, 6 mm below the drawing, with the type
    // size chosen above.
    layOutTable(page, units, layout, layout.drawing.bottom() + units.mm(6));
    return layout;
}

void paintSheetPage(QPainter& painter, const SheetPage& page, const SheetPageLayout& layout) {
    const PageUnits units(layout.dotsPerInch);
    painter.setPen(Qt::black);
    painter.setFont(units.font(18, true));
    painter.drawText(layout.caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     toQString(page.sheet->caption));
    painter.setFont(units.font(11));
    // The person and the date share one rectangle, aligned to opposite sides; without a name the
    // left side stays blank.
    painter.drawText(layout.personAndDate, Qt::AlignLeft | Qt::AlignVCenter, personLine(page));
    painter.drawText(layout.personAndDate, Qt::AlignRight | Qt::AlignVCenter, dateLine(page));
    paintDrawing(painter, page, layout);
    paintTable(painter, page, layout);
}

// Rounds a dimension to whole millimetres while still writing it in centimetres: 12.34 becomes
// 12.3. A text that is no number, such as "80-100", is returned unchanged.
QString printedDimension(const QString& labelText, const Notation& notation) {
    double centimetres = 0;
    try {
        centimetres = textToReal(labelText.toStdString(), notation);
    } catch (const ConversionFailure&) {
        return labelText;
    }
    if (!std::isfinite(centimetres)) return labelText;
    // Adding zero turns a rounded -0 into 0.
    const double millimetres = std::round(centimetres * 10) / 10 + 0.0;
    return QString::fromStdString(toText(DimValue::real(millimetres), notation));
}

void writeSheetPdf(const SheetPage& page, const QString& fileName) {
    QPdfWriter writer(fileName);
    // Must precede paintOnDevice, which takes the page size from the writer.
    writer.setPageLayout(sheetPageLayout());
    writer.setTitle(documentName(page));
    writer.setCreator(creator);
    paintOnDevice(writer, page, QStringLiteral("Не удалось записать файл ") + fileName);
}

void printSheet(const SheetPage& page, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(sheetPageLayout());
    printer.setDocName(documentName(page));
    printer.setCreator(creator);
    // Qt chooses a PDF file when there is no printer to print on.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        printer.setOutputFileName(suggestedPdfFile(page));
    }
    QPrintDialog dialog(&printer, parent);
    // Cancelling returns before a painter is opened, so no print job starts.
    if (dialog.exec() != QDialog::Accepted) return;
    // Runs after the dialog, so the layout uses the printer and paper chosen there.
    paintOnDevice(printer, page, QStringLiteral("Не удалось начать печать"));
}

void saveSheetPdf(const SheetPage& page, QWidget* parent) {
    QFileDialog dialog(parent, QStringLiteral("Сохранить в PDF"), suggestedPdfFile(page),
                       QStringLiteral("PDF (*.pdf)"));
    dialog.setObjectName(QStringLiteral("SavePdfDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added when the user types a name without an extension.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggestedPdfFile(page));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    writeSheetPdf(page, dialog.selectedFiles().constFirst());
}

}  // namespace tavelin
