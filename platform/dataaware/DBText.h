#pragma once

#include <QLabel>

#include "PersonTable.h"

namespace tavelin {

// A line showing one field of the current row; empty when there is none.
class DBText : public QLabel {
    Q_OBJECT

public:
    DBText(DataSource& source, const QString& fieldName, QWidget* parent = nullptr);

private:
    void showField();

    PersonField& field_;
};

}  // namespace tavelin
