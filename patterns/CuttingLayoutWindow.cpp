/*
 * Runs a window that searches for a cutting layout in the background, draws it zoomed to the room
 * available and saves the drawing as SVG or PDF. A changed field leads to layOutAgain(), which
 * shows a kept layout, starts a search on a worker thread, or cancels the running one and marks it
 * for restart. The worker's result returns through finished() to present(), which fills the view,
 * summary, notes and legend. One search runs at a time: running_, restart_ and cancelled_ hold its
 * state, and finished_ keeps complete layouts by their choices until refresh() drops them because
 * the measurements may have changed.
 */
#include "CuttingLayoutWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "ClothDrawing.h"
#include "Desktop.h"
#include "ErrorDisplay.h"
#include "PatternPainter.h"
#include "RegionalNotation.h"
#include "SheetFormulas.h"

namespace tavelin {
namespace {

// A layout that takes longer than this shows its progress and can be cancelled.
constexpr int slowLayoutMs = 300;
const double clothWidths[] = {90, 110, 140, 150};

}  // namespace

ClothView::ClothView(QWidget* parent) : QWidget(parent) {
    // Qt then doesn't erase the background before painting, so paintEvent() must fill the whole
    // rectangle itself or old pixels would remain.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Раскладка деталей на ткани"));
}

// Keeps a copy of the layout and sizes the widget to the drawing at the chosen zoom; the scroll
// area takes that size as it is. The labels are worked out for the same zoom, so the two must
// change together.
void ClothView::setLayout(const ClothLayout& layout, QSize room, int barHeight) {
    layout_ = layout;
    if (layout_.stripWidth <= 0 || layout_.pieces.empty()) {
        // No cloth yet, or nothing laid on it (the summary and notes say why): nothing to
        // draw, rather than the margins zoomed to fill the view round a cloth of no length.
        labels_ = {};
        resize(0, 0);
        update();
        return;
    }
    const QSizeF size = clothDrawingSize(layout_);
    // Pixels per drawing unit at full height. With a room of 900 by 500 and a bar of 20, a drawing
    // of 400 by 100 would be 2000 wide at zoom 5, so it takes max(2.25, 4.8) = 4.8 and scrolls.
    // One of 185 by 100 would be 925 wide, so it takes max(4.86, 4.8) = 4.86 and is shown whole.
    const double tall = room.height() / size.height();
    // Too long for the room at its full height, it scrolls and the bar takes its room; one
    // that would then fit the room's length is shown whole rather than under a needless bar.
    zoom_ =
        size.width() * tall <= room.width()
            ? tall
            : std::max(room.width() / size.width(), (room.height() - barHeight) / size.height());
    // A very large drawing stops shrinking here and may then scroll in both directions.
    zoom_ = std::max(0.5, zoom_);
    labels_ = clothLabels(layout_, zoom_);
    resize(qRound(size.width() * zoom_), qRound(size.height() * zoom_));
    update();
}

void ClothView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(paperColour));
    // The background is filled before scaling, in widget pixels; from here on the painter works in
    // the drawing's own units.
    painter.scale(zoom_, zoom_);
    paintClothLayout(painter, layout_, labels_);
}

CuttingLayoutWindow::CuttingLayoutWindow(const SheetDescription& sheet,
                                         const MeasurementSet& measurements, QWidget* parent)
    : QWidget(parent, Qt::Window),
      sheet_(sheet),
      measurements_(measurements),
      width_(new QComboBox),
      seam_(new QDoubleSpinBox),
      nap_(new QCheckBox(QStringLiteral("&Ворс или направленный рисунок"))),
      folded_(new QCheckBox(QStringLiteral("Ткань &сложена вдвое по долевой"))),
      thorough_(new QCheckBox(QStringLiteral("Искать &лучшую раскладку (дольше)"))),
      garments_(new QSpinBox),
      summary_(new QLabel),
      notes_(new QLabel),
      legend_(new QLabel),
      progress_(new QProgressBar),
      cancel_(new QPushButton(QStringLiteral("Отменить"))),
      svg_(new QPushButton(QStringLiteral("Сохранить &SVG…"))),
      pdf_(new QPushButton(QStringLiteral("Сохранить P&DF…"))),
      slow_(new QTimer(this)),
      scroll_(new QScrollArea),
      view_(new ClothView) {
    setWindowTitle(QStringLiteral("Раскрой на ткани — ") + toQString(sheet.caption));
    resize(960, 560);

    width_->setEditable(true);
    for (double width : clothWidths) width_->addItem(QLocale().toString(width));
    // Index 3 is 150, the same width ClothChoice starts with. The fields get their values before
    // their signals are connected, so setting them up starts no search.
    width_->setCurrentIndex(3);
    // Typing passes through unfinished text: on the way to "150" the field holds "1", which still
    // reaches layOutAgain() and is turned away there as under 20.
    width_->setValidator(new QDoubleValidator(20, 400, 1, width_));
    width_->setAccessibleName(QStringLiteral("Ширина ткани, см"));
    seam_->setRange(0, 5);
    seam_->setSingleStep(0.5);
    seam_->setDecimals(1);
    seam_->setValue(1.5);
    seam_->setSuffix(QStringLiteral(" см"));
    garments_->setRange(1, 20);
    thorough_->setAccessibleDescription(
        QStringLiteral("Раскладка ищется примерно в десять раз дольше и никогда не выходит "
                       "длиннее обычной"));
    thorough_->setToolTip(thorough_->accessibleDescription());

    auto* form = new QFormLayout;
    auto addRow = [&](const QString& text, QWidget* field) {
        auto* caption = new QLabel(text);
        // Through the buddy, the letter marked with & in the caption moves the focus to the field.
        caption->setBuddy(field);
        form->addRow(caption, field);
    };
    addRow(QStringLiteral("&Ширина ткани, см:"), width_);
    addRow(QStringLiteral("&Припуск на швы:"), seam_);
    form->addRow(nap_);
    form->addRow(folded_);
    addRow(QStringLiteral("&Изделий:"), garments_);
    form->addRow(thorough_);

    auto* exports = new QHBoxLayout;
    exports->addWidget(svg_);
    exports->addWidget(pdf_);
    // Nothing is drawn yet, so both buttons start disabled.
    enableExports();
    form->addRow(exports);

    QFont large = summary_->font();
    large.setPointSizeF(large.pointSizeF() * 1.25);
    large.setBold(true);
    summary_->setFont(large);
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notes_->setWordWrap(true);
    legend_->setWordWrap(true);
    // A range of 0 to 0 makes the bar show a busy state until a total is known.
    progress_->setRange(0, 0);
    progress_->hide();
    cancel_->hide();

    auto* working = new QHBoxLayout;
    working->addWidget(progress_, 1);
    working->addWidget(cancel_);

    auto* side = new QVBoxLayout;
    side->addLayout(form);
    side->addWidget(summary_);
    side->addWidget(notes_);
    side->addWidget(legend_);
    side->addLayout(working);
    side->addStretch(1);

    // The scroll area takes ownership of the view.
    scroll_->setWidget(view_);
    scroll_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* panel = new QWidget;
    panel->setLayout(side);
    // As wide as its widest choice needs under the desktop's font, and no narrower
    // than the room the summary's lines were written for.
    panel->setFixedWidth(std::max(330, panel->minimumSizeHint().width()));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(scroll_, 1);

    // Started for a search the user is waiting for and stopped in finished(), so a quick layout
    // never flashes the bar and the button.
    slow_->setSingleShot(true);
    slow_->setInterval(slowLayoutMs);
    connect(slow_, &QTimer::timeout, this, [this] {
        progress_->show();
        cancel_->show();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] { cancel(); });
    // An exception thrown in the worker comes out here, where finished() asks the watcher for the
    // result.
    connect(&watcher_, &QFutureWatcher<ClothLayout>::finished, this,
            guarded([this] { finished(); }));
    connect(width_, &QComboBox::currentTextChanged, this, [this] { layOutAgain(); });
    connect(seam_, &QDoubleSpinBox::valueChanged, this, [this] { layOutAgain(); });
    connect(nap_, &QCheckBox::toggled, this, [this] { layOutAgain(); });
    connect(folded_, &QCheckBox::toggled, this, [this] { layOutAgain(); });
    connect(thorough_, &QCheckBox::toggled, this, [this] { layOutAgain(); });
    connect(garments_, &QSpinBox::valueChanged, this, [this] { layOutAgain(); });
    // Proposes a name such as "<unit>-раскрой.svg" in the documents folder, with the filter "SVG
    // (*.svg)". A dismissed dialog gives an empty string, and the callers then save nothing.
    auto ask = [this](const QString& caption, const QString& suffix) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return QFileDialog::getSaveFileName(
            this, caption,
            folder + QLatin1Char('/') + toQString(sheet_.unit) + QStringLiteral("-раскрой.") +
                suffix,
            suffix.toUpper() + QStringLiteral(" (*.") + suffix + QLatin1Char(')'));
    };
    connect(svg_, &QPushButton::clicked, this, guarded([this, ask] {
                const QString file = ask(QStringLiteral("Сохранить раскрой в SVG"), "svg");
                if (!file.isEmpty()) saveSvg(file);
            }));
    connect(pdf_, &QPushButton::clicked, this, guarded([this, ask] {
                const QString file = ask(QStringLiteral("Сохранить раскрой в PDF"), "pdf");
                if (!file.isEmpty()) savePdf(file);
            }));
}

// The worker holds plain pointers to sheet_ and the progress bar, so it must have ended before the
// members and child widgets go. Cancelling first keeps the wait short.
CuttingLayoutWindow::~CuttingLayoutWindow() {
    cancel();
    watcher_.waitForFinished();
}

ClothChoice CuttingLayoutWindow::choice() const {
    ClothChoice choice;
    bool ok = false;
    const double width = QLocale().toDouble(width_->currentText(), &ok);
    // Text that is no number becomes width 0, which layOutAgain() refuses like any other width
    // under 20.
    choice.width = ok ? width : 0;
    choice.seam = seam_->value();
    choice.nap = nap_->isChecked();
    choice.folded = folded_->isChecked();
    choice.garments = garments_->value();
    choice.thorough = thorough_->isChecked();
    return choice;
}

// Starts afresh from the current measurements. Every kept layout was made from the earlier inputs,
// so all are dropped, and a search still running is marked so that finished() discards its result.
void CuttingLayoutWindow::refresh() {
    failure_.clear();
    inputs_.reset();
    finished_.clear();
    if (running_) {
        // Laid out from the measurements as they were.
        restart_ = true;
        cancel();
    }
    try {
        PieceInputs inputs = pieceInputs(sheet_, measurements_, regionalNotation());
        buildPieces(sheet_, inputs);  // drawable at all, before laying out
        // Set only after the pieces have been built once without failing, so inputs_ holding a
        // value means the sheet can be drawn. After a failure it stays empty and failure_ carries
        // the text to show.
        inputs_ = std::move(inputs);
    } catch (const LabelFailure& failure) {
        failure_ =
            QStringLiteral("Мерки не дают размеров: ") + QString::fromStdString(failure.what());
    } catch (const PieceFailure& failure) {
        failure_ = QString::fromStdString(failure.what());
    }
    layOutAgain();
}

// Brings the window in line with the fields, trying in turn: a message when nothing can be laid
// out, the running search if it already suits, a restart, a kept layout, and last a new search.
void CuttingLayoutWindow::layOutAgain() {
    const ClothChoice wanted = choice();
    // The choices may just have moved away from the drawn layout, which must not be saved as if it
    // matched them.
    enableExports();
    if (!failure_.isEmpty() || !inputs_ || wanted.width < 20) {
        cancel();
        summary_->setText(failure_.isEmpty() ? QStringLiteral("Укажите ширину ткани от 20 см")
                                             : failure_);
        notes_->clear();
        showLayout({});
        return;
    }
    // A search already told to stop can't be adopted, even for the same choices, since it would
    // end with a cut-short layout; it falls through to the restart below.
    if (running_ && !restart_ && !cancelled_->load() && *running_ == wanted) {
        // The open cloth's layout, laid out to weigh the folded one, is now the one wanted.
        summary_->setText(QStringLiteral("Раскладываю…"));
        // start() doesn't touch this timer, so a search begun quietly for comparison gets its
        // progress display only once it is wanted.
        slow_->start();
        return;
    }
    if (running_) {
        // The running layout is for choices that no longer hold.
        restart_ = true;
        cancel();
        return;
    }
    // Going back to earlier choices shows their layout at once, without a search.
    if (const auto known = finished_.find(wanted); known != finished_.end()) {
        present(known->second);
        weighAgainstOpenCloth();
        return;
    }
    summary_->setText(QStringLiteral("Раскладываю…"));
    slow_->start();
    start(wanted);
}

// Folded cloth is weighed against the same pieces on it opened out, laid out
// after the folded layout is shown, quietly, and kept like it.
void CuttingLayoutWindow::weighAgainstOpenCloth() {
    const ClothChoice shown = choice();
    // This can't go on repeating itself, as the opened-out choice isn't folded. Both callers get
    // here with no search running, which start() needs.
    if (shown.folded && !finished_.count(openedOut(shown))) start(openedOut(shown));
}

// Needs inputs_ set and no other search running. It takes copies of the inputs and the choice,
// since refresh() may reset inputs_ while the worker is still reading.
void CuttingLayoutWindow::start(const ClothChoice& wanted) {
    running_ = wanted;
    // A new flag for each search, so a cancellation meant for an earlier one can't stop this one.
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    const PieceInputs inputs = *inputs_;
    const SheetDescription* sheet = &sheet_;
    const std::shared_ptr<std::atomic<bool>> cancelled = cancelled_;
    progress_->setRange(0, 0);
    QProgressBar* bar = progress_;
    watcher_.setFuture(QtConcurrent::run([sheet, inputs, wanted, cancelled, bar] {
        nesting::NestControl control;
        // A plain pointer, kept valid by the shared pointer the lambda captures alongside it.
        control.cancel = cancelled.get();
        // Told on the window's thread; dropped when the bar is gone.
        control.progress = [bar](int done, int total) {
            QMetaObject::invokeMethod(
                bar,
                [bar, done, total] {
                    bar->setRange(0, total);
                    bar->setValue(done);
                },
                Qt::QueuedConnection);
        };
        return layOutGarment(*sheet, inputs, wanted, control);
    }));
}

// Only raises the flag; the worker ends in its own time and finished() does the rest. With
// restart_ set the result is thrown away, without it the best layout found is shown. The pointer
// is null until the first search starts.
void CuttingLayoutWindow::cancel() {
    if (cancelled_) cancelled_->store(true);
}

void CuttingLayoutWindow::finished() {
    // Must come before layOutAgain(), which would otherwise see a search still running, cancel it
    // again and return without starting anything.
    running_.reset();
    slow_->stop();
    progress_->hide();
    cancel_->hide();
    if (restart_) {
        restart_ = false;
        layOutAgain();
        return;
    }
    const ClothLayout layout = watcher_.result();
    // A cut-short layout isn't kept, so asking for the same choices later searches anew. The key
    // is the layout's own choice, which may be the opened-out cloth rather than what the fields
    // say.
    if (!layout.cancelled) finished_[layout.choice] = layout;
    if (layout.choice == choice()) {
        present(layout);
        if (!layout.cancelled) weighAgainstOpenCloth();
        return;
    }
    // The open cloth's layout, weighed against the folded one shown.
    if (const auto shown = finished_.find(choice()); shown != finished_.end())
        present(shown->second);
}

void CuttingLayoutWindow::present(const ClothLayout& layout) {
    // The note on open cloth goes into a copy; added to the kept layout, it would pile up each
    // time that layout was shown.
    ClothLayout shown = layout;
    if (layout.choice.folded) {
        if (const auto open = finished_.find(openedOut(layout.choice)); open != finished_.end()) {
            if (const std::optional<QString> note = openClothNote(layout, open->second))
                shown.notes.push_back(*note);
        }
    }
    showLayout(shown);
    QStringList summary = clothSummaryLines(shown);
    // A number and its unit stay on one line as the summary wraps.
    static const QRegularExpression unit(QStringLiteral("(\\d) (см|м|%)(?=\\s|$)"));
    // "1,70 м" gets a no-break space before its unit, while "5 метров" is left alone because the
    // unit must be followed by a space or the line's end.
    for (QString& line : summary) line.replace(unit, QStringLiteral("\\1\u00a0\\2"));
    summary_->setText(summary.join(QLatin1Char('\n')));
    QStringList notes;
    for (const QString& note : shown.notes) notes << note;
    if (shown.cancelled)
        notes << QStringLiteral("Раскладка прервана: показана лучшая из найденных");
    notes_->setText(notes.join(QLatin1Char('\n')));
    emit laidOut();
}

QString CuttingLayoutWindow::summary() const { return summary_->text(); }
QString CuttingLayoutWindow::notes() const { return notes_->text(); }
QString CuttingLayoutWindow::legend() const { return legend_->text(); }

// The legend follows the view's zoom, which decides which pieces carry only a mark.
void CuttingLayoutWindow::showLayout(const ClothLayout& layout) {
    // The viewport's size as if no scroll bars were shown, so the zoom doesn't depend on whether a
    // bar happens to be visible now.
    view_->setLayout(layout, scroll_->maximumViewportSize(),
                     scroll_->horizontalScrollBar()->sizeHint().height());
    legend_->setText(view_->labels().legend.join(QLatin1Char('\n')));
    legend_->setVisible(!legend_->text().isEmpty());
    enableExports();
}

// What is saved is what is drawn: only pieces, and only for the choices shown
// beside them, not a layout left over while the next is laid out.
void CuttingLayoutWindow::enableExports() {
    // After the seam goes from 1.5 to 2, the drawn layout still carries 1.5, so both buttons stay
    // off until a layout for 2 is shown.
    const ClothLayout& shown = view_->clothLayout();
    const bool current = !shown.pieces.empty() && shown.choice == choice();
    svg_->setEnabled(current);
    pdf_->setEnabled(current);
}
// Also true while the opened-out cloth is being laid out quietly behind a folded layout already
// shown.
bool CuttingLayoutWindow::isLayingOut() const { return running_.has_value(); }

// Each showing reads the measurements again, so changes made while the window was hidden are taken
// up.
void CuttingLayoutWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    runHandler([this] { refresh(); });
}

// Fits the same layout to the new room without a new search; the legend is rebuilt because the
// zoom may have changed.
void CuttingLayoutWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    showLayout(view_->clothLayout());
}

// The sheet's caption, the person's name when there is one, and the summary of the drawn layout,
// as in "caption, name: summary". Both exports use it.
QString CuttingLayoutWindow::title() const {
    QString title = toQString(sheet_.caption);
    const QString person = QString::fromStdString(measurements_.PersonName());
    if (!person.isEmpty()) title += QStringLiteral(", ") + person;
    return title + QStringLiteral(": ") + clothSummary(view_->clothLayout());
}

// Takes the layout from the view rather than from finished_, so a search cancelled by the user can
// be saved too, being drawn though never kept.
void CuttingLayoutWindow::saveSvg(const QString& fileName) const {
    writeClothSvg(view_->clothLayout(), title(), fileName);
}

void CuttingLayoutWindow::savePdf(const QString& fileName) const {
    writeClothPdf(view_->clothLayout(), title(), fileName);
}

}  // namespace tavelin
