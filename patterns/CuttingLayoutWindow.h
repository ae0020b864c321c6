#pragma once

#include <QFutureWatcher>
#include <QWidget>
#include <atomic>
#include <map>
#include <memory>
#include <optional>

#include "ClothDrawing.h"
#include "ClothLayout.h"
#include "MeasurementSet.h"
#include "SheetDescription.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTimer;

namespace tavelin {

// The cloth with the pieces on it, its width filling the room's height.
class ClothView : public QWidget {
    Q_OBJECT

public:
    explicit ClothView(QWidget* parent = nullptr);
    // Sized for a scroll area's `room` (its viewport with no scroll bars): a
    // layout longer than the room scrolls along its length, under a bar
    // `barHeight` high, and never across.
    void setLayout(const ClothLayout& layout, QSize room, int barHeight = 0);
    const ClothLayout& clothLayout() const { return layout_; }
    const ClothLabels& labels() const { return labels_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ClothLayout layout_;
    ClothLabels labels_;  // sized for the zoom
    double zoom_ = 1;     // pixels per cm
};

// «Раскрой на ткани»: the garment's pieces laid out on cloth of the width the
// user buys, and how much of it to buy. The layout runs on a worker thread;
// each change of a choice starts it again, and a long one can be cancelled.
// A choice laid out before for the same measurements is shown again at once.
class CuttingLayoutWindow : public QWidget {
    Q_OBJECT

public:
    CuttingLayoutWindow(const SheetDescription& sheet, const MeasurementSet& measurements,
                        QWidget* parent = nullptr);
    ~CuttingLayoutWindow() override;

    // Builds the pieces again from the measurements as they are now and lays them out.
    void refresh();
    ClothChoice choice() const;

    QComboBox* widthBox() const { return width_; }
    QCheckBox* napBox() const { return nap_; }
    QCheckBox* foldedBox() const { return folded_; }
    QCheckBox* thoroughBox() const { return thorough_; }
    QSpinBox* garmentsBox() const { return garments_; }
    QString summary() const;
    QString notes() const;
    QString legend() const;
    bool isLayingOut() const;
    ClothView* view() const { return view_; }

    void saveSvg(const QString& fileName) const;
    void savePdf(const QString& fileName) const;

signals:
    void laidOut();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOutAgain();
    void weighAgainstOpenCloth();
    void start(const ClothChoice& wanted);
    void finished();
    void present(const ClothLayout& layout);
    void showLayout(const ClothLayout& layout);
    void enableExports();
    void cancel();
    QString title() const;

    const SheetDescription& sheet_;
    const MeasurementSet& measurements_;
    std::optional<PieceInputs> inputs_;  // none when the pieces cannot be drawn
    QString failure_;
    QComboBox* width_;
    QDoubleSpinBox* seam_;
    QCheckBox* nap_;
    QCheckBox* folded_;
    QCheckBox* thorough_;
    QSpinBox* garments_;
    QLabel* summary_;
    QLabel* notes_;
    QLabel* legend_;  // the names of the pieces that carry only a mark
    QProgressBar* progress_;
    QPushButton* cancel_;
    QPushButton* svg_;
    QPushButton* pdf_;
    QTimer* slow_;
    QScrollArea* scroll_;
    ClothView* view_;
    QFutureWatcher<ClothLayout> watcher_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
    bool restart_ = false;
    // What the worker lays out, until the window has taken its layout.
    std::optional<ClothChoice> running_;
    std::map<ClothChoice, ClothLayout> finished_;  // whole layouts for the measurements as they are
};

}  // namespace tavelin
