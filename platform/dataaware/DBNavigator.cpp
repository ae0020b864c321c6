/*
 * Draws a strip of buttons from a fixed table of looks and turns each click into one call on the
 * person table. Deleting asks for confirmation first. The buttons keep no state of their own:
 * whenever the table reports a new state, row or set of rows, updateButtons works out again which
 * of them are enabled.
 */
#include "DBNavigator.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QToolButton>

#include "ErrorDisplay.h"

namespace tavelin {

namespace {

// One button's appearance and the action it stands for. The order of the entries in buttonLooks is
// the order on the screen.
struct ButtonLook {
    DBNavigator::Button button;
    const char* objectName;
    const char* glyph;
    const char* hint;
    const char* accessibleName;  // what a screen reader says instead of the glyph
};

// Prior is hinted "Вперед" and next "Назад", as the window has always shown them.
constexpr std::array<ButtonLook, DBNavigator::buttonCount> buttonLooks{{
    {DBNavigator::Button::First, "First", "|◀", "Первая запись", "Первая запись"},
    {DBNavigator::Button::Prior, "Prior", "◀", "Вперед", "Предыдущая запись"},
    {DBNavigator::Button::Next, "Next", "▶", "Назад", "Следующая запись"},
    {DBNavigator::Button::Last, "Last", "▶|", "Последняя запись", "Последняя запись"},
    {DBNavigator::Button::Insert, "Insert", "+", "Добавить", "Добавить запись"},
    {DBNavigator::Button::Delete, "Delete", "−", "Удалить", "Удалить запись"},
}};

}  // namespace

bool confirmRecordDelete(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"),
                    QStringLiteral("Delete record?"), QMessageBox::Ok | QMessageBox::Cancel,
                    parent);
    box.setObjectName(QStringLiteral("DeleteRecordConfirmation"));
    // The platform's own box, English in every language.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Cancel"));
    // Closing the box with Escape counts as Cancel, so only an explicit OK returns true.
    return box.exec() == QMessageBox::Ok;
}

DBNavigator::DBNavigator(DataSource& source, QWidget* parent)
    : QWidget(parent), table_(source.DataSet()) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const ButtonLook& look : buttonLooks) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(look.objectName));
        button->setText(QString::fromUtf8(look.glyph));
        button->setToolTip(QString::fromUtf8(look.hint));
        button->setAccessibleName(QString::fromUtf8(look.accessibleName));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Clicked, not reached with Tab: the window's keyboard order leaves them out.
        button->setFocusPolicy(Qt::ClickFocus);
        // The enum value is copied into the handler because look is gone once the loop ends. The
        // guarded wrapper stands between the click and press, whose table calls can throw.
        connect(button, &QToolButton::clicked, this,
                guarded([this, which = look.button] { press(which); }));
        layout->addWidget(button);
        // Stored by enum value, not by position in the layout, so button() finds the right one
        // even if buttonLooks is reordered.
        buttons_[std::size_t(look.button)] = button;
    }
    connect(&table_, &PersonTable::stateChanged, this, &DBNavigator::updateButtons);
    connect(&table_, &PersonTable::currentRowChanged, this, &DBNavigator::updateButtons);
    // A reset empties or refills the table. Added and removed rows need no connection here, since
    // both end in currentRowChanged.
    connect(&table_, &PersonTable::rowsReset, this, &DBNavigator::updateButtons);
    updateButtons();
}

void DBNavigator::press(Button which) {
    switch (which) {
        case Button::First:
            return table_.First();
        case Button::Prior:
            return table_.Prior();
        case Button::Next:
            return table_.Next();
        case Button::Last:
            return table_.Last();
        case Button::Insert:
            return table_.Insert();
        case Button::Delete:
            // The question runs its own event loop, and the row deleted is the one current when it
            // returns.
            if (confirmRecordDelete(window())) table_.Delete();
            return;
    }
}

void DBNavigator::updateButtons() {
    const bool active = table_.isActive();
    const bool canModify = table_.CanModify();
    button(Button::First)->setEnabled(active && !table_.atBeginning());
    button(Button::Prior)->setEnabled(active && !table_.atBeginning());
    button(Button::Next)->setEnabled(active && !table_.atEnd());
    button(Button::Last)->setEnabled(active && !table_.atEnd());
    button(Button::Insert)->setEnabled(canModify);
    // Insert stays enabled in an empty table, where it creates the first row; Delete needs a row
    // to work on.
    button(Button::Delete)->setEnabled(canModify && !table_.IsEmpty());
}

}  // namespace tavelin
