/*
 * Runs the program's own windows in one process under Qt Test and compares what they show, store
 * and focus with values written out in the tests. Tests of the running program call start() with a
 * list of persons and then reach the windows through main(), formObject() and windows_; the
 * splash, about box and start-up tests build their windows directly. Message boxes are not
 * answered by hand: dialogs_ is given an answer beforehand and hands over what was shown
 * afterwards. A method ending in _data fills rows, and Qt Test runs the method without that ending
 * once for each row.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <memory>

#include "ApplicationHint.h"
#include "DialogWatcher.h"
#include "PatternSheet.h"
#include "RunningProgram.h"
#include "Startup.h"
#include "StatusBar.h"
#include "StoreFixture.h"
#include "Unit1.h"
#include "about.h"
#include "ends.h"
#include "start.h"

using namespace tavelin;
using namespace tavelin::testing;

namespace {

// Counts the paint events a widget gets.
struct PaintCounter : QObject {
    // Qt drops an event filter when the filter object is destroyed, so a counter on the stack may
    // go before the widget it watches.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        // False lets the event go on to the widget, so counting does not keep it from painting.
        return false;
    }
    int count = 0;
};

// Takes the part after the last "::", so that a::B gives B; a name without a namespace comes back
// whole.
QString shortClassName(const QObject* object) {
    return QString::fromLatin1(object->metaObject()->className()).section(QLatin1String("::"), -1);
}

}  // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order of
// declaration. Each test makes its own store or windows and relies on nothing an earlier test left
// behind.
class ShellTest : public RunningProgram {
    Q_OBJECT

private slots:

    void startupCreatesEveryWindowInOrder() {
        makeStore(dir_->filePath(QStringLiteral("spisok.mdb")), {person("Иван")});
        Thello splash;
        // QProgressBar ignores a value above its maximum, so with a lower limit the last steps
        // would give no signal.
        splash.ProgressBar1->setMaximum(130);
        // The spy has to listen before the windows are made, as the steps come from inside
        // createWindows().
        QSignalSpy steps(splash.ProgressBar1, &QProgressBar::valueChanged);
        windows_ = createWindows(splash);

        QList<int> expectedSteps;
        // 26 values, from 5 to 130. The signal comes only when the value changes, so a step that
        // is skipped, repeated or of another size makes the lists differ.
        for (int value = 5; value <= 130; value += 5) expectedSteps << value;
        QList<int> seenSteps;
        for (const QList<QVariant>& step : steps) seenSteps << step.at(0).toInt();
        QCOMPARE(seenSteps, expectedSteps);

        // The main window is held apart from the others, so it is put in front by hand. With it
        // the list has 26 names, as many as the bar has steps.
        QStringList order{shortClassName(windows_.main.get())};
        for (const auto& window : windows_.others) order << shortClassName(window.get());
        QCOMPARE(order, (QStringList{"TForm1",   "Thuds",    "TAboutBox1", "TShens2", "Tbre2",
                                     "TAketon2", "TArmed2",  "TGarnash2",  "TLeg2",   "TSteg2",
                                     "TSurco2",  "TMantia2", "THud2",      "TKotta2", "Tshose2",
                                     "Tvar2",    "Tchepes",  "TAboutBox",  "Tcoat",   "Tbre4",
                                     "Tsteg3",   "Trubah",   "TStegVorot", "Tcap",    "Tshtani",
                                     "Tkamiz"}));
        // Only the main window is on the screen once start-up is done.
        for (const auto& window : windows_.others) QVERIFY(!window->isVisible());
    }

    // A hidden sheet is there from start-up with its frame and handlers; what
    // it shows is made when it is first shown, or when a handler needs it.
    void sheetsMakeTheirContentsAtFirstNeed() {
        start({shirtPerson("Иван")});
        QList<PatternSheet*> sheets;
        for (const auto& window : windows_.others) {
            // The cast leaves out the windows that are not sheets: of the 25 others, TAboutBox1
            // and TAboutBox drop out and 23 remain.
            if (auto* sheet = qobject_cast<PatternSheet*>(window.get())) sheets << sheet;
        }
        QCOMPARE(sheets.size(), 23);
        for (PatternSheet* sheet : sheets) {
            const SheetDescription& description = sheet->description();
            const QString name = sheet->objectName();
            QCOMPARE(name, toQString(description.formObject));
            QCOMPARE(sheet->windowTitle(), toQString(description.caption));
            QCOMPARE(sheet->size(), description.clientSize);
            // The handler is looked up by its signature in the meta-object, so it has to be a slot
            // or invokable. It is there before any button exists that could call it.
            QVERIFY2(sheet->metaObject()->indexOfMethod("Button1Click()") >= 0, qPrintable(name));
            QVERIFY2(sheet->findChildren<QWidget*>().isEmpty(), qPrintable(name));
        }
        // Shown from the menu: every label, note and button is there, inside the window.
        main().findChild<QAction*>(QStringLiteral("N35"))->trigger();
        auto* shown = qobject_cast<PatternSheet*>(formObject(QStringLiteral("kamiz")));
        // The checks of visibility below have a meaning only once the window is really on the
        // screen.
        QVERIFY(shown && QTest::qWaitForWindowExposed(shown));
        for (const DimensionLabelDescription& label : shown->description().labels) {
            QLabel* widget = shown->findChild<QLabel*>(toQString(label.name));
            QVERIFY2(widget && widget->isVisible(), label.name.data());
            QVERIFY(shown->rect().contains(widget->geometry()));
        }
        for (const NoteDescription& note : shown->description().notes)
            QVERIFY2(shown->findChild<QLabel*>(toQString(note.name))->isVisible(),
                     note.name.data());
        QVERIFY(shown->frontButton()->isVisible());
        // A hidden sheet's show handler fills its labels without the sheet being shown.
        auto* hidden = qobject_cast<PatternSheet*>(formObject(QStringLiteral("Shens2")));
        QVERIFY(hidden && !hidden->isVisible());
        // The handler is called by name while the window stays hidden. invokeMethod() gives false
        // when there is no such method, so a renamed handler fails here.
        QVERIFY(QMetaObject::invokeMethod(hidden, "Button2Click"));
        QVERIFY(!hidden->isVisible());
        QVERIFY(!hidden->label(hidden->description().labels.back().name)->text().isEmpty());
        // Besides filling the labels, the handler changes which button is in front: it must now be
        // the reset button.
        QCOMPARE(hidden->frontButton(), hidden->button(hidden->description().reset->name));
    }

    // The menu finds each window by its form object name: the ones of this
    // run, and none once they are gone, also when another run made them before.
    void windowsAreFoundByName() {
        // The second pass shows that names from the first do not linger: a lookup that still held
        // the old windows would give pointers to destroyed objects.
        for (int run = 0; run < 2; ++run) {
            start({person("Иван")});
            QCOMPARE(formObject(QStringLiteral("Form1")), windows_.main.get());
            for (const auto& window : windows_.others)
                QCOMPARE(formObject(window->objectName()), window.get());
            QVERIFY(!formObject(QStringLiteral("NoSuchWindow")));
            // The other windows go first, while the main window is still there, and their names
            // must stop being found at once.
            windows_.others.clear();
            QVERIFY(!formObject(QStringLiteral("Shens2")));
            QVERIFY(!formObject(QStringLiteral("AboutBox1")));
            // The main window holds the table on the store, so it goes before the file is removed;
            // the next pass then starts with no store in the folder.
            windows_.main.reset();
            QVERIFY(QFile::remove(dir_->filePath(QStringLiteral("spisok.mdb"))));
        }
    }

    void startupWithoutAStoreStops() {
        Thello splash;
        try {
            windows_ = createWindows(splash);
            // Reached only when createWindows() returned without throwing.
            QFAIL("the main window was made without a store");
        } catch (const std::exception& error) {
            // The error is caught by reference to its base class, which keeps its real type; that
            // is how the text can name tavelin::StoreError. The module is the last part of the
            // path, so "/usr/bin/tavelin" gives "tavelin".
            const QString text = applicationErrorText(error, QStringLiteral("/usr/bin/tavelin"));
            QVERIFY2(text.startsWith(QStringLiteral("Exception tavelin::StoreError in module "
                                                    "tavelin at ")),
                     qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("spisok.mdb")), qPrintable(text));
            QVERIFY(text.endsWith(QLatin1Char('.')));
            // One line break and a full stop at the very end: the text is two lines, with no break
            // after the second.
            QCOMPARE(text.count(QLatin1Char('\n')), 1);
        }
        // The bar has not moved, so the missing store is noticed before the first step.
        QCOMPARE(splash.ProgressBar1->value(), 0);
    }

    // The splash keeps what lies under its bar and the empty groove; at every
    // step the window shows exactly what it would show with a plain bar.
    void splashBarLooksLikeAPlainBar() {
        Thello splash;
        QProgressBar* bar = splash.ProgressBar1;
        bar->setMaximum(130);
        // The plain bar has the same parent and place as the real one, so both lie over the same
        // background. It is declared after the splash and so destroyed before it, which takes it
        // out of its parent's children; otherwise the parent would try to delete an object on the
        // stack.
        QProgressBar plain(bar->parentWidget());
        plain.setGeometry(bar->geometry());
        // A plain bar would write its percentage over the groove, and the pictures could not be
        // equal.
        plain.setTextVisible(false);
        plain.setRange(bar->minimum(), bar->maximum());
        plain.hide();
        splash.show();
        QCoreApplication::processEvents();
        // Takes the pixels from the screen instead of rendering the widgets anew, so that
        // leftovers of earlier painting are seen too.
        const auto onScreen = [&splash] {
            return splash.screen()->grabWindow(splash.winId()).toImage();
        };
        // The empty bar, the first step, the half (65 of 130), the last step before the end, and
        // the full bar.
        for (int value : {0, 5, 65, 125, 130}) {
            plain.setValue(value);
            bar->hide();
            plain.show();
            // repaint() paints at once, without waiting for the event loop, so the picture taken
            // next is up to date.
            splash.repaint();
            const QImage expected = onScreen();
            // The picture is in device pixels: at a ratio of 2 it is twice as wide and as high as
            // the window. The check also keeps two empty pictures from passing as equal.
            QCOMPARE(expected.size(), splash.size() * splash.devicePixelRatio());
            plain.hide();
            bar->show();
            // The window is first painted with the bar's previous value, and only then is the
            // value changed and the bar alone repainted. Anything the bar fails to paint over from
            // its old state would show in the picture.
            splash.repaint();
            bar->setValue(value);
            bar->repaint();
            QVERIFY2(onScreen() == expected, qPrintable(QString::number(value)));
        }
    }

    // Steps paint over what the bar showed before: after every one of the 26
    // steps the window shows what it would show with a plain bar.
    void splashStepsShowWhatAPlainBarShows() {
        const auto onScreen = [](QWidget& window) {
            return window.screen()->grabWindow(window.winId()).toImage();
        };
        // Gets 27 pictures, for 0, 5 and so on to 130, so the picture at index i belongs to the
        // value 5 * i.
        QList<QImage> expected;
        {
            // This splash lives only in the inner block: it is gone from the screen before the
            // second one is shown and photographed.
            Thello withPlainBar;
            QProgressBar* bar = withPlainBar.ProgressBar1;
            QProgressBar plain(bar->parentWidget());
            plain.setGeometry(bar->geometry());
            plain.setTextVisible(false);
            plain.setRange(0, 130);
            bar->hide();
            withPlainBar.show();
            QVERIFY(QTest::qWaitForWindowExposed(&withPlainBar));
            for (int value = 0; value <= 130; value += 5) {
                plain.setValue(value);
                withPlainBar.repaint();
                expected << onScreen(withPlainBar);
            }
        }
        Thello splash;
        splash.ProgressBar1->setMaximum(130);
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        // One full repaint gives a known start, equal to the picture for 0. From here on nothing
        // but step() paints the window.
        splash.repaint();
        QVERIFY(onScreen(splash) == expected.first());
        for (int step = 1; step < expected.size(); ++step) {
            // Neither repaint() nor the event loop follows, so step() itself has to bring the new
            // value to the screen. After step 13, for example, the window must equal the picture
            // for 65.
            splash.step(5);
            QVERIFY2(onScreen(splash) == expected[step], qPrintable(QString::number(step)));
        }
    }

    // A step paints the bar alone, not the group box it lies over.
    void splashStepPaintsOnlyTheBar() {
        Thello splash;
        splash.ProgressBar1->setMaximum(130);
        splash.show();
        // Lets the paint events of the first showing pass before the counters are attached; they
        // would otherwise be counted as well.
        QCoreApplication::processEvents();
        auto* group = splash.findChild<QWidget*>(QStringLiteral("GroupBox1"));
        QVERIFY(group != nullptr);
        PaintCounter groupPaints(group);
        PaintCounter barPaints(splash.ProgressBar1);
        for (int step = 0; step < 26; ++step) splash.step(5);
        // Exactly one paint for each step. Updates left to the event loop would not have arrived
        // yet, and the count would be lower.
        QCOMPARE(barPaints.count, 26);
        QCOMPARE(groupPaints.count, 0);
    }

    // The about box is there from start-up with its frame; what it shows is
    // made when it is first shown, and is then all inside the box.
    void aboutBoxMakesItsContentsWhenShown() {
        TAboutBox about;
        QCOMPARE(about.windowTitle(), QStringLiteral("О программе"));
        QCOMPARE(about.size(), QSize(364, 169));
        QVERIFY(about.findChildren<QWidget*>().isEmpty());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        for (const char* name : {"Image1", "Panel1", "Label2", "Label4", "Copyright", "Label1",
                                 "Label3", "OKButton"}) {
            auto* shown = about.findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(shown && shown->isVisible(), name);
            // A control may lie inside another one, and its own position is then relative to that
            // parent. mapTo() turns its top left corner into the box's coordinates before the
            // comparison.
            QVERIFY2(about.rect().contains(QRect(shown->mapTo(&about, QPoint()), shown->size())),
                     name);
        }
        // The member pointer and the object name must lead to the same widget once the contents
        // are made.
        QCOMPARE(about.findChild<QWidget*>(QStringLiteral("Label1")), about.Label1);
        QVERIFY(about.OKButton->isDefault());
        // Shown again, the box keeps the contents it made.
        about.hide();
        about.show();
        // A second push button would mean that the contents were made again at the second showing.
        QCOMPARE(about.findChildren<QPushButton*>().size(), 1);
    }

    // The edition's Garamond text takes its size when the box is shown.
    void aboutBoxFitsTheEditionWhenShown() {
        TAboutBox about;
        about.show();
        auto* edition = about.findChild<QLabel*>(QStringLiteral("Label4"));
        QVERIFY(edition != nullptr);
        QCOMPARE(edition->pos(), QPoint(104, 43));
        // How large the text is depends on the fonts of the machine, so the size is compared with
        // the label's own hint, while the position is a fixed number.
        QCOMPARE(edition->size(), edition->sizeHint());
    }

    // The grid reads the table while it closes: it must go while the table is there.
    void boundControlsGoBeforeTheStore() {
        start({person("Иван"), person("Пётр")});
        // Cleared beforehand, so that what follows watches the main window's destruction alone.
        windows_.others.clear();
        bool tableGone = false;
        QStringList goneAfterTheTable;
        // These handlers write to local variables, which is sound because the watched objects are
        // destroyed by the reset() below, while this method is still running.
        connect(&main().ADOTable1, &QObject::destroyed, this, [&] { tableGone = true; });
        for (QWidget* control : std::initializer_list<QWidget*>{
                 main().DBGrid1, main().DBNavigator1, main().DBText1, main().measurementBoxes[0]}) {
            // The name is copied now, while the control is whole; when destroyed() is emitted only
            // its QObject part is left.
            connect(control, &QObject::destroyed, this, [&, name = control->objectName()] {
                if (tableGone) goneAfterTheTable << name;
            });
        }
        windows_.main.reset();
        // Without this check an empty list would prove nothing, as it would also be empty if the
        // table had never been destroyed.
        QVERIFY(tableGone);
        QCOMPARE(goneAfterTheTable, QStringList());
    }

    // Each item of "&Виды выкроек" shows the window of its garment: the windows
    // are written here as the menu's table gives them, not taken from the code.
    void menuItemShowsItsGarment_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QString>("windowCaption");
        // The item's object name serves as the row's name in the report too. Qt Test stores a bare
        // const char* in a row as a QString, which fits the type of the columns.
        auto row = [](const char* item, const char* caption, const char* windowClass,
                      const char* windowCaption) {
            QTest::newRow(item) << item << QString::fromUtf8(caption) << windowClass
                                << QString::fromUtf8(windowCaption);
        };
        row("N22", "&Ревет", "Tbre2", "Брэ, ревет");
        row("N23", "&Брэ", "Tbre4", "Брэ");
        row("N34", "&Порты", "Tshtani", "Порты");
        row("N25", "&Шенс", "TShens2", "Рубаха, шенс");
        row("N26", "&Рубаха", "Trubah", "Рубаха");
        row("N35", "&Камиза", "Tkamiz", "Камиза (нижняя рубаха)");
        row("N8", "&Сюрко", "TSurco2", "Сюрко");
        // Class names do not follow the captions in this row and the next: N13 opens TMantia2
        // under the title "Гарнаш", and N14 opens TGarnash2 under "Мантия". The test holds both
        // pairs to that.
        row("N13", "&Гарнаш", "TMantia2", "Гарнаш");
        row("N14", "&Мантия", "TGarnash2", "Мантия");
        row("N21", "&Плащ", "Tcoat", "Плащ");
        row("N12", "&Котта", "TKotta2", "Котта");
        row("N33", "&Шапка (таблетка)", "Tcap", "Шапка (таблетка)");
        row("N9", "&Стеганка (1)", "TSteg2", "Стеганка");
        row("new1", "&Стеганка (2)", "Tsteg3", "Стеганка - новая модель");
        row("N10", "&Акетон", "TAketon2", "Акетон");
        row("N11", "С&теганные ноги", "TLeg2", "Стеганные ноги");
        row("N17", "С&теганные набедренники", "Tshose2", "Стеганные набедренники");
        row("N15", "&Армет", "TArmed2", "Армет");
        row("N19", "&Стеганный чепец", "Tchepes", "Стеганный чепец");
        row("N29", "&Стеганный ворот", "TStegVorot", "Стеганный ворот");
        row("N16", "&Худ (1)", "THud2", "Худ (со шнуровкой)");
        row("N28", "&Худ (2)", "Thuds", "Худ (без шнуровки)");
        row("N18", "&Варежки", "Tvar2", "Варежки");
    }
    void menuItemShowsItsGarment() {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QString, windowClass);
        QFETCH(QString, windowCaption);
        // The store is empty: a sheet must open also when there is no person in the list.
        start({});
        auto* action = main().findChild<QAction*>(item);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        action->trigger();
        QStringList shown;
        // Looks through every top-level window instead of asking for the expected one, so an item
        // that shows a second window, or none, fails as well.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != &main() && window->isVisible())
                shown << shortClassName(window) + " " + window->windowTitle();
        }
        QCOMPARE(shown, QStringList{windowClass + " " + windowCaption});
    }

    void reopeningASheetKeepsItsLabels() {
        start({shirtPerson("Иван")});
        auto* chainse = qobject_cast<PatternSheet*>(formObject(QStringLiteral("Shens2")));
        QVERIFY(chainse);
        main().findChild<QAction*>("N25")->trigger();
        // The click computes the sizes from the boxes as they stand now; the later checks compare
        // with this result.
        chainse->button("Button2")->click();
        QCOMPARE(chainse->label("Label11")->text(), "105");

        // Another person, then the same menu item: the window comes forward unchanged.
        main().measurementBoxes[4]->setText("90");
        main().findChild<QAction*>("N25")->trigger();
        // Opening the sheet again neither computes from the changed box nor empties the labels.
        QCOMPARE(chainse->label("Label3")->text(), "45");
        // Button3 is the reset button that came to the front with the sizes; the second showing
        // must not bring the show button back.
        QCOMPARE(chainse->frontButton(), chainse->button("Button3"));
    }

    void sheetsReadTheBoxesAsShown() {
        start({shirtPerson("Иван")});
        // The list counts from 0 and the object names from 1, so index 4 is DBEdit5.
        QLineEdit* waist = main().measurementBoxes[4];
        QCOMPARE(waist->objectName(), "DBEdit5");
        waist->setFocus();
        // With all the text selected the typing replaces the old value instead of being added to
        // it.
        waist->selectAll();
        QTest::keyClicks(waist, "72");
        // Typed, not left and not saved: the sheet computes with it.
        QCOMPARE(main().MeasurementText('E'), "72");
        auto* shirt = qobject_cast<PatternSheet*>(formObject(QStringLiteral("rubah")));
        shirt->button("Button1")->click();
        QCOMPARE(shirt->label("Label2")->text(), "46");
        // A measurement without a value is read as empty text, not as 0.
        QCOMPARE(main().MeasurementText('C'), "");
    }

    // «Добавить» puts the new row before the current person, not at the end,
    // and the name grid takes the typing.
    void addInsertsBeforeTheCurrentPerson() {
        start({person("Иван"), person("Пётр"), person("Олег")});
        // Moves the current person from Иван to Пётр, that is from row 0 to row 1.
        main().ADOTable1.Next();
        main().Button6->click();
        QCOMPARE(main().ADOTable1.state(), TableState::Insert);
        // The new row counts although it has not been saved: three persons and one make 4.
        QCOMPARE(main().ADOTable1.RecordCount(), 4);
        // The new row takes index 1 from Пётр, who moves to 2; added at the end it would have
        // index 3.
        QCOMPARE(main().ADOTable1.currentRow(), std::optional<int>(1));
        QCOMPARE(main().DBGrid1->currentIndex().row(), 1);
        // This asks the window for its own focus widget, which is known even while the window is
        // not active, unlike QApplication::focusWidget().
        QCOMPARE(main().focusWidget(), main().DBGrid1);
        const QAbstractItemModel* names = main().DBGrid1->model();
        QStringList shown;
        for (int row = 0; row < names->rowCount(); ++row)
            shown << names->index(row, 0).data().toString();
        QCOMPARE(shown, (QStringList{"Иван", "", "Пётр", "Олег"}));
    }

    void deleteAsksByName() {
        start({person("Иван"), person("Пётр")});
        // The answer has to be in place before the click, because the dialog is opened and
        // answered while click() is running.
        dialogs_->setAnswer(QMessageBox::Cancel);
        main().Button5->click();
        std::vector<DialogWatcher::Dialog> asked = dialogs_->take();
        QCOMPARE(asked.size(), size_t(1));
        QCOMPARE(asked.front().title, "Внимание!!!");
        QCOMPARE(asked.front().text, "Действительно удалить имя - Иван");
        QCOMPARE(asked.front().icon, QMessageBox::NoIcon);
        QCOMPARE(main().ADOTable1.RecordCount(), 2);

        dialogs_->setAnswer(QMessageBox::Ok);
        main().Button5->click();
        // One dialog, not two: take() hands over what was collected and starts again from nothing.
        QCOMPARE(dialogs_->take().size(), size_t(1));
        QCOMPARE(main().ADOTable1.RecordCount(), 1);
        // After the deletion the next person becomes the current one, and the name field reads
        // from that row.
        QCOMPARE(main().ADOTable1Name->AsString(), "Пётр");
    }

    void deleteOnAnEmptyListReportsTheStore() {
        start({});
        main().Button5->click();
        std::vector<DialogWatcher::Dialog> shown = dialogs_->take();
        QCOMPARE(shown.size(), size_t(2));
        // The question is asked even without a person, with nothing after the dash. The deletion
        // then fails in the table, and its message comes as a second, critical box.
        QCOMPARE(shown[0].text, "Действительно удалить имя - ");
        QCOMPARE(shown[1].text, "Cannot perform this operation on an empty dataset.");
        QCOMPARE(shown[1].icon, QMessageBox::Critical);
    }

    void saveStoresOnlyAChange() {
        start({person("Иван", {{'E', "70"}})});
        QSignalSpy states(&main().ADOTable1, &PersonTable::stateChanged);
        main().Button4->click();
        // No change of state at all: the table did not enter editing and come back, so nothing was
        // written.
        QCOMPARE(states.count(), 0);

        QLineEdit* waist = main().measurementBoxes[4];
        waist->setFocus();
        waist->selectAll();
        QTest::keyClicks(waist, "71");
        main().Button4->click();
        QCOMPARE(main().ADOTable1.state(), TableState::Browse);
        // Reads the file through a separate object, so the value is checked in the store itself
        // and not in the table's memory.
        RawDatabase stored(dir_->filePath(QStringLiteral("spisok.mdb")));
        QCOMPARE(stored.value("SELECT E FROM Spisok"), "71");
    }

    void hintsFollowTheControls_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("measurement caption") << "Label20"
                                             << "Расстояние от середины колена до талии спереди";
        QTest::newRow("heading") << "Label1"
                                 << "Введите размеры";
        QTest::newRow("button") << "Button4"
                                << "Сохранить";
        QTest::newRow("notice button") << "BitBtn1"
                                       << "Прочтите !!!";
        QTest::newRow("grid") << "DBGrid1"
                              << "Введите Ваше имя";
        // A control without a hint of its own gives empty text.
        QTest::newRow("picture") << "Image1"
                                 << "";
    }
    void hintsFollowTheControls() {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        start({person("Иван")});
        QWidget* widget = main().findChild<QWidget*>(control);
        QVERIFY(widget);
        // The hint is asked for directly, so the test does not depend on where the mouse pointer
        // is.
        QCOMPARE(ApplicationHint::hintAt(widget), hint);
    }

    void navigatorPriorButtonHintsForward() {
        start({person("Иван"), person("Пётр")});
        QToolButton* prior = main().DBNavigator1->button(DBNavigator::Button::Prior);
        // The word on the Prior button is the one for "forward"; the tooltip and the hint are both
        // held to it.
        QCOMPARE(prior->toolTip(), "Вперед");
        QCOMPARE(ApplicationHint::hintAt(prior), "Вперед");
    }

    void captionsShowNoTooltip() {
        start({});
        // Label20 does have a hint, as the rows of hintsFollowTheControls show; for a caption it
        // must not appear as a tooltip too.
        QCOMPARE(main().findChild<QLabel*>("Label20")->toolTip(), "");
        QCOMPARE(main().Button1->toolTip(), "Выход");
    }

    void statusBarShowsTheCurrentHint() {
        start({});
        QWidget* save = main().Button4;
        // The pointer is placed in screen coordinates over the middle of the button, and update()
        // is called by hand instead of waiting for the hint to be refreshed.
        QCursor::setPos(save->mapToGlobal(save->rect().center()));
        ApplicationHint::instance().update();
        QCOMPARE(main().StatusBar1->panelText(1), "Сохранить");
        QCOMPARE(main().StatusBar1->panelText(0), "Vestrum v.1.1");
    }

    void noticeButtonShowsTheNoticeOnce() {
        start({});
        main().BitBtn1->click();
        main().BitBtn1->click();
        // Taken after both clicks; a second notice made by the second click would be counted here.
        const QWidgetList windows = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(windows.begin(), windows.end(),
                               [](QWidget* window) {
                                   return window->isVisible() &&
                                          window->windowTitle() == QStringLiteral("ВНИМАНИЕ");
                               }),
                 1);
        // The main window owns it: it stays in front of it.
        const QWidget* notice = nullptr;
        for (const QWidget* window : windows) {
            if (window->objectName() == QLatin1String("Twarning2")) notice = window;
        }
        QVERIFY(notice);
        // The transient parent is what tells the window system to keep the notice above the main
        // window. It belongs to the native windows, which exist because both have been shown.
        QCOMPARE(notice->windowHandle()->transientParent(), main().windowHandle());
    }

    void exitConfirmationIgnoresEscape() {
        start({});
        auto* confirm = qobject_cast<TAboutBox1*>(formObject(QStringLiteral("AboutBox1")));
        QVERIFY(confirm);
        // The click on the main window's button returns only when the confirmation is closed, so
        // the keys must come from inside the dialog's event loop. The timer is started beforehand
        // and fires once that loop runs.
        QTimer::singleShot(0, confirm, [confirm] {
            QTest::keyClick(confirm, Qt::Key_Escape);
            QVERIFY(confirm->isVisible());
            confirm->Button1->click();
        });
        main().Button1->click();
        QVERIFY(!confirm->isVisible());
        QVERIFY(confirm->OKButton->isDefault());
    }
    // Both panels of every status bar lie inside it, the bar along the window's
    // bottom edge, and the longest hint fits its panel.
    void statusBarPanelsAreSeen() {
        start({});
        QWidgetList windows{&main()};
        for (const auto& window : windows_.others) {
            if (qobject_cast<PatternSheet*>(window.get())) windows << window.get();
        }
        // The 23 sheets and the main window.
        QCOMPARE(windows.size(), 24);
        for (QWidget* window : windows) {
            const QString name = window->objectName();
            // A sheet makes its contents when it is first shown, so the window is shown before its
            // bar is looked for.
            window->show();
            auto* bar = window->findChild<StatusBar*>(QString(), Qt::FindDirectChildrenOnly);
            // The bar may also lie deeper than directly in the window; its place is therefore
            // compared with its own parent below.
            if (!bar) bar = window->findChild<StatusBar*>();
            QVERIFY2(bar, qPrintable(name));
            QWidget* client = bar->parentWidget();
            QCOMPARE(bar->geometry(), QRect(0, client->height() - StatusBar::height,
                                            client->width(), StatusBar::height));
            const QList<QLabel*> panels = bar->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
            QCOMPARE(panels.size(), 2);
            QVERIFY2(bar->rect().contains(panels[0]->geometry()), qPrintable(name));
            QVERIFY2(bar->rect().contains(panels[1]->geometry()), qPrintable(name));
            // The gap is 2 pixels: a first panel at 0 that is 100 wide puts the second at 102.
            QCOMPARE(panels[1]->x(), panels[0]->x() + panels[0]->width() + 2);
            // The second panel takes the rest of the bar, short of the size grip's corner.
            QVERIFY2(panels[1]->geometry().right() >= bar->width() - 4, qPrintable(name));
        }
        const QString longest = QStringLiteral("Расстояние от середины колена до талии спереди");
        QLabel* hintPanel = main().StatusBar1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)[1];
        // contentsRect() leaves out the panel's frame, so the text is measured against the room it
        // really has, in the panel's own font.
        QVERIFY(hintPanel->contentsRect().width() >=
                hintPanel->fontMetrics().horizontalAdvance(longest));
    }

    // An access key that several menu bar items share only moves the highlight
    // between them; it never runs one ("В" is Alt+В, "Esc" is Escape; an open
    // menu takes the keys).
    void sharedAccessKeyOnlyMovesTheHighlight_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("highlighted");
        QTest::newRow("once") << "В"
                              << "&Виды выкроек";
        QTest::newRow("again in the open menu") << "В В"
                                                << "&Виды выкроек";
        // The first Escape closes the menu but leaves the highlight on the menu bar, so the next
        // "В" goes on to the second item with that key. One more goes past the last and comes
        // round to the first.
        QTest::newRow("after closing the menu") << "В Esc В"
                                                << "&Выход";
        QTest::newRow("past the last") << "В Esc В В"
                                       << "&Виды выкроек";
        // The second Escape leaves the menu bar as well, so the following "В" starts from the
        // first item again.
        QTest::newRow("after leaving the menu bar") << "В Esc Esc В"
                                                    << "&Виды выкроек";
    }
    void sharedAccessKeyOnlyMovesTheHighlight() {
        QFETCH(QString, keys);
        QFETCH(QString, highlighted);
        start({person("Иван")});
        main().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main()));
        auto* confirm = qobject_cast<TAboutBox1*>(formObject(QStringLiteral("AboutBox1")));
        QVERIFY(confirm);
        int confirmations = 0;
        // If a key did run "&Выход", the exit confirmation would open and wait. The timer also
        // fires in the dialog's own event loop: it counts the dialog and rejects it, so the test
        // ends with a wrong count instead of hanging.
        QTimer closer;
        connect(&closer, &QTimer::timeout, confirm, [&] {
            if (!confirm->isVisible()) return;
            ++confirmations;
            confirm->reject();
        });
        closer.start(5);
        for (const QString& key : keys.split(QLatin1Char(' '))) {
            // Keys go where the window system would send them: to an open menu first, then to the
            // widget with the focus, and to the main window when there is neither.
            QWidget* target = QApplication::activePopupWidget();
            if (!target) target = QApplication::focusWidget();
            if (!target) target = &main();
            if (key == QLatin1String("Esc")) {
                QTest::keyClick(target, Qt::Key_Escape);
            } else {
                // The key code is the Unicode value of the capital letter, while the text of the
                // event is the small one, as when Alt and the letter are pressed without Shift.
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key.at(0).unicode()),
                                    key.toLower(), Qt::AltModifier);
            }
            // Lets the menu open or close before the target of the next key is chosen.
            QCoreApplication::processEvents();
        }
        QCOMPARE(confirmations, 0);
        QAction* active = main().menuBar()->activeAction();
        QVERIFY(active);
        QCOMPARE(active->text(), highlighted);
        // An open menu keeps taking keyboard and mouse input, so it is closed before the next
        // test.
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    // The window starts on "Выход"; Tab stops are the controls of the window's
    // keyboard order and no others.
    void mainWindowKeyboardOrder() {
        start({person("Иван")});
        main().activateWindow();
        // QApplication::focusWidget() gives null while no window of the program is active.
        QVERIFY(QTest::qWaitForWindowActive(&main()));
        QCOMPARE(QApplication::focusWidget(), main().Button1);

        QStringList stops;
        QWidget* widget = main().Button1;
        // The focus chain is a ring through all the widgets of the window, also those that take no
        // focus. The walk ends when it is back at Button1, and the condition keeps the ones where
        // Tab would stop.
        do {
            if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&main()) &&
                widget->isEnabled() && widget->window() == &main()) {
                stops << widget->objectName();
            }
            widget = widget->nextInFocusChain();
        } while (widget != main().Button1);
        QStringList expected{"Button1", "Button2", "DBGrid1"};
        // With the 19 boxes the list comes to 26 stops: three before them and four after.
        for (int box = 1; box <= 19; ++box) expected << QStringLiteral("DBEdit%1").arg(box);
        expected << "Button4"
                 << "Button5"
                 << "Button6"
                 << "BitBtn1";
        QCOMPARE(stops, expected);

        // The list shows only the order in the chain; real key presses show that Tab follows it
        // and that Button2 and then the grid get the focus.
        QTest::keyClick(main().Button1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), main().Button2);
        QTest::keyClick(main().Button2, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), main().DBGrid1);
        main().Button1->setFocus();
        // Shift+Tab reaches Qt as Backtab with Shift. Going back from the first stop must lead
        // round to the last one.
        QTest::keyClick(main().Button1, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), main().BitBtn1);
    }

    // Enter and the keypad's Enter click the focused button, as Space does.
    void enterClicksTheFocusedButton_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::newRow("main window, Сохранить") << "Form1"
                                                << "Button4";
        QTest::newRow("main window, Добавить") << "Form1"
                                               << "Button6";
        QTest::newRow("chainse, Показать размеры") << "Shens2"
                                                   << "Button2";
        QTest::newRow("chainse, Закрыть") << "Shens2"
                                          << "Button1";
        QTest::newRow("mittens, Фото >>") << "var2"
                                          << "Button3";
        QTest::newRow("static braies, Закрыть") << "bre2"
                                                << "Button1";
    }
    void enterClicksTheFocusedButton() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        start({shirtPerson("Иван")});
        // The main window is taken directly, the sheets by their form object name.
        QWidget* shown = window == QLatin1String("Form1") ? &main() : formObject(window);
        QVERIFY(shown);
        // A sheet makes its buttons when it is first shown.
        shown->show();
        auto* target = shown->findChild<QPushButton*>(button);
        QVERIFY(target);
        QSignalSpy clicks(target, &QPushButton::clicked);
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            // Shown again for each key, because the first Enter on a closing button has hidden the
            // window.
            shown->show();
            shown->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(shown));
            target->setFocus();
            // Qt marks the keypad's Enter with a modifier of its own, so the event carries it as a
            // real key press would.
            QTest::keyClick(target, key,
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        }
        // Two keys give two clicks: neither is lost, and neither counts twice.
        QCOMPARE(clicks.count(), 2);
        // The photo button opens a window of its own beside the sheet; it is closed so that it
        // does not stay on the screen for the next row.
        for (QWidget* companion : QApplication::topLevelWidgets()) {
            if (companion->objectName() == QLatin1String("Tvaregkifoto")) companion->close();
        }
    }

    // A sheet opened from the menu has the focus on the button in front: show,
    // or close where the sheet has none.
    void sheetOpensWithItsFrontButtonFocused() {
        start({});
        for (const MainMenuItem& item : mainMenuItems()) {
            // A caption of "-" is a separating line in the menu and has no window.
            if (QString::fromUtf8(item.caption) == QLatin1String("-")) continue;
            main().findChild<QAction*>(QString::fromLatin1(item.name))->trigger();
            auto* sheet =
                qobject_cast<PatternSheet*>(formObject(QString::fromLatin1(item.formObject)));
            QVERIFY2(sheet, item.name);
            // The focus can be compared only once the sheet is the active window.
            QVERIFY2(QTest::qWaitForWindowActive(sheet), item.name);
            const SheetDescription& description = sheet->description();
            QPushButton* front =
                sheet->button(description.show ? description.show->name : description.close.name);
            QVERIFY2(QApplication::focusWidget() == front, item.name);
            // Closed before the next item, so that the sheets do not compete for being the active
            // window.
            sheet->close();
        }
    }

    // The farewell is wide enough for its caption, the window's icon and the
    // title bar's buttons.
    void farewellShowsItsWholeCaption() {
        start({});
        main().close();
        // By now the farewell has been closed; its title, text and size come from what the watcher
        // noted while it was open.
        std::vector<DialogWatcher::Dialog> shown = dialogs_->take();
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown[0].title, "Внимание!");
        QCOMPARE(shown[0].text, "До свидания!");
        QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        // Bold is the wider case, so the width found is enough also where title bars use the
        // regular face.
        title.setBold(true);
        // Each button and the icon are taken as a square of the title bar's height. With a height
        // of 24 this sets aside 96 pixels beside the caption.
        const int buttons = 4 * QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
        QVERIFY2(shown[0].size.width() >=
                     QFontMetrics(title).horizontalAdvance(shown[0].title) + buttons,
                 qPrintable(QString::number(shown[0].size.width())));
    }
};

int main(int argc, char** argv) {
    // Widgets need an application object, so it is made before the test object and, as the locals
    // go in reverse order, outlives it.
    QApplication app(argc, argv);
    ShellTest test;
    // The result is the number of failed tests, so the process ends with 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "ShellTest.moc"
