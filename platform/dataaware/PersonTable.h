#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "PersonStore.h"

namespace tavelin {

// The connection to the person list file, open from start-up to the end.
class StoreConnection : public QObject {
    Q_OBJECT

public:
    explicit StoreConnection(QObject* parent = nullptr) : QObject(parent) {}

    // Opens an existing file; a missing or unusable one raises a StoreError.
    void open(const QString& fileName);
    void close() { store_.reset(); }
    bool isConnected() const { return store_.has_value(); }
    PersonStore& store();

private:
    std::optional<PersonStore> store_;
};

enum class TableState { Inactive, Browse, Edit, Insert };

class PersonTable;

// One declared column of the table, read and written on the current row.
class PersonField {
public:
    PersonField(PersonTable& table, QString fieldName, std::optional<std::size_t> textColumn);

    const QString& FieldName() const { return fieldName_; }
    QString DisplayLabel() const;
    // The most characters the field holds; 0 for the ID.
    int Size() const;
    // The most characters a control that shows the stored `shown` lets stand: the size
    // limits what is typed, but a longer value another program stored is shown and
    // kept whole, and never grows.
    int maxLength(const QString& shown) const;
    // ID is assigned by the store and W belongs to other programs.
    bool isReadOnly() const;
    std::optional<std::size_t> textColumn() const { return textColumn_; }

    // The value of the current row with its unstored changes; empty without a current row.
    QString AsString() const;
    bool IsNull() const;
    // Puts the row into edit (or insert, in an empty table) and changes the value.
    void setAsString(const QString& text);

private:
    PersonTable& table_;
    QString fieldName_;
    std::optional<std::size_t> textColumn_;  // none for the ID
};

// The persons of the store, read once at open and held here; the current row goes
// through the states browse, edit and insert, and is stored implicitly before
// another row becomes current.
class PersonTable : public QObject {
    Q_OBJECT

public:
    explicit PersonTable(StoreConnection& connection, QObject* parent = nullptr);
    ~PersonTable() override;

    void open();
    void close();
    bool isActive() const { return state_ != TableState::Inactive; }
    TableState state() const { return state_; }

    // Rows held, an inserted row not yet stored included.
    int RecordCount() const { return int(rows_.size()); }
    bool IsEmpty() const { return rows_.empty(); }
    std::optional<int> currentRow() const { return current_; }
    bool atBeginning() const { return !current_ || *current_ == 0; }
    bool atEnd() const { return !current_ || *current_ == RecordCount() - 1; }
    // False when the file only lets the table be read.
    bool CanModify() const;

    void First();
    void Prior();
    void Next();
    void Last();
    void moveTo(int row);
    void Insert();
    void Append();
    void edit();
    bool Modified() const;
    void Post();
    void Cancel();
    void Delete();

    PersonField* FieldByName(const QString& name) const;
    const std::vector<std::unique_ptr<PersonField>>& Fields() const { return fields_; }

    // A text column of any row as the grid shows it: the current row with its changes.
    QString rowText(int row, std::size_t column) const;
    FieldText currentText(std::size_t column) const;
    std::optional<std::int64_t> currentId() const;
    void setCurrentText(std::size_t column, const QString& text);

signals:
    void stateChanged(TableState state);
    // Another row became current, or the current row's values were replaced.
    void currentRowChanged();
    void fieldChanged(std::size_t column);
    // Asks the controls holding typed text to hand it to their fields.
    void updateRecordRequested();
    void rowAboutToBeInserted(int row);
    void rowInserted(int row);
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    void rowsAboutToBeReset();
    void rowsReset();

private:
    void requireActive() const;
    void settle();
    void setState(TableState state);
    void makeCurrent(std::optional<int> row);
    void addRow(int row);
    void removeCurrentRow();

    StoreConnection& connection_;
    std::vector<std::unique_ptr<PersonField>> fields_;
    // The rows as stored (the values updates and deletes are matched on); while a row
    // is being inserted, an empty one stands at its place.
    std::vector<PersonRecord> rows_;
    std::optional<int> current_;
    TableState state_ = TableState::Inactive;
    PersonRecord buffer_;  // the current row with its unstored changes
    ColumnSet changed_;
};

// The link between the table and the controls that show it.
class DataSource : public QObject {
    Q_OBJECT

public:
    explicit DataSource(PersonTable& table, QObject* parent = nullptr)
        : QObject(parent), table_(table) {}
    PersonTable& DataSet() const { return table_; }

private:
    PersonTable& table_;
};

}  // namespace tavelin
