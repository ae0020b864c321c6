#include "PatternSheet.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>
#include <deque>
#include <map>

#include "Authors.h"
#include "ButtonFaceStyle.h"
#include "CompanionLibrary.h"
#include "ErrorDisplay.h"
#include "Picture.h"
#include "RegionalNotation.h"
#include "StatusBar.h"
#include "TextWidthTable.h"

namespace tavelin {
namespace {

// Paper keeps its colours on every desktop palette: the text always, the
// background where the label has one of its own (the window background lets
// the drawing show through). One palette for each, shared by every label of
// every sheet; the roles it leaves unset follow the window.
const QPalette& paperPalette(std::optional<Background> background) {
    static std::map<std::optional<Background>, QPalette> palettes;
    if (background == Background::Window) background.reset();
    auto found = palettes.find(background);
    if (found == palettes.end()) {
        QPalette palette;
        palette.setColor(QPalette::WindowText, paperTextColour());
        if (background) palette.setColor(QPalette::Window, colourOf(*background));
        found = palettes.emplace(background, palette).first;
    }
    return found->second;
}

// A label that paints its paper background itself instead of having Qt fill
// it: a widget that fills its background counts as opaque, and the drawing and
// the window under opaque labels are then painted span by span around each of
// them (the drawing on the thread pool) rather than copied and filled whole.
// Once the sheet's first frame is out the label counts as opaque, so that a
// changed label is repainted alone, without the drawing under it.
class PaperLabel : public QLabel {
public:
    using QLabel::QLabel;

    void paintAsPaper(std::optional<Background> background) {
        setPalette(paperPalette(background));
        fillsBackground_ = background && *background != Background::Window;
        // Not the roles taken over from the window, whose face follows the desktop.
        setBackgroundRole(QPalette::Window);
        setForegroundRole(QPalette::WindowText);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (fillsBackground_) {
            QPainter(this).fillRect(rect(), palette().brush(backgroundRole()));
            if (!testAttribute(Qt::WA_OpaquePaintEvent)) {
                QMetaObject::invokeMethod(
                    this, [this] { setAttribute(Qt::WA_OpaquePaintEvent); }, Qt::QueuedConnection);
            }
        }
        QLabel::paintEvent(event);
    }

private:
    bool fillsBackground_ = false;
};

// A sheet is a top-level window of its own; a plain widget would be announced
// as a filler.
QAccessibleInterface* sheetAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(PatternSheet::staticMetaObject.className())) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

// Every sheet writes its labels in the window font: what one sheet learnt of
// the font's advances serves them all.
TextWidthTable& labelWidthsIn(const QFont& font) {
    static std::deque<TextWidthTable> tables;
    for (TextWidthTable& table : tables) {
        if (table.font() == font) return table;
    }
    return tables.emplace_back(font);
}

}  // namespace

PatternSheet::PatternSheet(const SheetDescription& description, const MeasurementSet& measurements,
                           QWidget* parent)
    : QWidget(parent),
      description_(description),
      measurements_(measurements),
      formulas_(description) {
    setObjectName(toQString(description.formObject));
    static const bool accessibleAsWindow = (QAccessible::installFactory(sheetAccessible), true);
    Q_UNUSED(accessibleAsWindow);
    setUpFixedWindow(this, toQString(description.caption), description.clientSize,
                     BorderIcons::SystemMenuAndMinimize);
    buildPrintMenu();
}

void PatternSheet::buildPrintMenu() {
    auto* print = new QAction(QStringLiteral("&Печать…"), this);
    print->setObjectName(QStringLiteral("PrintAction"));
    print->setShortcut(QKeySequence::Print);
    connect(print, &QAction::triggered, this, guarded([this] { printSheet(printedPage(), this); }));
    auto* pdf = new QAction(QStringLiteral("&Сохранить в PDF…"), this);
    pdf->setObjectName(QStringLiteral("SavePdfAction"));
    connect(pdf, &QAction::triggered, this, guarded([this] { saveSheetPdf(printedPage(), this); }));
    addActions({print, pdf});
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

PatternSheet::~PatternSheet() = default;

void PatternSheet::buildContents() const {
    if (built_) return;
    // Made at first need rather than at creation: nobody sees a hidden window's
    // contents, and every window is created while the program starts.
    auto* self = const_cast<PatternSheet*>(this);
    self->built_ = true;
    self->buildPanels();
    self->buildPictures();
    self->buildLabels();
    self->buildNotes();
    self->buildButtons();
    self->statusBar_ =
        new StatusBar(self, description_.statusWidth, toQString(description_.statusText),
                      QString::fromLatin1(authorsWebAddress));
}

void PatternSheet::setVisible(bool visible) {
    // Built before the window shows, so that its children show with it.
    if (visible) buildContents();
    QWidget::setVisible(visible);
}

void PatternSheet::buildPanels() {
    for (const PanelDescription& panel : description_.panels) {
        auto* frame = new QFrame(this);
        frame->setObjectName(toQString(panel.name));
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setGeometry(panel.area);
        panels_.insert(frame->objectName(), frame);
    }
}

void PatternSheet::buildPictures() {
    for (const PictureDescription& picture : description_.pictures) {
        QWidget* holder = picture.panel.empty() ? this : panels_.value(toQString(picture.panel));
        auto* image = new QLabel(holder);
        image->setObjectName(toQString(picture.name));
        image->setGeometry(picture.area);
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (!picture.hint.empty()) setHint(image, toQString(picture.hint));
        pictures_.append(image);
    }
}

void PatternSheet::buildLabels() {
    for (const DimensionLabelDescription& description : description_.labels) {
        auto* label = new PaperLabel(this);
        label->setObjectName(toQString(description.name));
        label->setTextFormat(Qt::PlainText);
        label->move(description.position);
        label->paintAsPaper(description.background);
        // A screen reader says the value with what it measures.
        label->setAccessibleDescription(toQString(description.measuresInRussian));
        fitToText(label);
        labels_.emplace(description.name, label);
    }
}

void PatternSheet::buildNotes() {
    for (const NoteDescription& note : description_.notes) {
        auto* label = new PaperLabel(toQString(note.text), this);
        label->setObjectName(toQString(note.name));
        label->setTextFormat(Qt::PlainText);
        label->setFont(windowFont(note.fontPixels, note.bold));
        if (note.kind == NoteDescription::Kind::StaticText) {
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        } else if (note.centred) {
            label->setAlignment(Qt::AlignCenter);
        }
        if (note.area.isEmpty()) {
            label->move(note.area.topLeft());
            label->adjustSize();
        } else {
            label->setGeometry(note.area);
            // The window's font is drawn by a wider stand-in here: a one-line note keeps its
            // place and grows to its text rather than losing its last letters.
            const int missing =
                label->wordWrap() ? 0 : label->sizeHint().width() - note.area.width();
            if (missing > 0) {
                const int left = note.centred ? missing / 2 : 0;
                label->setGeometry(note.area.adjusted(-left, 0, missing - left, 0));
            }
        }
        // A caption on the window's own face follows the desktop, like the window.
        if (note.background || liesOnDrawing(label->geometry())) {
            label->paintAsPaper(note.background);
        }
    }
}

bool PatternSheet::liesOnDrawing(const QRect& area) const {
    return std::any_of(pictures_.begin(), pictures_.end(), [&](const QLabel* picture) {
        const QRect drawing(picture->mapTo(this, QPoint(0, 0)), picture->size());
        return drawing.intersects(area);
    });
}

QPushButton* PatternSheet::addButton(const ButtonDescription& description) {
    auto* button = new QPushButton(toQString(description.caption), this);
    button->setObjectName(toQString(description.name));
    button->setGeometry(description.area);
    // Enter clicks the focused button, as Space does.
    button->setAutoDefault(true);
    if (ButtonFaceStyle* faces = ButtonFaceStyle::forButtons()) button->setStyle(faces);
    if (!description.hint.empty()) setHint(button, toQString(description.hint));
    const std::string_view name = description.name;
    connect(button, &QPushButton::clicked, this, guarded([this, name] { runButton(name); }));
    buttons_.insert(button->objectName(), button);
    return button;
}

void PatternSheet::buildButtons() {
    // The reset button is created first so that the show button covers it.
    if (description_.reset) addButton(*description_.reset);
    if (description_.show) addButton(*description_.show);
    addButton(description_.close);
    if (description_.photo) addButton(description_.photo->button);
    // The sheet opens with the focus on the button in front, not on the one it covers.
    button(description_.show ? description_.show->name : description_.close.name)->setFocus();
}

QLabel* PatternSheet::label(std::string_view name) const {
    buildContents();
    const auto found = labels_.find(name);
    return found == labels_.end() ? nullptr : found->second;
}

QPushButton* PatternSheet::button(std::string_view name) const {
    buildContents();
    return buttons_.value(toQString(name));
}

QPushButton* PatternSheet::frontButton() const {
    if (!description_.show || !description_.reset) return nullptr;
    QPushButton* show = button(description_.show->name);
    QPushButton* reset = button(description_.reset->name);
    const QObjectList& stacking = children();
    return stacking.indexOf(show) > stacking.indexOf(reset) ? show : reset;
}

std::string PatternSheet::labelText(std::string_view name) const {
    QLabel* target = label(name);
    return target ? target->text().toStdString() : std::string();
}

void PatternSheet::setLabelText(std::string_view name, const std::string& text) {
    QLabel* target = label(name);
    if (!target) return;
    const QString shown = QString::fromStdString(text);
    // The same text set again would be shaped, laid out and announced again for nothing.
    if (target->text() == shown) return;
    target->setText(shown);
    fitToText(target);
}

void PatternSheet::fitToText(QLabel* label) {
    const int width = labelWidthsIn(label->font()).width(label->text());
    const QSize size(std::max(width, emptyDimensionLabelWidth), dimensionLabelHeight);
    // Even a resize to the same size has the window's opaque region worked out again.
    if (label->size() != size) label->resize(size);
}

void PatternSheet::showDimensions() {
    // The main window may move to another person later; the labels keep this one's sizes.
    const QString person = QString::fromStdString(measurements_.PersonName());
    try {
        formulas_.show(measurements_, regionalNotation(), *this);
    } catch (const LabelFailure& failure) {
        if (failure.label() != description_.labels.front().name) filledFor_ = person;
        throw;
    }
    filledFor_ = person;
    QPushButton* show = button(description_.show->name);
    QPushButton* reset = button(description_.reset->name);
    if (show->isEnabled()) {
        reset->setEnabled(true);
        reset->raise();
    }
}

void PatternSheet::resetDimensions() {
    for (std::string_view name : description_.resetList) setLabelText(name, {});
    const auto& labels = description_.labels;
    if (std::all_of(labels.begin(), labels.end(),
                    [this](const auto& shown) { return labelText(shown.name).empty(); })) {
        filledFor_.clear();
    }
    QPushButton* show = button(description_.show->name);
    QPushButton* reset = button(description_.reset->name);
    if (reset->isEnabled()) {
        show->setEnabled(true);
        show->raise();
    }
}

SheetPage PatternSheet::printedPage() const {
    SheetPage page{&description_, {}, filledFor_, QDate::currentDate()};
    for (const DimensionLabelDescription& shown : description_.labels) {
        page.labelTexts.push_back(label(shown.name)->text());
    }
    return page;
}

SheetPage PatternSheet::pageForShownPerson() const {
    // Computed beside the labels, which keep what they show.
    class ComputedLabels : public LabelTexts {
    public:
        std::string labelText(std::string_view label) const override {
            const auto found = texts.find(label);
            return found == texts.end() ? std::string() : found->second;
        }
        void setLabelText(std::string_view label, const std::string& text) override {
            texts.insert_or_assign(std::string(label), text);
        }
        std::map<std::string, std::string, std::less<>> texts;
    } computed;
    formulas_.show(measurements_, regionalNotation(), computed);
    SheetPage page{&description_, {}, {}, QDate::currentDate()};
    if (!description_.labels.empty()) {
        page.personName = QString::fromStdString(measurements_.PersonName());
    }
    for (const DimensionLabelDescription& shown : description_.labels) {
        page.labelTexts.push_back(QString::fromStdString(computed.labelText(shown.name)));
    }
    return page;
}

void PatternSheet::runButton(std::string_view name) {
    if (description_.show && description_.show->name == name) {
        showDimensions();
    } else if (description_.reset && description_.reset->name == name) {
        resetDimensions();
    } else if (description_.close.name == name) {
        close();
    } else if (description_.photo && description_.photo->button.name == name) {
        callCompanionEntry(description_.photo->companionEntry, winId());
    }
}

void PatternSheet::Button1Click() { runButton("Button1"); }
void PatternSheet::Button2Click() { runButton("Button2"); }
void PatternSheet::Button3Click() { runButton("Button3"); }
void PatternSheet::Button4Click() { runButton("Button4"); }

void PatternSheet::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    placeOnFirstShow();
    // Drawings are rendered when first seen, not while the program starts.
    if (renderedRatio_ != devicePixelRatioF()) renderPictures();
}

void PatternSheet::renderPictures() {
    renderedRatio_ = devicePixelRatioF();
    for (qsizetype i = 0; i < pictures_.size(); ++i) {
        const PictureDescription& picture = description_.pictures[static_cast<size_t>(i)];
        pictures_[i]->setPixmap(
            renderPicture(toQString(picture.fileName), picture.pictureSize, renderedRatio_));
    }
}

void PatternSheet::placeOnFirstShow() {
    if (placed_) return;
    placed_ = true;
    switch (description_.placement) {
        case Placement::DesignedPosition:
            move(description_.designedPosition);
            break;
        case Placement::CentredOnScreen:
            centreWindow(this, CentreOn::Screen);
            break;
        case Placement::CentredOnDesktop:
            centreWindow(this, CentreOn::Desktop);
            break;
    }
}

}  // namespace tavelin
