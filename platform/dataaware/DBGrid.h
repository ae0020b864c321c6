#pragma once

#include <QPointer>
#include <QTableView>

#include "PersonTable.h"

class QLineEdit;

namespace tavelin {

// The grid of one field over all rows, with an indicator column marking the current
// row and its state. It edits in place like a classic data grid: typing starts the
// edit, Tab and the arrows move between rows (appending after the last), Insert
// inserts, Ctrl+Delete deletes after confirmation, Escape restores the cell and then
// the row, and an untouched new row vanishes when the grid loses the focus.
class DBGrid : public QTableView {
    Q_OBJECT

public:
    static constexpr int columnWidth = 110;

    DBGrid(DataSource& source, const QString& fieldName, QWidget* parent = nullptr);
    ~DBGrid() override;
    using QTableView::edit;

    // The in-place editor while a cell is being edited.
    QLineEdit* cellEditor() const { return editor_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;

private:
    friend class CellDelegate;

    void showCurrentRow();
    void moveDown();
    void handOver();
    void escapeInEditor(bool typed);
    void focusLeft(QWidget* now);

    PersonTable& table_;
    PersonField& field_;
    QPointer<QLineEdit> editor_;
    QMetaObject::Connection focusWatch_;
    bool followingTable_ = false;  // the grid's cursor is being set from the table
};

}  // namespace tavelin
