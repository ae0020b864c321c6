/*
 * Holds the person list in memory with a cursor and one edit buffer, and writes single rows back
 * to the store. A row's changes live in buffer_ and changed_ until Post sends them; Cancel reloads
 * the buffer from rows_. Moves, Insert and Append first run settle, which posts or drops the
 * pending edit, so a refusal thrown by the store stops them with the buffer intact. Controls
 * follow through signals, and updateRecordRequested is their cue to hand over typed text before
 * changed_ is judged.
 */
#include "PersonTable.h"

#include <algorithm>

namespace tavelin {

namespace {

// A null column gives a null QString, which displays like empty text; IsNull tells the two apart.
QString fromStored(const FieldText& text) {
    return text ? QString::fromStdString(*text) : QString();
}

}  // namespace

void StoreConnection::open(const QString& fileName) {
    store_ = PersonStore::open(fileName.toStdString());
}

PersonStore& StoreConnection::store() {
    if (!store_) throw StoreError("The person list is not connected");
    return *store_;
}

PersonField::PersonField(PersonTable& table, QString fieldName,
                         std::optional<std::size_t> textColumn)
    : table_(table), fieldName_(std::move(fieldName)), textColumn_(textColumn) {}

QString PersonField::DisplayLabel() const {
    return textColumn_ == kNameColumn ? QStringLiteral("Имя") : fieldName_;
}

int PersonField::Size() const { return textColumn_ ? int(kTextFieldSize) : 0; }

int PersonField::maxLength(const QString& shown) const {
    // Text already longer than Size() gets its own length as the limit, so showing it does not cut
    // it.
    return std::max(Size(), int(shown.size()));
}

bool PersonField::isReadOnly() const { return !textColumn_ || *textColumn_ == kReservedColumn; }

QString PersonField::AsString() const {
    if (!textColumn_) {
        const auto id = table_.currentId();
        return id ? QString::number(*id) : QString();
    }
    return fromStored(table_.currentText(*textColumn_));
}

bool PersonField::IsNull() const {
    return textColumn_ ? !table_.currentText(*textColumn_).has_value()
                       : !table_.currentId().has_value();
}

void PersonField::setAsString(const QString& text) {
    if (isReadOnly())
        throw StoreError("Field '" + fieldName_.toStdString() + "' cannot be modified");
    table_.setCurrentText(*textColumn_, text);
}

PersonTable::PersonTable(StoreConnection& connection, QObject* parent)
    : QObject(parent), connection_(connection) {
    auto declare = [this](std::string_view name, std::optional<std::size_t> column) {
        fields_.push_back(std::make_unique<PersonField>(
            *this, QString::fromUtf8(name.data(), qsizetype(name.size())), column));
    };
    declare(textColumnName(kNameColumn), kNameColumn);
    // The id has no text column, which is what makes its field read-only and sends AsString to
    // currentId.
    declare(kIdColumn, std::nullopt);
    for (std::size_t column = kNameColumn + 1; column < kTextColumnCount; ++column) {
        declare(textColumnName(column), column);
    }
}

PersonTable::~PersonTable() = default;

void PersonTable::open() {
    if (isActive()) return;
    // Read before anything is announced or changed: if the store throws, the table simply stays
    // closed.
    std::vector<PersonRecord> rows = connection_.store().readAll();
    emit rowsAboutToBeReset();
    rows_ = std::move(rows);
    changed_.reset();
    current_.reset();
    state_ = TableState::Browse;
    buffer_ = {};
    if (!rows_.empty()) {
        current_ = 0;
        buffer_ = rows_.front();
    }
    emit rowsReset();
    emit stateChanged(state_);
    emit currentRowChanged();
}

void PersonTable::close() {
    if (!isActive()) return;
    emit rowsAboutToBeReset();
    rows_.clear();
    current_.reset();
    buffer_ = {};
    changed_.reset();
    state_ = TableState::Inactive;
    emit rowsReset();
    emit stateChanged(state_);
    emit currentRowChanged();
}

bool PersonTable::CanModify() const {
    return isActive() && connection_.isConnected() && !connection_.store().isReadOnly();
}

void PersonTable::requireActive() const {
    if (!isActive()) throw StoreError("Cannot perform this operation on a closed dataset");
}

void PersonTable::setState(TableState state) {
    if (state_ == state) return;
    state_ = state;
    emit stateChanged(state_);
}

void PersonTable::makeCurrent(std::optional<int> row) {
    current_ = row;
    // Edits touch only this copy, so making the same row current again, as Cancel does, restores
    // its stored values.
    buffer_ = row ? rows_[std::size_t(*row)] : PersonRecord{};
    changed_.reset();
    emit currentRowChanged();
}

// Before another row becomes current: store the row's change, or drop its edit state.
void PersonTable::settle() {
    if (state_ != TableState::Edit && state_ != TableState::Insert) return;
    emit updateRecordRequested();
    // Tested only after the controls have handed over their text, since that is what sets the
    // bits.
    if (changed_.any()) {
        Post();
    } else {
        Cancel();
    }
}

void PersonTable::First() {
    requireActive();
    settle();
    if (!rows_.empty() && current_ != 0) makeCurrent(0);
}

void PersonTable::Last() {
    requireActive();
    settle();
    if (!rows_.empty() && current_ != RecordCount() - 1) makeCurrent(RecordCount() - 1);
}

// Relative moves count from the row on the screen: when an untouched new row
// vanishes, the row below it takes its place.
void PersonTable::Next() {
    requireActive();
    if (!current_) return;
    const int from = *current_;
    const std::size_t before = rows_.size();
    settle();
    // With an untouched new row at 2, settle removes it and the row below becomes 2, so the target
    // is 2 and no further move follows. From an ordinary row 2 the target is 3.
    const int target = rows_.size() < before ? from : from + 1;
    if (target < RecordCount() && current_ != target) makeCurrent(target);
}

void PersonTable::Prior() {
    requireActive();
    if (!current_) return;
    const int from = *current_;
    settle();
    // Removing the row at from leaves those above it in place. If it was the last, settle has
    // already moved to from - 1.
    if (from > 0 && current_ != from - 1) makeCurrent(from - 1);
}

void PersonTable::moveTo(int row) {
    requireActive();
    if (row < 0 || row >= RecordCount() || current_ == row) return;
    const std::optional<int> from = current_;
    const std::size_t before = rows_.size();
    settle();
    // A dropped new row above the target shifts it up: asked for 5 with the new row at 2, the
    // wanted row is now 4.
    if (rows_.size() < before && from && *from < row) --row;
    if (current_ != row) makeCurrent(row);
}

void PersonTable::addRow(int row) {
    emit rowAboutToBeInserted(row);
    rows_.insert(rows_.begin() + row, PersonRecord{});
    emit rowInserted(row);
    // The state changes before the row becomes current, so listeners to currentRowChanged already
    // see an insert.
    setState(TableState::Insert);
    makeCurrent(row);
}

void PersonTable::Insert() {
    requireActive();
    settle();
    // The new row takes the current row's index and pushes that row down; an empty table starts at
    // 0.
    addRow(current_.value_or(0));
}

void PersonTable::Append() {
    requireActive();
    settle();
    addRow(RecordCount());
}

void PersonTable::edit() {
    requireActive();
    if (state_ != TableState::Browse) return;
    // Typing into an empty table starts a new person rather than going nowhere.
    if (!current_) {
        Insert();
        return;
    }
    setState(TableState::Edit);
}

bool PersonTable::Modified() const {
    return (state_ == TableState::Edit || state_ == TableState::Insert) && changed_.any();
}

void PersonTable::Post() {
    requireActive();
    if (state_ != TableState::Edit && state_ != TableState::Insert) return;
    emit updateRecordRequested();
    PersonStore& store = connection_.store();
    // Edit and Insert both imply a current row: edit() turns to Insert when there is none, and
    // addRow makes its row current.
    const std::size_t row = std::size_t(*current_);
    // The store refuses by throwing; until it succeeds the row keeps its state and
    // everything typed.
    if (state_ == TableState::Insert) {
        buffer_.id = store.insert(buffer_, changed_);
    } else {
        store.update(rows_[row], buffer_, changed_);
    }
    rows_[row] = buffer_;
    changed_.reset();
    setState(TableState::Browse);
    // The position is the same, but the buffer may now hold a new id, so the controls must read it
    // again.
    emit currentRowChanged();
}

void PersonTable::Cancel() {
    requireActive();
    if (state_ == TableState::Insert) {
        removeCurrentRow();
    } else if (state_ == TableState::Edit) {
        setState(TableState::Browse);
        makeCurrent(current_);
    }
}

// The row that followed becomes current, or the new last row, or none.
void PersonTable::removeCurrentRow() {
    const int row = *current_;
    emit rowAboutToBeRemoved(row);
    rows_.erase(rows_.begin() + row);
    // Cleared before rowRemoved, or rowText would give the removed row's buffer for the row that
    // moved into its place.
    current_.reset();
    emit rowRemoved(row);
    setState(TableState::Browse);
    // Of five rows, removing row 1 leaves 1 current, and removing row 4 makes 3 current.
    makeCurrent(rows_.empty() ? std::nullopt
                              : std::optional<int>(std::min(row, RecordCount() - 1)));
}

void PersonTable::Delete() {
    requireActive();
    // A new row is not in the store yet, so dropping it from the list is enough.
    if (state_ == TableState::Insert) {
        removeCurrentRow();
        return;
    }
    if (!current_) throw StoreError("Cannot perform this operation on an empty dataset");
    // The store goes first: if it throws, the row stays in the list.
    connection_.store().remove(rows_[std::size_t(*current_)]);
    removeCurrentRow();
}

PersonField* PersonTable::FieldByName(const QString& name) const {
    for (const auto& field : fields_) {
        if (field->FieldName().compare(name, Qt::CaseInsensitive) == 0) return field.get();
    }
    // An unknown name throws instead of returning null, so the controls dereference the result
    // directly.
    throw StoreError(std::string(kPersonTableComponent) + ": Field '" + name.toStdString() +
                     "' not found");
}

QString PersonTable::rowText(int row, std::size_t column) const {
    // The current row is read from the buffer, so a grid shows changes not yet stored.
    if (row == current_) return fromStored(buffer_.texts[column]);
    return fromStored(rows_.at(std::size_t(row)).texts[column]);
}

FieldText PersonTable::currentText(std::size_t column) const {
    return current_ ? buffer_.texts[column] : std::nullopt;
}

std::optional<std::int64_t> PersonTable::currentId() const {
    return current_ ? buffer_.id : std::nullopt;
}

void PersonTable::setCurrentText(std::size_t column, const QString& text) {
    // This must precede the buffer access, because in an empty table it adds a row and resets the
    // buffer.
    edit();
    std::string value = text.toStdString();
    // Equal text sets no bit, so settle will cancel the edit rather than post it. Null differs
    // from an empty string, so entering "" over null is a change.
    if (buffer_.texts[column] == value) return;
    buffer_.texts[column] = std::move(value);
    changed_.set(column);
    emit fieldChanged(column);
}

}  // namespace tavelin
