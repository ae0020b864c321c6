/*
 * Shows one field of the current row, refreshed when the row changes or that field's own column
 * does.
 */
#include "DBText.h"

namespace tavelin {

DBText::DBText(DataSource& source, const QString& fieldName, QWidget* parent)
    : QLabel(parent), field_(*source.DataSet().FieldByName(fieldName)) {
    // Stored text that looks like markup is shown literally.
    setTextFormat(Qt::PlainText);
    PersonTable& table = source.DataSet();
    connect(&table, &PersonTable::currentRowChanged, this, &DBText::showField);
    connect(&table, &PersonTable::fieldChanged, this, [this](std::size_t column) {
        if (column == field_.textColumn()) showField();
    });
    showField();
}

void DBText::showField() { setText(field_.AsString()); }

}  // namespace tavelin
