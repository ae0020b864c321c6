/*
 * Shows one garment's pieces in a scrolling, zooming view and sends them to SVG, PDF or a printer.
 * Showing the window or changing an allowance or parameter box leads to refresh(), which reads the
 * measurements, builds and lays out the pieces and hands the layout to the view. Fitting, painting
 * and the exports work from that layout in the view, so what is saved is what was last shown. The
 * sheet and the measurements are held by reference and must outlive the window. When the pieces
 * cannot be built, the view is emptied and the reason appears in the message line.
 */
#include "FullSizePatternWindow.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "Desktop.h"
#include "ErrorDisplay.h"
#include "PatternPainter.h"
#include "RegionalNotation.h"
#include "SheetFormulas.h"

namespace tavelin {
namespace {

// The limits setZoom() clamps to: 100 cm of pattern takes 50 pixels at the smallest zoom and 6000
// at the largest.
constexpr double smallestZoom = 0.5;  // pixels per cm
constexpr double largestZoom = 60;
constexpr double zoomStep = 1.25;

}  // namespace

PatternView::PatternView(QWidget* parent) : QWidget(parent) {
    // Tells Qt not to erase the background first, so paintEvent() has to cover the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Детали выкройки"));
}

void PatternView::setPattern(const PatternLayout& layout) {
    layout_ = layout;
    // The zoom stays as it was; going through setZoom() gives the widget the new layout's size.
    setZoom(zoom_);
}

void PatternView::setZoom(double pixelsPerCm) {
    zoom_ = std::clamp(pixelsPerCm, smallestZoom, largestZoom);
    const QSizeF size = layout_.size * zoom_;
    // The scroll area takes its scroll range from this size: 50 × 70 cm at zoom 4 makes 200 × 280
    // pixels. A size that rounds to zero or below becomes one pixel.
    resize(std::max(1, qRound(size.width())), std::max(1, qRound(size.height())));
    // A new pattern of the same size causes no resize, so the repaint is asked for explicitly.
    update();
}

void PatternView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Paper, whatever the desktop's colours.
    painter.fillRect(rect(), QColor(paperColour));
    // After the fill, which is in pixels, one painter unit is a centimetre, as in the layout.
    painter.scale(zoom_, zoom_);
    paintPattern(painter, layout_);
}

void PatternView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        // An ignored event goes on to the scroll area, so the plain wheel still scrolls.
        event->ignore();
        return;
    }
    // One event is one step, however far the wheel turned; the window does the zooming through
    // zoomBy().
    emit zoomAsked(event->angleDelta().y() > 0 ? 1 : -1);
    event->accept();
}

// Builds the controls but no pieces; these come with the first refresh(), from showEvent(). The
// boxes get their starting values before their signals are connected, so that setting them does
// not start a refresh on a half-built window.
FullSizePatternWindow::FullSizePatternWindow(const SheetDescription& sheet,
                                             const MeasurementSet& measurements, QWidget* parent)
    : QWidget(parent, Qt::Window),
      sheet_(sheet),
      measurements_(measurements),
      view_(new PatternView),
      scroll_(new QScrollArea),
      person_(new QLabel),
      message_(new QLabel),
      withAllowance_(new QCheckBox(QStringLiteral("&Припуск на швы и подгибку"))),
      allowance_(new QDoubleSpinBox) {
    setWindowTitle(QStringLiteral("Выкройка в натуральную величину — ") + toQString(sheet.caption));
    resize(900, 650);

    withAllowance_->setChecked(true);
    allowance_->setRange(0.5, 5);
    allowance_->setSingleStep(0.5);
    allowance_->setDecimals(1);
    allowance_->setValue(1.5);
    allowance_->setSuffix(QStringLiteral(" см"));
    allowance_->setAccessibleName(QStringLiteral("Ширина припуска"));
    connect(withAllowance_, &QCheckBox::toggled, this, guarded([this] {
                allowance_->setEnabled(withAllowance_->isChecked());
                refresh();
            }));
    connect(allowance_, &QDoubleSpinBox::valueChanged, this, guarded([this] { refresh(); }));

    auto* zoomOut = new QPushButton(QStringLiteral("−"));
    auto* zoomIn = new QPushButton(QStringLiteral("+"));
    auto* fit = new QPushButton(QStringLiteral("По размеру &окна"));
    zoomOut->setAccessibleName(QStringLiteral("Уменьшить"));
    zoomIn->setAccessibleName(QStringLiteral("Увеличить"));
    zoomOut->setToolTip(QStringLiteral("Уменьшить (Ctrl+−)"));
    zoomIn->setToolTip(QStringLiteral("Увеличить (Ctrl++)"));
    connect(zoomOut, &QPushButton::clicked, this, [this] { zoomBy(-1); });
    connect(zoomIn, &QPushButton::clicked, this, [this] { zoomBy(1); });
    connect(fit, &QPushButton::clicked, this, [this] { fitToWindow(); });
    connect(view_, &PatternView::zoomAsked, this, &FullSizePatternWindow::zoomBy);
    // Shortcuts belonging to the window work wherever the focus is inside it and are destroyed
    // with it.
    new QShortcut(QKeySequence::ZoomIn, this, [this] { zoomBy(1); });
    new QShortcut(QKeySequence::ZoomOut, this, [this] { zoomBy(-1); });
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this, [this] { fitToWindow(); });

    auto* svg = new QPushButton(QStringLiteral("Сохранить &SVG…"));
    auto* tiled =
        new QPushButton(QStringLiteral("PDF на &листах %1…").arg(homePrinterPageSize().name()));
    auto* full = new QPushButton(QStringLiteral("PDF одним &большим листом…"));
    auto* printer = new QPushButton(QStringLiteral("&Печать…"));
    printer->setToolTip(QStringLiteral("Печать на листах в натуральную величину (масштаб 100 %)"));
    connect(printer, &QPushButton::clicked, this, guarded([this] { print(); }));
    connect(svg, &QPushButton::clicked, this, guarded([this] {
                const QString file =
                    askFileName(QStringLiteral("Сохранить выкройку в SVG"), QStringLiteral("svg"),
                                QStringLiteral("SVG (*.svg)"));
                // The name is empty when the user cancels the dialog, and then nothing is written.
                if (!file.isEmpty()) saveSvg(file);
            }));
    connect(tiled, &QPushButton::clicked, this, guarded([this] {
                const QString file =
                    askFileName(QStringLiteral("Выкройка на листах для печати"),
                                QStringLiteral("pdf"), QStringLiteral("PDF (*.pdf)"));
                if (!file.isEmpty()) saveTiledPdf(file);
            }));
    connect(full, &QPushButton::clicked, this, guarded([this] {
                const QString file =
                    askFileName(QStringLiteral("Выкройка одним листом"), QStringLiteral("pdf"),
                                QStringLiteral("PDF (*.pdf)"));
                if (!file.isEmpty()) saveFullSizePdf(file);
            }));

    auto* tools = new QHBoxLayout;
    tools->addWidget(person_, 1);
    tools->addWidget(withAllowance_);
    tools->addWidget(allowance_);
    tools->addSpacing(12);
    tools->addWidget(zoomOut);
    tools->addWidget(zoomIn);
    tools->addWidget(fit);

    auto* exports = new QHBoxLayout;
    exports->addWidget(message_, 1);
    exports->addWidget(svg);
    exports->addWidget(tiled);
    exports->addWidget(full);
    exports->addWidget(printer);

    scroll_->setWidget(view_);
    // The view's size is set by setZoom(); a resizable widget would be stretched to the viewport
    // instead.
    scroll_->setWidgetResizable(false);
    scroll_->setAlignment(Qt::AlignCenter);
    // The paper shows through round the pieces when the window is larger.
    QPalette paper = scroll_->palette();
    paper.setColor(QPalette::Window, QColor(0xff808080));
    scroll_->setPalette(paper);
    scroll_->setBackgroundRole(QPalette::Window);

    auto* middle = new QHBoxLayout;
    // Without parameters there is no panel, parameters_ stays empty and refresh() passes the
    // inputs on as they came.
    if (!sheet.pieces.parameters.empty()) {
        auto* panel = new QGroupBox(QStringLiteral("Параметры"));
        buildParameters(panel);
        middle->addWidget(panel);
    }
    middle->addWidget(scroll_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addLayout(middle, 1);
    layout->addLayout(exports);

    message_->setWordWrap(true);
    // Selectable, so that the user can copy the text of a failure.
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

// Makes a spin box for each parameter and files it in parameters_, where refresh() reads its value
// and parameterBox() finds it.
void FullSizePatternWindow::buildParameters(QWidget* panel) {
    auto* form = new QFormLayout(panel);
    for (const PieceParameterDescription& parameter : sheet_.pieces.parameters) {
        auto* box = new QDoubleSpinBox;
        box->setObjectName(toQString(parameter.name));
        // Range and decimals come before the value, because the box clamps and rounds what it is
        // given: under its default maximum of 99.99 a value of 120 would be cut.
        box->setRange(parameter.minimum, parameter.maximum);
        box->setDecimals(parameter.whole ? 0 : 1);
        box->setSingleStep(parameter.whole ? 1 : 0.5);
        box->setValue(parameter.defaultValue);
        box->setSuffix(QLatin1Char(' ') + toQString(parameter.unit));
        auto* caption = new QLabel(toQString(parameter.title) + QLatin1Char(':'));
        caption->setBuddy(box);
        caption->setWordWrap(true);
        form->addRow(caption, box);
        box->setAccessibleName(toQString(parameter.title));
        connect(box, &QDoubleSpinBox::valueChanged, this, guarded([this] { refresh(); }));
        // Names must differ within a sheet: emplace() keeps the first box filed under a name.
        parameters_.emplace(std::string(parameter.name), box);
    }
}

std::optional<geometry::Allowances> FullSizePatternWindow::allowances() const {
    if (!withAllowance_->isChecked()) return std::nullopt;
    const double width = allowance_->value();
    return geometry::Allowances{width, width, width};
}

void FullSizePatternWindow::refresh() {
    const QString name = QString::fromStdString(measurements_.PersonName());
    // Set outside the try block, so the heading is current even when the pieces cannot be built.
    person_->setText((name.isEmpty() ? QStringLiteral("Мерки из главного окна") : name) +
                     QStringLiteral(", ") +
                     QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    try {
        // The boxes are applied after pieceInputs(), so their values replace those it gave for the
        // same parameters.
        PieceInputs inputs = pieceInputs(sheet_, measurements_, regionalNotation());
        for (const auto& [parameter, box] : parameters_)
            inputs.parameters[parameter] = box->value();
        view_->setPattern(layOutPattern(buildPieces(sheet_, inputs), allowances()));
        // Reached only when building and layout succeed, so it removes the message of an earlier
        // failure.
        message_->clear();
    } catch (const LabelFailure& failure) {
        // Emptying the view keeps pieces of earlier measurements from staying on screen or
        // reaching an export.
        view_->setPattern({});
        message_->setText(QStringLiteral("Мерки не дают размеров: ") +
                          QString::fromStdString(failure.what()));
    } catch (const PieceFailure& failure) {
        view_->setPattern({});
        message_->setText(QString::fromStdString(failure.what()));
    }
}

QString FullSizePatternWindow::message() const { return message_->text(); }

// Returns null for an unknown name. The map's std::less<> lets it search by string_view without
// building a std::string.
QDoubleSpinBox* FullSizePatternWindow::parameterBox(std::string_view name) const {
    auto found = parameters_.find(name);
    return found == parameters_.end() ? nullptr : found->second;
}

void FullSizePatternWindow::zoomBy(int steps) {
    // From zoom 4 one step in gives 5 and one step out 3.2. Since setZoom() clamps, steps do not
    // always undo each other: from 50 a step in stops at 60, and a step back gives 48.
    view_->setZoom(view_->zoom() * std::pow(zoomStep, steps));
}

void FullSizePatternWindow::fitToWindow() {
    const QSizeF paper = view_->pattern().size;
    // With no pattern there is nothing to fit, and the divisions below would have no valid
    // divisor.
    if (paper.isEmpty()) return;
    const QSize room = scroll_->viewport()->size();
    // The smaller ratio makes both sides fit: in 800 × 600 pixels a 100 × 150 cm pattern allows 8
    // and 4, so 4 is used. A very large pattern can still need scrolling, as setZoom() stops at
    // its lower limit.
    view_->setZoom(std::min(room.width() / paper.width(), room.height() / paper.height()));
}

void FullSizePatternWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    runHandler([this] {
        refresh();
        // Fitted on the first showing alone, so later ones keep the user's zoom. It follows
        // refresh() because it needs the size of the new layout.
        if (!fitted_) {
            fitted_ = true;
            fitToWindow();
        }
    });
}

PatternTitle FullSizePatternWindow::title() const {
    return {toQString(sheet_.caption), QString::fromStdString(measurements_.PersonName()),
            QDate::currentDate()};
}

// Proposes a file in the documents folder named after the unit, with a hyphen and the person's
// name when there is one. Returns an empty string if the user cancels.
QString FullSizePatternWindow::askFileName(const QString& caption, const QString& suffix,
                                           const QString& filter) {
    QString base = toQString(sheet_.unit);
    const QString person = QString::fromStdString(measurements_.PersonName());
    if (!person.isEmpty()) base += QLatin1Char('-') + person;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileDialog::getSaveFileName(
        this, caption, folder + QLatin1Char('/') + base + QLatin1Char('.') + suffix, filter);
}

// Like the other exports, writes the layout the view holds and does not rebuild it; before the
// first refresh() that layout is empty.
void FullSizePatternWindow::saveSvg(const QString& fileName) const {
    writePatternSvg(view_->pattern(), title(), fileName);
}

void FullSizePatternWindow::saveTiledPdf(const QString& fileName) const {
    writeTiledPatternPdf(view_->pattern(), title(), homePrinterPageSize(), fileName);
}

void FullSizePatternWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    // Puts the origin at the paper's corner. The tiles bring their own margin, which the printer's
    // margins would otherwise shift.
    printer.setFullPage(true);
    printer.setPageSize(homePrinterPageSize());
    printer.setDocName(windowTitle());
    printer.setCreator(QStringLiteral("Tavelin"));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // Resolution and page size are read after the dialog, where the user may have changed them, so
    // the tiles are cut for the paper really chosen.
    paintTiledPattern(printer, printer.resolution(), view_->pattern(), title(),
                      printer.pageLayout().pageSize(), printer.printerName());
}

void FullSizePatternWindow::saveFullSizePdf(const QString& fileName) const {
    writeFullSizePatternPdf(view_->pattern(), title(), fileName);
}

}  // namespace tavelin
