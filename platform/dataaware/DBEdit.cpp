/*
 * Ties a line edit to one field of the table's current row. Table signals refill the box, while
 * the user's typing puts the row into edit and sets typed_. The typed text stays in the box until
 * handOver passes it on, when focus leaves or the table asks for it.
 */
#include "DBEdit.h"

#include <QKeyEvent>

#include "ErrorDisplay.h"

namespace tavelin {

DBEdit::DBEdit(DataSource& source, const QString& fieldName, QWidget* parent)
    : QLineEdit(parent), table_(source.DataSet()), field_(*table_.FieldByName(fieldName)) {
    setReadOnly(field_.isReadOnly());
    connect(&table_, &PersonTable::currentRowChanged, this, &DBEdit::showField);
    connect(&table_, &PersonTable::fieldChanged, this, [this](std::size_t column) {
        if (column == field_.textColumn()) showField();
    });
    connect(&table_, &PersonTable::updateRecordRequested, this, &DBEdit::handOver);
    connect(this, &QLineEdit::textEdited, this, guarded([this] { startEditing(); }));
    showField();
}

void DBEdit::showField() {
    const QString value = field_.AsString();
    // The limit is set before the text because QLineEdit cuts text to its maximum length. A value
    // longer than the field's size raises the limit to its own length.
    setMaxLength(field_.maxLength(value));
    setText(value);
    typed_ = false;
}

void DBEdit::startEditing() {
    if (typed_) return;
    // Starting an edit in an empty table adds a row and empties the boxes: keep what was typed.
    const QString typed = text();
    const int cursor = cursorPosition();
    table_.edit();
    if (text() != typed) {
        setText(typed);
        setCursorPosition(cursor);
    }
    typed_ = true;
}

void DBEdit::handOver() {
    if (!typed_) return;
    typed_ = false;
    field_.setAsString(text());
}

void DBEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && typed_) {
        showField();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DBEdit::focusOutEvent(QFocusEvent* event) {
    runHandler([this] { handOver(); });
    QLineEdit::focusOutEvent(event);
}

}  // namespace tavelin
