/*
 * Builds the main window and ties it to the person store, the garment menus and the other windows.
 * The constructor opens the table, then makes the controls bound to it through DataSource1, then
 * the menus, tab order and final size, which rely on what was built before. Sheets get their
 * numbers from this window through MeasurementText, which reads the boxes of the person shown.
 * Menu entries find the windows made at start-up by form object name. Opening a sheet also makes
 * it the chosen one, and printing, PDF and the piece windows work on that choice through
 * chosenSheet_.
 */
#include "Unit1.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include "ApplicationHint.h"
#include "CompanionLibrary.h"
#include "Desktop.h"
#include "ErrorDisplay.h"
#include "PatternEntries.h"
#include "PatternSheet.h"
#include "Picture.h"
#include "SheetCatalogue.h"
#include "Startup.h"
#include "StatusBar.h"
#include "about.h"
#include "ends.h"

namespace tavelin {
namespace {

constexpr QSize clientSize{668, 515};

// The font is set before adjustSize, which measures the text with it; in the other order the label
// could cut its text off. The parent owns the label.
QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, QPoint at,
                 const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->move(at);
    label->adjustSize();
    return label;
}

// A menu bar whose access key, when several of its items share it, only moves
// the highlight to the next of them; Qt would run them one after the other.
class MainMenuBar : public QMenuBar {
public:
    using QMenuBar::QMenuBar;

protected:
    // Qt reports a key shared by several items as an ambiguous shortcut event. Other events, and a
    // key that belongs to one item, take the normal path.
    bool event(QEvent* event) override {
        if (event->type() != QEvent::Shortcut) return QMenuBar::event(event);
        auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (!shortcut->isAmbiguous()) return QMenuBar::event(event);
        // «&Виды выкроек» and «&Выход» share a key. With nothing highlighted, indexOf gives -1 and
        // (-1 + 1) % 2 picks item 0; from item 0 the next press gives 1, and from item 1 it gives
        // 2 % 2 = 0 again.
        QList<QAction*> sharing;
        for (QAction* action : actions()) {
            if (action->isVisible() && action->isEnabled() &&
                QKeySequence::mnemonic(action->text()) == shortcut->key()) {
                sharing << action;
            }
        }
        // The key can be ambiguous without a visible, enabled item of this bar matching it.
        // Leaving here also keeps the remainder below from dividing by zero.
        if (sharing.isEmpty()) return QMenuBar::event(event);
        // The first of them, or the one after the highlighted one; a submenu opens.
        setActiveAction(sharing.value((sharing.indexOf(activeAction()) + 1) % sharing.size()));
        return true;
    }
};

// A message box sizes itself to its text; a short text leaves the window manager
// too little room for the caption beside the window's icon and buttons.
void fitCaption(QMessageBox& box) {
    // The caption is measured in bold, so the width is enough when the window manager draws it
    // that way. Five title bar heights are added for the icon and buttons: a caption of 80 pixels
    // with a title bar of 24 gives 80 + 120 = 200.
    QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    title.setBold(true);
    const int titleBar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int width = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + 5 * titleBar;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        // A message box works out its own size from its layout, so a plain resize would not last.
        // A spacer of zero height in a new last row, across all columns, forces the width without
        // adding visible space. The grid takes ownership of it.
        grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
    }
}

}  // namespace

// A path lists the menus down to the item, separated by slashes, and is matched as whole text,
// ampersands included: a different spelling would create a second menu. Menus appear in the order
// their paths are first met. The caption "-" makes a separator, and the last field must equal the
// object name of the window to open.
const std::vector<MainMenuItem>& mainMenuItems() {
    static const std::vector<MainMenuItem> items{
        {"&Виды выкроек/&Брэ", "N22", "&Ревет", "bre2"},
        {"&Виды выкроек/&Брэ", "N23", "&Брэ", "bre4"},
        {"&Виды выкроек/&Брэ", "N34", "&Порты", "shtani"},
        {"&Виды выкроек/&Рубаха", "N25", "&Шенс", "Shens2"},
        {"&Виды выкроек/&Рубаха", "N26", "&Рубаха", "rubah"},
        {"&Виды выкроек/&Рубаха", "N35", "&Камиза", "kamiz"},
        {"&Виды выкроек", "N4", "-", ""},
        {"&Виды выкроек/&Верхняя одежда", "N8", "&Сюрко", "Surco2"},
        {"&Виды выкроек/&Верхняя одежда", "N13", "&Гарнаш", "Mantia2"},
        {"&Виды выкроек/&Верхняя одежда", "N14", "&Мантия", "Garnash2"},
        {"&Виды выкроек/&Верхняя одежда", "N21", "&Плащ", "coat"},
        {"&Виды выкроек/&Верхняя одежда", "N12", "&Котта", "Kotta2"},
        {"&Виды выкроек/&Верхняя одежда", "N32", "-", ""},
        {"&Виды выкроек/&Верхняя одежда", "N33", "&Шапка (таблетка)", "cap"},
        {"&Виды выкроек/&Стеганка", "N9", "&Стеганка (1)", "Steg2"},
        {"&Виды выкроек/&Стеганка", "new1", "&Стеганка (2)", "steg3"},
        {"&Виды выкроек/&Стеганка", "N10", "&Акетон", "Aketon2"},
        {"&Виды выкроек/&Стеганка", "N31", "-", ""},
        {"&Виды выкроек/&Стеганка", "N11", "С&теганные ноги", "Leg2"},
        {"&Виды выкроек/&Стеганка", "N17", "С&теганные набедренники", "shose2"},
        {"&Виды выкроек/&Стеганка", "N20", "-", ""},
        {"&Виды выкроек/&Стеганка", "N15", "&Армет", "Armed2"},
        {"&Виды выкроек/&Стеганка", "N19", "&Стеганный чепец", "chepes"},
        {"&Виды выкроек/&Стеганка", "N30", "-", ""},
        {"&Виды выкроек/&Стеганка", "N29", "&Стеганный ворот", "StegVorot"},
        {"&Виды выкроек/&Худ", "N16", "&Худ (1)", "Hud2"},
        {"&Виды выкроек/&Худ", "N28", "&Худ (2)", "huds"},
        {"&Виды выкроек", "N18", "&Варежки", "var2"},
    };
    return items;
}

// An exception that leaves this constructor during start-up ends the program: runProgram shows its
// text in the error box and returns 1.
TForm1::TForm1() : ADOTable1(ADOConnection1), DataSource1(ADOTable1) {
    setObjectName(QStringLiteral("Form1"));
    // The store is opened while the window is made, before anything is shown.
    ADOConnection1.open(toQString(kPersonFileName));
    ADOTable1.open();
    // Kept for the window's lifetime, because PersonName and the delete question read the shown
    // person's name through it.
    ADOTable1Name = ADOTable1.FieldByName(QStringLiteral("Name"));

    clientArea = new QWidget(this);
    clientArea->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(clientArea);
    setWindowTitle(QStringLiteral("Тавелин v.1.1 (quarlen version)"));
    setFont(windowFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, buttonFaceColour());
    setPalette(palette);

    buildPicturePanel();
    buildMeasurementRows();
    buildPersonList();
    buildButtons();
    StatusBar1 = new StatusBar(clientArea, 100, QStringLiteral("Vestrum v.1.1"));
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(0, clientSize.height() - StatusBar::height, clientSize.width(),
                            StatusBar::height);
    // The menu has to exist before the fixed size is set below, because the window height includes
    // the bar's.
    buildMenu();
    setTabOrder();

    // The client area is measured below the menu bar; the window is taller by it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The bar's height depends on its font and items, so it is asked for after both are set. A bar
    // of 22 pixels gives a window of 668 by 537.
    setFixedSize(clientSize.width(), clientSize.height() + menuBar()->sizeHint().height());
    centreWhenFirstShown(this, CentreOn::Desktop);
}

// The bound controls still read the table while they close, so they go before
// the store members, which die ahead of the base class's children.
TForm1::~TForm1() { delete clientArea; }

void TForm1::buildPicturePanel() {
    auto* panel = new QFrame(clientArea);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(8, 0, 234, 404);
    panel->setFrameStyle(QFrame::NoFrame);

    DBText1 = new DBText(DataSource1, QStringLiteral("Name"), panel);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    DBText1->setGeometry(0, 0, 249, 17);
    DBText1->setFont(windowFont(13, true));
    DBText1->setAlignment(Qt::AlignCenter);

    auto* image = new QLabel(panel);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(8, 16, 217, 385);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The drawing is rendered for the screen's pixel ratio, so it stays sharp on a high-density
    // display. Its 212 by 382 fit in the label's 217 by 385, and the top left alignment leaves the
    // spare pixels at the right and bottom.
    image->setPixmap(
        renderPicture(QStringLiteral("Unit1.svg"), QSize(212, 382), devicePixelRatioF()));
}

void TForm1::buildMeasurementRows() {
    QLabel* heading =
        addLabel(clientArea, QStringLiteral("Label1"),
                 QStringLiteral("Введите Ваши размеры (в см):"), {276, 0}, windowFont(13, true));
    setHint(heading, QStringLiteral("Введите размеры"), false);

    for (std::size_t i = 0; i < measurementRows.size(); ++i) {
        const MeasurementRow& row = measurementRows[i];
        // Rows are 24 pixels apart and boxes 21 high, which leaves a gap of 3. Row 0 starts at 20
        // and row 3 at 20 + 72 = 92; the label offsets of 4 and 6 line the text up with the box.
        const int top = 20 + 24 * int(i);
        addLabel(clientArea, toQString(row.letterLabel), QString(QLatin1Char(row.letter)),
                 {260, top + 4}, windowFont(13, true));
        QLabel* caption = addLabel(clientArea, toQString(row.captionLabel), toQString(row.caption),
                                   {276, top + 6}, windowFont());
        setHint(caption, toQString(row.hint), false);
        auto* box = new DBEdit(DataSource1, toQString(row.field), clientArea);
        box->setObjectName(toQString(row.box));
        box->setGeometry(454, top, 57, 21);
        // A screen reader names the box by its caption and explains it by the hint.
        caption->setBuddy(box);
        box->setAccessibleDescription(toQString(row.hint));
        // The box takes the same index as its row in measurementRows. MeasurementText depends on
        // this match to get from a letter to its box.
        measurementBoxes[i] = box;
    }
}

void TForm1::buildPersonList() {
    QLabel* heading = addLabel(clientArea, QStringLiteral("Label41"),
                               QStringLiteral("Введите Ваше имя"), {522, 0}, windowFont(13, true));
    setHint(heading, QStringLiteral("Введите имя"), false);

    DBGrid1 = new DBGrid(DataSource1, QStringLiteral("Name"), clientArea);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGeometry(520, 20, 145, 333);
    setHint(DBGrid1, QStringLiteral("Введите Ваше имя"), false);
    // The grid gets its name for a screen reader from the visible heading, so the two cannot drift
    // apart.
    DBGrid1->setAccessibleName(heading->text());

    DBNavigator1 = new DBNavigator(DataSource1, clientArea);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setGeometry(528, 358, 132, 18);
}

// Makes one button and routes its click to a member function through guarded. The caption doubles
// as the hint, and a caller that wants another one sets it afterwards, as is done for BitBtn1.
QPushButton* TForm1::addButton(QWidget* parent, const char* name, const QString& caption,
                               QRect area, const QFont& font, void (TForm1::*handler)()) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(area);
    button->setFont(font);
    // Enter clicks the focused button, as Space does.
    button->setAutoDefault(true);
    setHint(button, caption);
    connect(button, &QPushButton::clicked, this, guarded([this, handler] { (this->*handler)(); }));
    return button;
}

void TForm1::buildButtons() {
    // The frames are made before the buttons that lie over them, since a later sibling is stacked
    // on top. Made afterwards, a frame would cover its buttons and take their clicks.
    auto* listPanel = new QFrame(clientArea);
    listPanel->setObjectName(QStringLiteral("Panel2"));
    listPanel->setGeometry(520, 392, 145, 65);
    listPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Button4 = addButton(clientArea, "Button4", QStringLiteral("Сохранить"), {526, 400, 62, 17},
                        windowFont(), &TForm1::Button4Click);
    Button6 = addButton(clientArea, "Button6", QStringLiteral("Добавить"), {598, 400, 62, 17},
                        windowFont(), &TForm1::Button6Click);
    Button5 = addButton(clientArea, "Button5", QStringLiteral("Удалить"), {566, 432, 62, 17},
                        windowFont(), &TForm1::Button5Click);

    auto* lowerPanel = new QFrame(clientArea);
    lowerPanel->setObjectName(QStringLiteral("Panel3"));
    lowerPanel->setGeometry(7, 405, 241, 73);
    lowerPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Button2 = addButton(clientArea, "Button2", QStringLiteral("О программе"), {15, 413, 113, 25},
                        windowFont(11, true), &TForm1::Button2Click);
    // This button is a child of the panel, so its position counts from the panel's corner: 7 + 136
    // = 143 and 405 + 8 = 413 in the client area, level with Button2.
    BitBtn1 = addButton(lowerPanel, "BitBtn1", QStringLiteral("Внимание !"), {136, 8, 98, 25},
                        windowFont(13, true), &TForm1::BitBtn1Click);
    setHint(BitBtn1, QStringLiteral("Прочтите !!!"));
    QPalette red = BitBtn1->palette();
    red.setColor(QPalette::ButtonText, Qt::red);
    BitBtn1->setPalette(red);
    Button1 = addButton(clientArea, "Button1", QStringLiteral("Выход"), {41, 446, 169, 25},
                        windowFont(11, true), &TForm1::Button1Click);

    QLabel* copyright = addLabel(clientArea, QStringLiteral("Label38"),
                                 QStringLiteral("© Vestrum, Quarlen. Все права защищены."),
                                 {166, 482}, windowFont(11, true));
    setWhiteText(copyright);
    setHint(copyright, QStringLiteral("© Тавелин: выкройки по мерке"), false);
}

void TForm1::buildMenu() {
    auto* bar = new MainMenuBar(this);
    setMenuBar(bar);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    bar->setFont(windowFont());
    QHash<QString, QMenu*> menus;
    // Returns the menu for a path and creates missing parents first. For «&Виды выкроек/&Брэ» it
    // calls itself with «&Виды выкроек», which has no slash and goes on the bar, and then adds
    // «&Брэ» to that. It is a std::function because a lambda held in auto could not call itself by
    // name.
    std::function<QMenu*(const QString&)> menuAt = [&](const QString& path) {
        if (QMenu* menu = menus.value(path)) return menu;
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        const QString title = path.mid(slash + 1);
        QMenu* menu = slash < 0 ? bar->addMenu(title) : menuAt(path.left(slash))->addMenu(title);
        menus.insert(path, menu);
        return menu;
    };
    for (const MainMenuItem& item : mainMenuItems()) {
        QMenu* menu = menuAt(QString::fromUtf8(item.path));
        if (QString::fromUtf8(item.caption) == QLatin1String("-")) {
            menu->addSeparator()->setObjectName(QString::fromLatin1(item.name));
            continue;
        }
        QAction* action = menu->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        // The pointer is copied into the handler, and it stays valid because the item table is
        // static and its texts are literals.
        const char* formObject = item.formObject;
        connect(action, &QAction::triggered, this,
                guarded([this, formObject] { showWindow(formObject); }));
    }
    // Bar entries stand in the order they are added, so this menu lands between the garments and
    // the about and exit entries.
    buildPatternMenu(bar);
    QAction* about = bar->addAction(QStringLiteral("О &программе"));
    about->setObjectName(QStringLiteral("N2"));
    connect(about, &QAction::triggered, this, guarded([this] { N2Click(); }));
    QAction* exit = bar->addAction(QStringLiteral("&Выход"));
    exit->setObjectName(QStringLiteral("N3"));
    connect(exit, &QAction::triggered, this, guarded([this] { N3Click(); }));
}

// Acts on one chosen garment with the person this window shows: the garment
// last opened from «&Виды выкроек», or the one picked in its list.
void TForm1::buildPatternMenu(QMenuBar* bar) {
    QMenu* menu = bar->addMenu(QStringLiteral("Вы&кройка"));
    menu->setObjectName(QStringLiteral("PatternMenu"));
    QAction* print = menu->addAction(QStringLiteral("&Печать…"));
    print->setObjectName(QStringLiteral("PrintAction"));
    print->setShortcut(QKeySequence::Print);
    connect(print, &QAction::triggered, this, guarded([this] { printChosenSheet(); }));
    QAction* pdf = menu->addAction(QStringLiteral("&Сохранить в PDF…"));
    pdf->setObjectName(QStringLiteral("SavePdfAction"));
    connect(pdf, &QAction::triggered, this, guarded([this] { saveChosenSheetPdf(); }));
    menu->addSeparator();
    const struct {
        const char* name;
        const char* text;
        Qt::Key key;
        void (TForm1::*open)();
    } pieceEntries[] = {
        {"FullSizeAction", fullSizeEntryText, Qt::Key_F, &TForm1::openChosenFullSize},
        {"CuttingLayoutAction", cuttingLayoutEntryText, Qt::Key_L, &TForm1::openChosenLayout},
    };
    // The table is local to this function, so the member pointer is captured by value; a reference
    // to entry would dangle once the menu is built.
    for (const auto& entry : pieceEntries) {
        QAction* action = menu->addAction(QString::fromUtf8(entry.text));
        action->setObjectName(QLatin1String(entry.name));
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | entry.key));
        connect(action, &QAction::triggered, this,
                guarded([this, open = entry.open] { (this->*open)(); }));
        // Gathered so that chooseSheet can switch them on and off, which means the list has to be
        // complete before the first call to it below.
        pieceActions_ << action;
    }
    menu->addSeparator();
    // The title stays empty here because chooseSheet writes it, with the caption of the chosen
    // garment.
    chooser_ = menu->addMenu(QString());
    chooser_->setObjectName(QStringLiteral("SheetChooser"));
    // An action group is exclusive by default, so checking one garment unchecks the previous one.
    auto* garments = new QActionGroup(chooser_);
    for (const SheetDescription* sheet : sheetDescriptions()) {
        QAction* choice = chooser_->addAction(toQString(sheet->caption));
        // chooseSheet looks the entry up by this same name, "Choose" followed by the class name,
        // so the two places must change together.
        choice->setObjectName(QStringLiteral("Choose") + toQString(sheet->className));
        choice->setCheckable(true);
        garments->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, sheet] { chooseSheet(*sheet); });
    }
    // A first choice is made at once so that chosenSheet_ is set before a menu entry can use it.
    // This needs a catalogue with at least one sheet.
    chooseSheet(*sheetDescriptions().front());
}

// Stores the address of the description, not a copy, so the description must outlive this window.
// Called both from the chooser and from showWindow, which keeps the title and check mark in step
// with the sheet last opened.
void TForm1::chooseSheet(const SheetDescription& sheet) {
    chosenSheet_ = &sheet;
    // A garment without pieces has nothing for the full-size and layout windows to draw. Printing
    // and PDF stay available, as they work from the sheet itself.
    for (QAction* action : pieceActions_) action->setEnabled(!sheet.pieces.pieces.empty());
    chooser_->setTitle(QStringLiteral("&Выкройка: ") + toQString(sheet.caption));
    const QString name = QStringLiteral("Choose") + toQString(sheet.className);
    // setChecked does not emit triggered, so this does not call chooseSheet again.
    if (QAction* choice = chooser_->findChild<QAction*>(name)) choice->setChecked(true);
}

// The garment's sheet window; its full-size and layout windows belong to it,
// as when its own menu opens them.
PatternSheet* TForm1::chosenSheetWindow() const {
    // The window is found whether or not it is visible, so a garment can be printed without
    // opening its sheet first. A missing one is reported by an exception, which leaves through the
    // guarded menu handlers.
    auto* sheet = qobject_cast<PatternSheet*>(formObject(toQString(chosenSheet_->formObject)));
    if (!sheet) throw std::runtime_error("Окно выкройки не создано");
    return sheet;
}

// Printing and PDF both take their page from here, so they start from the same content.
SheetPage TForm1::chosenPage() const { return chosenSheetWindow()->pageForShownPerson(); }

void TForm1::openChosenFullSize() {
    openFullSizePattern(*chosenSheet_, *this, chosenSheetWindow());
}

void TForm1::openChosenLayout() { openCuttingLayout(*chosenSheet_, *this, chosenSheetWindow()); }

void TForm1::printChosenSheet() { printSheet(chosenPage(), this); }

void TForm1::saveChosenSheetPdf() { saveSheetPdf(chosenPage(), this); }

void TForm1::setTabOrder() {
    // Neighbours in this list are linked in pairs: Button1 to Button2, Button2 to DBGrid1, DBGrid1
    // to the first measurement box and so on. The pointers must be set already, so this runs after
    // the build functions.
    QList<QWidget*> order{Button1, Button2, DBGrid1};
    for (DBEdit* box : measurementBoxes) order << box;
    order << Button4 << Button5 << Button6 << BitBtn1;
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    // The window opens on the first control of its keyboard order.
    Button1->setFocus();
}

// Gives the text now in the box, unparsed. An unknown letter gives an empty string, which a caller
// cannot tell from an empty box.
std::string TForm1::MeasurementText(char letter) const {
    for (std::size_t i = 0; i < measurementRows.size(); ++i) {
        if (measurementRows[i].letter == letter) return measurementBoxes[i]->text().toStdString();
    }
    return {};
}

std::string TForm1::PersonName() const { return ADOTable1Name->AsString().toStdString(); }

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Show events also come when a hidden window is shown again. The flag is set before FormShow
    // runs, so the set-up happens once even if that call leads to another show event.
    if (shown_) return;
    shown_ = true;
    runHandler([this] { FormShow(); });
}

void TForm1::FormShow() {
    // From the first show on, a change of hint calls DisplayHint, which copies the current text to
    // the status bar.
    ApplicationHint::instance().setOnHint([this] { DisplayHint(); });
}

void TForm1::DisplayHint() { StatusBar1->setPanelText(1, ApplicationHint::instance().current()); }

void TForm1::closeEvent(QCloseEvent* event) {
    // OK is the sole button, so the box delays the close but offers no way to cancel it; the event
    // is accepted whatever exec returns.
    QMessageBox farewell(QMessageBox::Warning, QStringLiteral("Внимание!"),
                         QStringLiteral("До свидания!"), QMessageBox::Ok, this);
    farewell.setObjectName(QStringLiteral("Farewell"));
    fitCaption(farewell);
    farewell.exec();
    event->accept();
    // The main window's close ends the program, whatever other windows are open.
    QApplication::quit();
}

void TForm1::Button1Click() { N3Click(); }
void TForm1::Button2Click() { N2Click(); }

void TForm1::N2Click() {
    // The about window was made at start-up and is reused at each call. If it is not found, the
    // cast gives null and the click does nothing.
    if (auto* about = qobject_cast<TAboutBox*>(formObject(QStringLiteral("AboutBox"))))
        about->exec();
}

// Reached from both the exit button and the exit menu entry. It opens the dialog and ignores its
// result, so this method does not close the main window itself.
void TForm1::N3Click() {
    if (auto* confirm = qobject_cast<TAboutBox1*>(formObject(QStringLiteral("AboutBox1")))) {
        confirm->exec();
    }
}

void TForm1::Button4Click() {
    // A box that still holds typed text hands it over before the check.
    if (auto* box = qobject_cast<DBEdit*>(focusWidget())) box->handOver();
    // With no pending change there is nothing to write, so Post is skipped.
    if (ADOTable1.Modified()) ADOTable1.Post();
}

void TForm1::Button5Click() {
    // The name is read before the question is put, so the box names the person shown at the moment
    // of the click.
    const QString name = ADOTable1Name->AsString();
    QMessageBox confirm(QMessageBox::NoIcon, QStringLiteral("Внимание!!!"),
                        QStringLiteral("Действительно удалить имя - ") + name,
                        QMessageBox::Ok | QMessageBox::Cancel, this);
    confirm.setObjectName(QStringLiteral("DeleteConfirmation"));
    // Cancel, Escape and closing the box give another result than OK and leave the record in
    // place.
    if (confirm.exec() == QMessageBox::Ok) ADOTable1.Delete();
}

void TForm1::Button6Click() {
    ADOTable1.Insert();
    // The new record has no name yet, and the grid with its Name column is where one is typed.
    DBGrid1->setFocus();
}

void TForm1::BitBtn1Click() { callCompanionEntry(9, winId()); }

void TForm1::showWindow(const char* formObject) {
    // The parameter has the same name as the lookup function and hides it, hence the namespace in
    // front.
    QWidget* window = tavelin::formObject(QString::fromLatin1(formObject));
    if (!window) return;
    // Windows that are not pattern sheets are shown too, but leave the chosen garment as it was.
    if (auto* sheet = qobject_cast<PatternSheet*>(window)) chooseSheet(sheet->description());
    window->show();
    // A window that is already open but covered would stay behind after show alone, so it is also
    // raised and given the focus.
    window->raise();
    window->activateWindow();
}

}  // namespace tavelin
