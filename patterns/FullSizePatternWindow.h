#pragma once

#include <QWidget>
#include <map>
#include <optional>

#include "MeasurementSet.h"
#include "PatternExport.h"
#include "PatternLayout.h"
#include "SheetDescription.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QScrollArea;

namespace tavelin {

// The pieces on paper, at a zoom given in pixels per centimetre.
class PatternView : public QWidget {
    Q_OBJECT

public:
    explicit PatternView(QWidget* parent = nullptr);

    void setPattern(const PatternLayout& layout);
    const PatternLayout& pattern() const { return layout_; }
    void setZoom(double pixelsPerCm);
    double zoom() const { return zoom_; }

signals:
    void zoomAsked(int steps);  // Ctrl+wheel: up is positive

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    PatternLayout layout_;
    double zoom_ = 4;
};

// «Выкройка в натуральную величину»: one garment's pieces at true size for
// the person whose measurements the main window shows, with the allowances,
// the parameters the drawing leaves open, and the exports to print them.
class FullSizePatternWindow : public QWidget {
    Q_OBJECT

public:
    FullSizePatternWindow(const SheetDescription& sheet, const MeasurementSet& measurements,
                          QWidget* parent = nullptr);

    // Builds the pieces again from the measurements as they are now.
    void refresh();

    PatternView* view() const { return view_; }
    QString message() const;
    QDoubleSpinBox* parameterBox(std::string_view name) const;
    QCheckBox* allowanceBox() const { return withAllowance_; }
    QDoubleSpinBox* allowanceWidthBox() const { return allowance_; }

    void zoomBy(int steps);
    void fitToWindow();

    void saveSvg(const QString& fileName) const;
    void saveTiledPdf(const QString& fileName) const;
    void saveFullSizePdf(const QString& fileName) const;
    // Tiles on the printer the user chooses, at true size.
    void print();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildParameters(QWidget* panel);
    std::optional<geometry::Allowances> allowances() const;
    QString askFileName(const QString& title, const QString& suffix, const QString& filter);
    PatternTitle title() const;

    const SheetDescription& sheet_;
    const MeasurementSet& measurements_;
    PatternView* view_;
    QScrollArea* scroll_;
    QLabel* person_;
    QLabel* message_;
    QCheckBox* withAllowance_;
    QDoubleSpinBox* allowance_;
    std::map<std::string, QDoubleSpinBox*, std::less<>> parameters_;
    bool fitted_ = false;
};

}  // namespace tavelin
