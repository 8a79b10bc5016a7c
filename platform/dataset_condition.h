#pragma once
// Row conditions for table filters: built from field names and values given as parameters,
// so that no value (a name with a quote in it, say) can change what a filter selects.
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

struct DataRow;
class DataSetStorage;

// Read access to one row, handed to a filter predicate. Field names ignore case; an unknown
// name raises ProgramError. Empty values read as "", 0, false, an invalid date or no bytes.
class Record {
public:
    Record(const DataSetStorage& storage, const DataRow& row) : storage_(storage), row_(row) {}
    bool IsNull(const QString& field) const;
    QString AsString(const QString& field) const;
    int AsInteger(const QString& field) const;
    bool AsBoolean(const QString& field) const;
    QDateTime AsDateTime(const QString& field) const;

private:
    int indexOf(const QString& field) const;
    const DataSetStorage& storage_;
    const DataRow& row_;
};

using RowPredicate = std::function<bool(const Record&)>;

// A condition on the fields of a row. Comparisons take the field's type: texts compare
// exactly (letter case counts), numbers and flags by value; a value that cannot be turned
// into the field's type never matches. An empty number field matches no comparison; an
// empty text field equals "".
//   Condition::Equal("Drawingnr", 3) && Condition::Equal("Type", "Court")
class Condition {
public:
    static Condition Equal(const QString& field, const QVariant& value);
    static Condition NotEqual(const QString& field, const QVariant& value);
    static Condition Greater(const QString& field, const QVariant& value);
    static Condition Less(const QString& field, const QVariant& value);
    // Any predicate of the caller's own.
    static Condition Custom(RowPredicate predicate);

    friend Condition operator&&(const Condition& a, const Condition& b);
    friend Condition operator||(const Condition& a, const Condition& b);
    friend Condition operator!(const Condition& a);

    struct Node;
    // Resolves the field names against a table; raises ProgramError for an unknown field.
    std::function<bool(const DataRow&)> bind(const DataSetStorage& storage) const;

private:
    explicit Condition(std::shared_ptr<const Node> node) : node_(std::move(node)) {}
    std::shared_ptr<const Node> node_;
};
