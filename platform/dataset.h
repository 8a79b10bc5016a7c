#pragma once
// In-memory table engine: typed fields, rows kept in insertion order and shared by cursors,
// switchable key orders, locate by key fields without regard to case, typed filters and
// reading copies. ClientDataSet is one cursor; its reading copies share its rows.
#include "platform/dataset_condition.h"
#include "platform/dataset_field.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

class ClientDataSet;

// One field of a cursor's current row (or of the row being edited or inserted).
// Reading an empty field gives "", 0, false, an invalid date or no bytes. Setting a field
// needs the cursor to be editing or inserting (ProgramError otherwise); a text longer than
// its Text field is cut to the field's width; a conversion that cannot be made (a text that
// is no number for a number field) raises FormatError.
class Field {
public:
    Field(ClientDataSet& owner, int index) : owner_(&owner), index_(index) {}

    const FieldDef& Def() const;
    QString FieldName() const { return Def().name; }
    FieldType DataType() const { return Def().type; }
    int Index() const { return index_; }

    bool IsNull() const;
    QString AsString() const;   // numbers in decimal, flags "True"/"False", dates ISO 8601
    int AsInteger() const;
    qint64 AsLargeInt() const;
    bool AsBoolean() const;
    QDateTime AsDateTime() const;
    QByteArray AsBytes() const; // the bytes of a picture; the UTF-8 of a text
    QVariant AsVariant() const; // invalid QVariant when empty

    void setAsString(const QString& value);
    void setAsInteger(qint64 value);
    void setAsBoolean(bool value);
    void setAsDateTime(const QDateTime& value);
    void setAsBytes(const QByteArray& value);
    void setAsVariant(const QVariant& value); // an invalid QVariant empties the field
    void Clear();

private:
    // The stored value of the field, a null one when there is no row.
    const QVariant& value() const;

    ClientDataSet* owner_;
    int index_;
};

// A cursor over a table. The first cursor of a table is made with CreateDataSet; reading
// copies (CloneCursor) share its rows, so a row stored, changed or deleted through one cursor
// is seen by all of them at once. Each cursor has its own order, filter and current row.
//
// Rows are kept in the order they were added. With index field names set, the cursor sees
// them in that key order: texts compared without regard to case first, then exactly, ties in
// the order they were added. Locate compares texts without regard to case; when the cursor
// is ordered by key fields that begin with the located fields, it searches in logarithmic time.
//
// Moving (First, Next, Last, Locate, ...) while editing or inserting stores the row first.
// When the current row of a cursor leaves its view (deleted through any cursor, or changed
// so that the cursor's filter drops it), the cursor moves to the row that followed it; when
// there is none, to the new last row with Eof set.
class ClientDataSet {
public:
    enum class State { Browse, Edit, Insert };

    ClientDataSet();
    ~ClientDataSet();
    ClientDataSet(const ClientDataSet&) = delete;
    ClientDataSet& operator=(const ClientDataSet&) = delete;

    // The table's name, used in error messages.
    void setName(const QString& name);
    QString Name() const;

    // Defines the fields and empties the table; the unique key and copy order are dropped,
    // this cursor's index field names kept. Raises ProgramError while reading copies of the
    // table exist, or for an empty or repeated field name.
    void CreateDataSet(const FieldDefList& fields);
    const FieldDefList& FieldDefs() const;
    int FieldCount() const;
    int FieldIndex(const QString& name) const; // -1 when the table has no such field
    Field FieldByName(const QString& name);   // ProgramError for an unknown field
    Field Fields(int index);

    // Fields whose values together must not repeat (exact comparison); checked on Post.
    void setUniqueKey(const QString& fieldNames);
    // Order in which reading copies of this table see the rows; empty = the order of adding.
    void setCopyOrder(const QString& fieldNames);

    // Key order of this cursor ("Drawingnr;Partnr"); empty = the order rows were added.
    // The current row stays current.
    void setIndexFieldNames(const QString& fieldNames);
    QString IndexFieldNames() const;

    // Filter of this cursor; it takes effect while Filtered is on. Changing either moves to
    // the first row. A predicate that raises ProgramError counts as not matching the row.
    void setFilter(const Condition& condition);
    void setFilter(RowPredicate predicate);
    void setFiltered(bool on);
    bool Filtered() const;

    void First();
    void Next();
    void Prior();
    void Last();
    bool Eof() const;
    bool Bof() const;
    int RecordCount() const; // rows this cursor sees (its filter applied)
    bool IsEmpty() const;

    State state() const;
    // Starts a new row (all fields empty). Rows are always added after every existing row
    // of the insertion order; Insert and Append differ only in name.
    void Append();
    void Insert();
    // Starts changing the current row; ProgramError when there is none.
    void Edit();
    // Stores the row being inserted or edited. A required field left empty, a number outside
    // its field's range or a repeated unique key raises ProgramError; the row is then not
    // stored (an insert adds no row, an edit leaves the row as it was) and the cursor is back
    // in Browse state.
    void Post();
    void Cancel();
    // Deletes the current row (cancels an insert); ProgramError on an empty view.
    void Delete();
    // Deletes every row of the table (not only the rows this cursor's filter shows).
    void EmptyDataSet();

    // Finds the first row, in this cursor's order and within its filter, whose listed fields
    // ("Playtype;Category;Drillname") equal the values, texts compared without regard to
    // case. When found it becomes the current row; otherwise the current row stays.
    bool Locate(const QString& keyFields, const QVariantList& values);

    // A reading copy: the same rows, in the order they were added (or the table's copy order),
    // no filter, positioned on its first row. This cursor's current row does not move.
    std::unique_ptr<ClientDataSet> CloneCursor() const;

private:
    friend class Field;
    friend class DataSetStorage;
    struct Cursor;

    explicit ClientDataSet(std::shared_ptr<DataSetStorage> storage);
    void checkBrowseMode();
    // Collects the rows this cursor sees, in its order; the current row stays current when
    // it is still seen, else the first row becomes current.
    void rebuildView();
    const DataRow* currentRow() const;
    // Value slot of a field: the edit buffer while editing or inserting, else the current row.
    const QVariant* readSlot(int index) const;
    QVariant& writeSlot(int index);
    void rowInserted(DataRow* row);
    void rowChanged(DataRow* row);
    void rowDeleted(DataRow* row);
    void tableEmptied();

    std::shared_ptr<DataSetStorage> storage_;
    std::unique_ptr<Cursor> cursor_;
};
