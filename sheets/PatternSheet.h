#pragma once

#include <QHash>
#include <QWidget>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "SheetDescription.h"
#include "SheetFormulas.h"
#include "SheetPrint.h"

class QLabel;
class QPushButton;

namespace tavelin {

class StatusBar;

// One garment's pattern window, built from its description: the drawing, the
// dimension labels, the notes, the show/reset/close (and photo) buttons and
// the status bar, made when the window is first shown or its labels or
// buttons are first asked for. Closing only hides it, so it keeps its labels
// until the program ends.
class PatternSheet : public QWidget, private LabelTexts {
    Q_OBJECT

public:
    PatternSheet(const SheetDescription& description, const MeasurementSet& measurements,
                 QWidget* parent = nullptr);
    ~PatternSheet() override;

    const SheetDescription& description() const { return description_; }

    QLabel* label(std::string_view name) const;
    QPushButton* button(std::string_view name) const;
    // The button lying in front of the shared show/reset rectangle.
    QPushButton* frontButton() const;

    // The shared actions the click handlers run.
    void showDimensions();
    void resetDimensions();

    void setVisible(bool visible) override;

    // The page the sheet prints (Ctrl+P, its context menu): the labels as they
    // show, for the person they were filled for.
    SheetPage printedPage() const;
    // The page for the person the main window shows now, computed without
    // changing the labels; a measurement that does not convert raises LabelFailure.
    SheetPage pageForShownPerson() const;

public slots:
    // Each button's click handler; what it does follows from the button's role.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::string labelText(std::string_view label) const override;
    void setLabelText(std::string_view label, const std::string& text) override;

    void buildContents() const;
    void buildPanels();
    void buildPictures();
    void buildLabels();
    void buildNotes();
    bool liesOnDrawing(const QRect& area) const;
    void buildButtons();
    void buildPrintMenu();
    QPushButton* addButton(const ButtonDescription& button);
    void runButton(std::string_view name);
    void renderPictures();
    void placeOnFirstShow();
    void fitToText(QLabel* label);

    const SheetDescription& description_;
    const MeasurementSet& measurements_;
    SheetFormulas formulas_;
    QHash<QString, QWidget*> panels_;
    // By the names the description holds, so that the show action looks them up
    // without making a text of each name.
    std::unordered_map<std::string_view, QLabel*> labels_;
    QHash<QString, QPushButton*> buttons_;
    QList<QLabel*> pictures_;
    StatusBar* statusBar_ = nullptr;
    bool built_ = false;
    bool placed_ = false;
    qreal renderedRatio_ = 0;
    QString filledFor_;
};

}  // namespace tavelin
