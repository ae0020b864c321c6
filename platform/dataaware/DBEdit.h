#pragma once

#include <QLineEdit>

#include "PersonTable.h"

namespace tavelin {

// A box showing one field of the current row. Typing puts the row into edit; the
// typed text goes to the field when the box is left or before the row is stored,
// and Escape brings the field's value back. What the box shows, typed text
// included, is its text().
class DBEdit : public QLineEdit {
    Q_OBJECT

public:
    DBEdit(DataSource& source, const QString& fieldName, QWidget* parent = nullptr);

    PersonField& Field() const { return field_; }
    // Hands typed text to the field; nothing when nothing was typed.
    void handOver();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showField();
    void startEditing();

    PersonTable& table_;
    PersonField& field_;
    bool typed_ = false;
};

}  // namespace tavelin
