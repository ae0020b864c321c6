#pragma once

#include <QWidget>
#include <array>

#include "PersonTable.h"

class QToolButton;

namespace tavelin {

// The platform's confirmation before a row is deleted by a data-aware control.
bool confirmRecordDelete(QWidget* parent);

// A row of buttons moving through the table, inserting and deleting rows, each
// enabled by the table's position and state.
class DBNavigator : public QWidget {
    Q_OBJECT

public:
    enum class Button { First, Prior, Next, Last, Insert, Delete };
    static constexpr int buttonCount = 6;

    DBNavigator(DataSource& source, QWidget* parent = nullptr);

    QToolButton* button(Button which) const { return buttons_[std::size_t(which)]; }

private:
    void press(Button which);
    void updateButtons();

    PersonTable& table_;
    std::array<QToolButton*, buttonCount> buttons_{};
};

}  // namespace tavelin
