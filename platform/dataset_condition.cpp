// Row conditions of table filters, bound to a table's fields before use.
#include "platform/dataset_condition.h"
#include "platform/dataset_storage.h"
#include "platform/errors.h"

using namespace dataset_detail;

// A condition's tree node. The comparison kinds use field and value, And and Or use left and
// right, Not uses only left, and Custom uses only custom. Nodes are held as shared const pointers,
// so combining conditions shares the operand subtrees instead of copying them.
struct Condition::Node {
    enum class Kind { Equal, NotEqual, Greater, Less, And, Or, Not, Custom };
    Kind kind = Kind::Equal;
    QString field;
    QVariant value;
    std::shared_ptr<const Node> left, right;
    RowPredicate custom;
};

namespace {

using Kind = Condition::Node::Kind;
using BoundPredicate = std::function<bool(const DataRow&)>;

// Returns a non-const node so that the builders below can fill it in before handing it out as
// const.
std::shared_ptr<Condition::Node> makeNode(Kind kind)
{
    auto node = std::make_shared<Condition::Node>();
    node->kind = kind;
    return node;
}

std::shared_ptr<const Condition::Node> comparison(Kind kind, const QString& field, const QVariant& value)
{
    auto node = makeNode(kind);
    node->field = field;
    node->value = value;
    return node;
}

// The outcome of a comparison from the three-way result of stored value against wanted value.
bool outcome(Kind kind, int order)
{
    // Logical kinds reach the default only in theory, because bindNode sends just the four
    // comparison kinds here. For example, Greater with stored 5 and wanted 3 gets a positive order
    // and so yields true.
    switch (kind) {
    case Kind::Equal: return order == 0;
    case Kind::NotEqual: return order != 0;
    case Kind::Greater: return order > 0;
    case Kind::Less: return order < 0;
    default: return false;
    }
}

// Resolves the field index and converts the wanted value to the field's stored form once, at bind
// time, so the returned predicate only indexes the row and compares. An unknown field raises
// through requireIndex here, not while rows are filtered.
BoundPredicate bindComparison(const Condition::Node& node, const DataSetStorage& storage)
{
    const int index = storage.requireIndex(node.field);
    const FieldDef def = storage.fields[index];
    QVariant wanted;
    // An unconvertible value fails every row, NotEqual included.
    if (!toStored(def, node.value, wanted))
        return [](const DataRow&) { return false; };
    const Kind kind = node.kind;
    // Null on either side reads as an empty text. This makes Equal(field, "") match rows whose
    // text is empty, and the comparison counts letter case.
    if (isTextType(def.type)) {
        // An empty text is stored as no value, so it compares as "".
        const QString text = wanted.isNull() ? QString() : wanted.toString();
        return [index, kind, text](const DataRow& row) {
            const QVariant& v = row.values[index];
            const QString stored = v.isNull() ? QString() : v.toString();
            // For example, a stored "abc" against a wanted "abd" compares negative, so Less holds.
            return outcome(kind, QString::compare(stored, text, Qt::CaseSensitive));
        };
    }
    // A non-text value that converts to no value matches nothing.
    if (wanted.isNull())
        return [](const DataRow&) { return false; };
    return [index, kind, type = def.type, wanted](const DataRow& row) {
        const QVariant& v = row.values[index];
        // An empty non-text field fails every kind, so NotEqual is false here while
        // Not(Equal(...)) is true.
        if (v.isNull())
            return false;
        return outcome(kind, compareExact(type, v, wanted));
    };
}

// Walks the node tree recursively and builds a matching tree of closures, so all field names are
// resolved before any row is tested.
BoundPredicate bindNode(const Condition::Node& node, const DataSetStorage& storage)
{
    switch (node.kind) {
    case Kind::And: {
        auto a = bindNode(*node.left, storage);
        auto b = bindNode(*node.right, storage);
        // && short-circuits, so b is never run for a row that a rejects. This matters when b is a
        // Custom predicate that throws or has side effects.
        return [a, b](const DataRow& row) { return a(row) && b(row); };
    }
    case Kind::Or: {
        auto a = bindNode(*node.left, storage);
        auto b = bindNode(*node.right, storage);
        return [a, b](const DataRow& row) { return a(row) || b(row); };
    }
    case Kind::Not: {
        auto a = bindNode(*node.left, storage);
        return [a](const DataRow& row) { return !a(row); };
    }
    case Kind::Custom: {
        // The closure keeps a pointer to the storage, so the bound predicate must not outlive that
        // storage.
        const DataSetStorage* s = &storage;
        RowPredicate predicate = node.custom;
        // A fresh Record is built per row, wrapping this storage and that row for the caller's
        // predicate.
        return [s, predicate](const DataRow& row) { return predicate(Record(*s, row)); };
    }
    default:
        return bindComparison(node, storage);
    }
}

std::shared_ptr<const Condition::Node> combine(Kind kind, std::shared_ptr<const Condition::Node> a,
                                               std::shared_ptr<const Condition::Node> b)
{
    auto node = makeNode(kind);
    node->left = std::move(a);
    node->right = std::move(b);
    return node;
}

} // namespace

Condition Condition::Equal(const QString& field, const QVariant& value)
{
    return Condition(comparison(Kind::Equal, field, value));
}

Condition Condition::NotEqual(const QString& field, const QVariant& value)
{
    return Condition(comparison(Kind::NotEqual, field, value));
}

Condition Condition::Greater(const QString& field, const QVariant& value)
{
    return Condition(comparison(Kind::Greater, field, value));
}

Condition Condition::Less(const QString& field, const QVariant& value)
{
    return Condition(comparison(Kind::Less, field, value));
}

Condition Condition::Custom(RowPredicate predicate)
{
    auto node = makeNode(Kind::Custom);
    node->custom = std::move(predicate);
    return Condition(node);
}

// Each operator wraps the existing operand nodes in a new node and leaves both operands unchanged.
Condition operator&&(const Condition& a, const Condition& b)
{
    return Condition(combine(Condition::Node::Kind::And, a.node_, b.node_));
}

Condition operator||(const Condition& a, const Condition& b)
{
    return Condition(combine(Condition::Node::Kind::Or, a.node_, b.node_));
}

// Not has no right operand, so it passes nullptr.
Condition operator!(const Condition& a)
{
    return Condition(combine(Condition::Node::Kind::Not, a.node_, nullptr));
}

std::function<bool(const DataRow&)> Condition::bind(const DataSetStorage& storage) const
{
    return bindNode(*node_, storage);
}

// Each accessor resolves its field by name on every call. An unknown name raises ProgramError.
int Record::indexOf(const QString& field) const
{
    return storage_.requireIndex(field);
}

bool Record::IsNull(const QString& field) const
{
    // An empty text is stored as no value, so IsNull is also true for a text field holding "".
    return row_.values[indexOf(field)].isNull();
}

QString Record::AsString(const QString& field) const
{
    const int i = indexOf(field);
    return readString(storage_.fields[i], row_.values[i]);
}

int Record::AsInteger(const QString& field) const
{
    const int i = indexOf(field);
    return int(readInteger(storage_.fields[i], row_.values[i]));
}

bool Record::AsBoolean(const QString& field) const
{
    const int i = indexOf(field);
    return readBoolean(storage_.fields[i], row_.values[i]);
}

QDateTime Record::AsDateTime(const QString& field) const
{
    const int i = indexOf(field);
    return readDateTime(storage_.fields[i], row_.values[i]);
}
