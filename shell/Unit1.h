#pragma once

#include <QMainWindow>
#include <array>

#include "DBEdit.h"
#include "DBGrid.h"
#include "DBNavigator.h"
#include "DBText.h"
#include "MeasurementSet.h"
#include "PersonTable.h"
#include "SheetPrint.h"

class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

namespace tavelin {

class PatternSheet;
class StatusBar;

// One item of the main menu: a window it shows, or a separator.
struct MainMenuItem {
    const char* path;        // the submenus it lies in, separated by "/"
    const char* name;        // the component, e.g. "N22"
    const char* caption;     // "-" for a separator
    const char* formObject;  // the window shown, e.g. "bre2"
};

// The main menu's window items in menu order.
const std::vector<MainMenuItem>& mainMenuItems();

// The main window: the person list and the selected person's nineteen
// measurements, bound to the store, and the menu that opens every other window.
class TForm1 : public QMainWindow, public MeasurementSet {
    Q_OBJECT

public:
    // Opens the person list in the working directory; a missing or unusable
    // store raises an error and no window is made.
    TForm1();
    ~TForm1() override;

    std::string MeasurementText(char letter) const override;
    std::string PersonName() const override;

    StoreConnection ADOConnection1;
    PersonTable ADOTable1;
    DataSource DataSource1;
    PersonField* ADOTable1Name;

    QWidget* clientArea;
    DBText* DBText1;
    DBGrid* DBGrid1;
    DBNavigator* DBNavigator1;
    std::array<DBEdit*, measurementRows.size()> measurementBoxes;
    QPushButton* Button1;  // "Выход"
    QPushButton* Button2;  // "О программе"
    QPushButton* Button4;  // "Сохранить"
    QPushButton* Button5;  // "Удалить"
    QPushButton* Button6;  // "Добавить"
    QPushButton* BitBtn1;  // "Внимание !"
    StatusBar* StatusBar1;

    void FormShow();
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void BitBtn1Click();
    void N2Click();
    void N3Click();
    void DisplayHint();
    // Shows a window modelessly and brings it to the front; a pattern sheet
    // becomes the chosen garment.
    void showWindow(const char* formObject);

    // The garment the «Выкройка» menu acts on with the person shown here.
    const SheetDescription& chosenSheet() const { return *chosenSheet_; }
    void chooseSheet(const SheetDescription& sheet);
    void printChosenSheet();
    void saveChosenSheetPdf();
    void openChosenFullSize();
    void openChosenLayout();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPicturePanel();
    void buildMeasurementRows();
    void buildPersonList();
    void buildButtons();
    void buildMenu();
    void buildPatternMenu(QMenuBar* bar);
    SheetPage chosenPage() const;
    PatternSheet* chosenSheetWindow() const;
    void setTabOrder();
    QPushButton* addButton(QWidget* parent, const char* name, const QString& caption, QRect area,
                           const QFont& font, void (TForm1::*handler)());

    bool shown_ = false;
    const SheetDescription* chosenSheet_ = nullptr;
    QMenu* chooser_ = nullptr;
    QList<QAction*> pieceActions_;  // enabled for a garment that has pieces
};

}  // namespace tavelin
