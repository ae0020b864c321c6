#include "DBGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <utility>

#include "DBNavigator.h"
#include "ErrorDisplay.h"

namespace tavelin {

namespace {

// The indicator's mark on the current row, and what a screen reader says for it.
struct RowMarker {
    const char* shown;
    const char* spoken;
};

RowMarker markerOf(TableState state) {
    switch (state) {
        case TableState::Edit:
            return {"I", "Текущая запись, изменяется"};
        case TableState::Insert:
            return {"*", "Новая запись"};
        default:
            return {"▶", "Текущая запись"};
    }
}

// The rows of the table as one column; the vertical header is the indicator column.
class FieldColumnModel : public QAbstractTableModel {
public:
    FieldColumnModel(PersonTable& table, PersonField& field, QObject* parent)
        : QAbstractTableModel(parent),
          table_(table),
          field_(field),
          column_(*field.textColumn()),
          marked_(table.currentRow()) {
        connect(&table, &PersonTable::rowAboutToBeInserted, this,
                [this](int row) { beginInsertRows({}, row, row); });
        connect(&table, &PersonTable::rowInserted, this, [this] { endInsertRows(); });
        connect(&table, &PersonTable::rowAboutToBeRemoved, this,
                [this](int row) { beginRemoveRows({}, row, row); });
        connect(&table, &PersonTable::rowRemoved, this, [this] { endRemoveRows(); });
        connect(&table, &PersonTable::rowsAboutToBeReset, this, [this] { beginResetModel(); });
        connect(&table, &PersonTable::rowsReset, this, [this] { endResetModel(); });
        connect(&table, &PersonTable::fieldChanged, this, [this](std::size_t column) {
            if (column == column_) rowChanged(table_.currentRow());
        });
        connect(&table, &PersonTable::currentRowChanged, this, [this] {
            rowChanged(marked_);
            marked_ = table_.currentRow();
            rowChanged(marked_);
        });
        // Only the mark changes: a cell being edited keeps what is typed into it.
        connect(&table, &PersonTable::stateChanged, this, [this] { markChanged(marked_); });
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : table_.RecordCount();
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 1; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
        return table_.rowText(index.row(), column_);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role != Qt::EditRole || index.row() != table_.currentRow()) return false;
        bool handed = false;
        runHandler([&] {
            field_.setAsString(value.toString());
            handed = true;
        });
        return handed;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal) {
            if (role == Qt::DisplayRole) return field_.DisplayLabel();
            if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
            return {};
        }
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        if (section != table_.currentRow()) return {};
        const RowMarker marker = markerOf(table_.state());
        if (role == Qt::DisplayRole) return QString::fromUtf8(marker.shown);
        if (role == Qt::AccessibleTextRole) return QString::fromUtf8(marker.spoken);
        return {};
    }

private:
    void rowChanged(std::optional<int> row) {
        if (!row || *row >= rowCount({})) return;
        emit dataChanged(index(*row, 0), index(*row, 0));
        emit headerDataChanged(Qt::Vertical, *row, *row);
    }
    void markChanged(std::optional<int> row) {
        if (row && *row < rowCount({})) emit headerDataChanged(Qt::Vertical, *row, *row);
    }

    PersonTable& table_;
    PersonField& field_;
    std::size_t column_;
    // The row the indicator stands on; an open table already has a current row.
    std::optional<int> marked_;
};

// The indicator column: a fixed width and rows of one fixed height, which its marks
// never change. They are not measured: Qt would measure the marks of the first and
// last hundred rows, in bold, whenever the indicator moves.
class IndicatorHeader : public QHeaderView {
public:
    static constexpr int width = 12;

    explicit IndicatorHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {
        setFixedWidth(width);
        setSectionResizeMode(QHeaderView::Fixed);
        setHighlightSections(false);
        setSectionsClickable(false);
    }

protected:
    QSize sectionSizeFromContents(int) const override { return {width, defaultSectionSize()}; }
};

}  // namespace

// The in-place editor: a line as long as the field, whose Escape and Tab follow the grid.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(DBGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        auto* editor =
            qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
        connect(editor, &QLineEdit::textEdited, &grid_, guarded([this] { grid_.table_.edit(); }));
        grid_.editor_ = editor;
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // A new limit sets the text again, which would forget that it was typed.
        auto* line = qobject_cast<QLineEdit*>(editor);
        const int limit = grid_.field_.maxLength(index.data(Qt::EditRole).toString());
        if (line->maxLength() != limit) line->setMaxLength(limit);
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line->isModified()) return;
        line->setModified(false);
        model->setData(index, line->text(), Qt::EditRole);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QLineEdit*>(object);
        if (editor != nullptr && event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape) {
                const bool typed = editor->isModified();
                emit closeEditor(editor, NoHint);
                grid_.escapeInEditor(typed);
                return true;
            }
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                emit commitData(editor);
                emit closeEditor(editor, NoHint);
                QKeyEvent forwarded(QEvent::KeyPress, key->key(), key->modifiers());
                QCoreApplication::sendEvent(&grid_, &forwarded);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    DBGrid& grid_;
};

DBGrid::DBGrid(DataSource& source, const QString& fieldName, QWidget* parent)
    : QTableView(parent), table_(source.DataSet()), field_(*table_.FieldByName(fieldName)) {
    // Connected before the model: while rows come and go, the cursor moves Qt makes
    // are not the user's.
    for (auto about : {&PersonTable::rowAboutToBeInserted, &PersonTable::rowAboutToBeRemoved}) {
        connect(&table_, about, this, [this] { followingTable_ = true; });
    }
    for (auto done : {&PersonTable::rowInserted, &PersonTable::rowRemoved}) {
        connect(&table_, done, this, [this] { followingTable_ = false; });
    }
    // The headers are set up before the model comes, which has them measured.
    QFont titleFont = font();
    titleFont.setPixelSize(11);
    titleFont.setBold(true);
    horizontalHeader()->setFont(titleFont);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    // Fixed row heights and a fixed indicator width keep thousands of rows free of cost.
    setVerticalHeader(new IndicatorHeader(this));
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setModel(new FieldColumnModel(table_, field_, this));
    setColumnWidth(0, columnWidth);
    setItemDelegate(new CellDelegate(*this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked);
    setShowGrid(true);
    setWordWrap(false);

    connect(&table_, &PersonTable::currentRowChanged, this, &DBGrid::showCurrentRow);
    connect(&table_, &PersonTable::rowsReset, this, &DBGrid::showCurrentRow);
    connect(&table_, &PersonTable::updateRecordRequested, this, &DBGrid::handOver);
    focusWatch_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (old != nullptr && (old == this || isAncestorOf(old))) focusLeft(now);
        });
    showCurrentRow();
}

// A focused grid gives up the focus only in QWidget's destructor, when it is no grid any more.
DBGrid::~DBGrid() { disconnect(focusWatch_); }

void DBGrid::showCurrentRow() {
    const bool wasFollowing = std::exchange(followingTable_, true);
    const std::optional<int> row = table_.currentRow();
    if (row) {
        setCurrentIndex(model()->index(*row, 0));
    } else {
        selectionModel()->clear();
    }
    followingTable_ = wasFollowing;
}

void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (followingTable_ || !current.isValid() || current.row() == table_.currentRow()) return;
    followingTable_ = true;
    const int row = current.row();
    runHandler([&] {
        try {
            table_.moveTo(row);
        } catch (...) {
            followingTable_ = false;
            showCurrentRow();
            throw;
        }
        followingTable_ = false;
        showCurrentRow();
    });
}

// A click or drag highlights the table's current row, whatever it touched: a move the
// store refused leaves the highlight with the boxes and the indicator.
void DBGrid::setSelection(const QRect&, QItemSelectionModel::SelectionFlags) {
    const std::optional<int> row = table_.currentRow();
    if (row) {
        selectionModel()->select(model()->index(*row, 0), QItemSelectionModel::ClearAndSelect);
    } else {
        selectionModel()->clear();
    }
}

void DBGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (editor == editor_) editor_ = nullptr;
    QTableView::closeEditor(editor, hint);
}

void DBGrid::handOver() {
    if (editor_ != nullptr) commitData(editor_);
}

void DBGrid::escapeInEditor(bool typed) {
    // Typed text is forgotten by closing the editor; without typing, Escape goes to the row.
    if (!typed) runHandler([this] { table_.Cancel(); });
}

void DBGrid::focusLeft(QWidget* now) {
    // Only a move to another control of the same window counts: a message box or
    // another window taking the focus leaves the new row alone.
    if (now == nullptr || now == this || isAncestorOf(now) || now->window() != window()) return;
    if (table_.state() == TableState::Insert && !table_.Modified())
        runHandler([this] { table_.Cancel(); });
}

bool DBGrid::focusNextPrevChild(bool) { return false; }

void DBGrid::moveDown() {
    // An untouched new last row is not followed by another.
    if (table_.state() == TableState::Insert && !table_.Modified() && table_.atEnd()) return;
    if (table_.atEnd()) {
        table_.Append();
    } else {
        table_.Next();
    }
}

bool DBGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // Typing into an empty grid starts a new row to hold it.
    if (!index.isValid() && trigger == AnyKeyPressed && table_.IsEmpty() && table_.isActive()) {
        bool appended = false;
        runHandler([&] {
            table_.Append();
            appended = true;
        });
        if (!appended) return false;
        return QTableView::edit(model()->index(0, 0), trigger, event);
    }
    return QTableView::edit(index, trigger, event);
}

void DBGrid::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    auto handled = [&](auto&& action) {
        runHandler(action);
        event->accept();
    };
    switch (event->key()) {
        case Qt::Key_Tab:
            if (modifiers == Qt::NoModifier) return handled([this] { moveDown(); });
            break;
        case Qt::Key_Backtab:
            return handled([this] { table_.Prior(); });
        case Qt::Key_Down:
            if (modifiers == Qt::NoModifier) return handled([this] { moveDown(); });
            break;
        case Qt::Key_Up:
            if (modifiers == Qt::NoModifier) return handled([this] { table_.Prior(); });
            break;
        case Qt::Key_Insert:
            if (modifiers == Qt::NoModifier) return handled([this] { table_.Insert(); });
            break;
        case Qt::Key_Delete:
            if (modifiers == Qt::ControlModifier) {
                return handled([this] {
                    if (confirmRecordDelete(window())) table_.Delete();
                });
            }
            break;
        case Qt::Key_Escape:
            if (modifiers == Qt::NoModifier) return handled([this] { table_.Cancel(); });
            break;
        default:
            break;
    }
    QTableView::keyPressEvent(event);
}

}  // namespace tavelin
