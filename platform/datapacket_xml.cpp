/*
 * Writes and reads tables as XML datapackets. XmlDatapacketBytes writes the field list using
 * TypeNames, then one empty ROW element per row, with each non-empty value as an attribute named
 * after its field; valueText turns each value into text. PacketReader walks the document with a
 * pull parser. DATAPACKET must come first, METADATA must come before ROWDATA because it defines
 * the table through CreateDataSet, and elements it does not know are skipped. Names are compared
 * without regard to case, and every problem ends in a FormatError carrying the source and the
 * parser's current line.
 */
#include "platform/datapacket_xml.h"

#include "platform/datapacket_support.h"
#include "platform/errors.h"

#include <QDateTime>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <optional>

namespace {

// Written as the DATAPACKET Version attribute; the reader never looks at it.
const QString PacketVersion = QStringLiteral("2.0");
const QString TrueValue = QStringLiteral("TRUE");
const QString FalseValue = QStringLiteral("FALSE");
// Dates as datapackets write them: 20240131T13:45:00000 (milliseconds without a point).
const QString PacketDateFormat = QStringLiteral("yyyyMMdd'T'HH:mm:sszzz");

// Links one field type to its fieldtype attribute; subtype tells apart the two types that share
// "bin.hex".
struct TypeName {
    FieldType type;
    const char* fieldtype;
    const char* subtype; // for bin.hex only
};

// Both directions use this table. Writing takes the first entry with a matching type; reading
// takes the first entry whose fieldtype matches and whose subtype, if it has one, matches SUBTYPE.
// For example, "bin.hex" with SUBTYPE "Graphics" becomes Picture.
const TypeName TypeNames[] = {
    {FieldType::Text, "string", nullptr},
    {FieldType::Integer, "i4", nullptr},
    {FieldType::SmallInt, "i2", nullptr},
    {FieldType::Boolean, "boolean", nullptr},
    {FieldType::TimeStamp, "dateTime", nullptr},
    {FieldType::Memo, "bin.hex", "Text"},
    {FieldType::Picture, "bin.hex", "Graphics"},
};

// Searches the table in order; a type with no entry raises ProgramError before anything is written
// for it.
const TypeName& typeName(FieldType type)
{
    for (const TypeName& t : TypeNames) {
        if (t.type == type)
            return t;
    }
    throw ProgramError(QStringLiteral("Field type %1 has no datapacket name").arg(int(type)));
}

// Compares without regard to case, so "FieldType" matches "fieldtype".
bool sameName(QStringView a, const char* b)
{
    return a.compare(QLatin1StringView(b), Qt::CaseInsensitive) == 0;
}

// Returns the first attribute whose name matches without regard to case, or nullopt when there is
// none.
std::optional<QString> attribute(const QXmlStreamAttributes& attributes, const char* name)
{
    for (const QXmlStreamAttribute& a : attributes) {
        if (sameName(a.name(), name))
            return a.value().toString();
    }
    return std::nullopt;
}

// XML 1.0 has no form at all for most control characters and for unpaired surrogates. A
// settings text holding one (pasted into a field, say) would otherwise make every later save of
// the whole file fail, so such characters are left out of what is written.
QString xmlCharactersOnly(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A valid high/low surrogate pair is copied whole, and i moves past its low half, so only
        // unpaired surrogates reach the test below.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out.append(c).append(text[++i]);
            continue;
        }
        const char16_t u = c.unicode();
        const bool allowed = u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && !c.isSurrogate() && u != 0xFFFE && u != 0xFFFF);
        if (allowed)
            out.append(c);
    }
    return out;
}

// Only Text goes through xmlCharactersOnly. Numbers are written in decimal and flags as TRUE or
// FALSE.
QString valueText(const FieldDef& def, const Field& field)
{
    switch (def.type) {
    case FieldType::Text: return xmlCharactersOnly(field.AsString());
    case FieldType::Integer:
    case FieldType::SmallInt: return QString::number(field.AsLargeInt());
    case FieldType::Boolean: return field.AsBoolean() ? TrueValue : FalseValue;
    case FieldType::TimeStamp: return field.AsDateTime().toString(PacketDateFormat);
    // A memo is written as base64 of its UTF-8, so any character, even one XML cannot hold, is
    // read back unchanged.
    case FieldType::Memo: return QString::fromLatin1(field.AsString().toUtf8().toBase64());
    case FieldType::Picture: return QString::fromLatin1(field.AsBytes().toBase64());
    }
    return QString();
}

// Single-use reader: it holds the target table, a parser over the whole byte array, and the source
// name for messages.
class PacketReader {
public:
    PacketReader(ClientDataSet& table, const QByteArray& bytes, const QString& source)
        : table_(table), xml_(bytes), source_(source) {}

    // haveFields records that METADATA has been read and the table created; ROWDATA is refused
    // until then. The loop ends at the closing DATAPACKET tag.
    void read()
    {
        if (!nextElement() || !sameName(xml_.name(), "DATAPACKET"))
            fail("it holds no DATAPACKET");
        bool haveFields = false;
        while (nextChildOf("DATAPACKET")) {
            if (sameName(xml_.name(), "METADATA")) {
                readMetadata();
                haveFields = true;
            } else if (sameName(xml_.name(), "ROWDATA")) {
                if (!haveFields)
                    fail("ROWDATA stands before METADATA");
                readRows();
            } else {
                xml_.skipCurrentElement();
            }
        }
        // Reports a parser error noticed while the loop ran as damage.
        if (xml_.hasError())
            fail(xml_.errorString());
        // A packet without METADATA fails even when it has no rows, because the table would have
        // no fields.
        if (!haveFields)
            fail("it holds no METADATA");
    }

private:
    // xml_.lineNumber() is the parser's position at the moment of failure, which points the user
    // at the bad spot.
    [[noreturn]] void fail(const QString& what)
    {
        throw FormatError(QStringLiteral("%1 is not a readable datapacket: %2 (line %3)")
                              .arg(source_, what).arg(xml_.lineNumber()));
    }

    // Skips the prolog, comments and text up to the first start element. It returns false at a
    // clean end of document and raises on a parser error.
    bool nextElement()
    {
        while (!xml_.atEnd()) {
            xml_.readNext();
            if (xml_.isStartElement())
                return true;
        }
        if (xml_.hasError())
            fail(xml_.errorString());
        return false;
    }

    // Moves to the next child element of the open element; false at its end.
    bool nextChildOf(const char* parent)
    {
        // Child elements are fully consumed by their callers, using skipCurrentElement or a nested
        // reader, so the first matching end tag found here closes the parent.
        while (!xml_.atEnd()) {
            xml_.readNext();
            if (xml_.isStartElement())
                return true;
            if (xml_.isEndElement() && sameName(xml_.name(), parent))
                return false;
        }
        // Running out of input before the parent's end tag means the document is cut short. fail
        // never returns, so this function needs no final return.
        if (xml_.hasError())
            fail(xml_.errorString());
        fail(QStringLiteral("it ends inside %1").arg(QLatin1StringView(parent)));
    }

    // Reads only the FIELD elements inside FIELDS. PARAMS and any other children are skipped.
    void readMetadata()
    {
        FieldDefList fields;
        while (nextChildOf("METADATA")) {
            if (!sameName(xml_.name(), "FIELDS")) {
                xml_.skipCurrentElement();
                continue;
            }
            while (nextChildOf("FIELDS")) {
                if (sameName(xml_.name(), "FIELD"))
                    fields.append(readField());
                // Moves past the end of the FIELD just read, or past an unknown element, so
                // nextChildOf goes on with the next sibling.
                xml_.skipCurrentElement();
            }
        }
        if (fields.isEmpty())
            fail("it defines no field");
        // CreateDataSet replaces the table's fields and empties it. Its ProgramError, for a
        // repeated name or open copies, is reported as damage with the source.
        try {
            table_.CreateDataSet(fields);
        } catch (const ProgramError& error) {
            fail(error.message());
        }
    }

    FieldDef readField()
    {
        const QXmlStreamAttributes a = xml_.attributes();
        FieldDef def;
        def.name = attribute(a, "attrname").value_or(QString());
        if (def.name.isEmpty())
            fail("a FIELD has no attrname");
        const QString type = attribute(a, "fieldtype").value_or(QString());
        const QString subtype = attribute(a, "SUBTYPE").value_or(QString());
        bool known = false;
        for (const TypeName& t : TypeNames) {
            // An entry with a subtype needs a matching SUBTYPE, so "bin.hex" with no SUBTYPE or
            // with another one is an unknown type.
            if (sameName(type, t.fieldtype) && (!t.subtype || sameName(subtype, t.subtype))) {
                def.type = t.type;
                known = true;
                break;
            }
        }
        if (!known)
            fail(QStringLiteral("field %1 has the unknown type '%2'").arg(def.name, type));
        // Only Text fields need a WIDTH, and it must be a positive number; other types keep the
        // FieldDef's default size.
        if (def.type == FieldType::Text) {
            bool ok = false;
            def.size = attribute(a, "WIDTH").value_or(QString()).toInt(&ok);
            if (!ok || def.size <= 0)
                fail(QStringLiteral("text field %1 has no valid WIDTH").arg(def.name));
        }
        // A field is required only when the attribute reads "true" in any case; an absent or other
        // value means not required.
        def.required = attribute(a, "required").value_or(QString()).compare("true", Qt::CaseInsensitive) == 0;
        return def;
    }

    // Each ROW is read from its attributes and then skipped to its end tag; other elements are
    // skipped. A second ROWDATA adds its rows to those already read.
    void readRows()
    {
        while (nextChildOf("ROWDATA")) {
            if (sameName(xml_.name(), "ROW"))
                readRow();
            xml_.skipCurrentElement();
        }
    }

    void readRow()
    {
        // One slot per field, all invalid at first; a field with no attribute in the ROW stays
        // empty.
        std::vector<QVariant> values(size_t(table_.FieldCount()));
        for (const QXmlStreamAttribute& a : xml_.attributes()) {
            const int index = table_.FieldIndex(a.name().toString());
            // An attribute that names no field is ignored. If a field appears twice, the later
            // value wins.
            if (index < 0)
                continue;
            values[size_t(index)] = parseValue(table_.FieldDefs()[index], a.value().toString());
        }
        AppendFileRow(table_, values, source_);
    }

    QVariant parseValue(const FieldDef& def, const QString& text)
    {
        switch (def.type) {
        case FieldType::Text: return text;
        case FieldType::Integer:
        case FieldType::SmallInt: {
            bool ok = false;
            // Spaces around the number are allowed: " 42 " gives 42, but "4.2" fails.
            const qlonglong n = text.trimmed().toLongLong(&ok);
            if (!ok)
                fail(QStringLiteral("'%1' is no number for field %2").arg(text, def.name));
            return n;
        }
        case FieldType::Boolean:
            if (text.compare(TrueValue, Qt::CaseInsensitive) == 0)
                return true;
            if (text.compare(FalseValue, Qt::CaseInsensitive) == 0)
                return false;
            // fail is noreturn, so no case falls through into TimeStamp.
            fail(QStringLiteral("'%1' is no flag for field %2").arg(text, def.name));
        case FieldType::TimeStamp: {
            // Tries the packet form first, then ISO 8601 with milliseconds, such as
            // "2024-01-31T13:45:00.000".
            QDateTime t = QDateTime::fromString(text, PacketDateFormat);
            if (!t.isValid())
                t = QDateTime::fromString(text, Qt::ISODateWithMs);
            if (!t.isValid())
                fail(QStringLiteral("'%1' is no date for field %2").arg(text, def.name));
            return t;
        }
        case FieldType::Memo:
        case FieldType::Picture: {
            // AbortOnBase64DecodingErrors makes a bad character fail the decode instead of being
            // silently dropped.
            const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded)
                fail(QStringLiteral("field %1 holds damaged base64").arg(def.name));
            if (def.type == FieldType::Memo)
                return QString::fromUtf8(*decoded);
            return *decoded;
        }
        }
        return QVariant();
    }

    ClientDataSet& table_;
    QXmlStreamReader xml_;
    QString source_;
};

} // namespace

QByteArray XmlDatapacketBytes(const ClientDataSet& table)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument("1.0", true);
    xml.writeStartElement("DATAPACKET");
    xml.writeAttribute("Version", PacketVersion);
    xml.writeStartElement("METADATA");
    xml.writeStartElement("FIELDS");
    const FieldDefList& fields = table.FieldDefs();
    for (const FieldDef& def : fields) {
        // typeName raises for a type with no entry before that FIELD element is started.
        const TypeName& t = typeName(def.type);
        // Attributes written next belong to this empty element until the next element starts.
        xml.writeEmptyElement("FIELD");
        xml.writeAttribute("attrname", def.name);
        xml.writeAttribute("fieldtype", QString::fromLatin1(t.fieldtype));
        if (t.subtype)
            xml.writeAttribute("SUBTYPE", QString::fromLatin1(t.subtype));
        if (def.type == FieldType::Text)
            xml.writeAttribute("WIDTH", QString::number(def.size));
        if (def.required)
            xml.writeAttribute("required", "true");
    }
    xml.writeEndElement(); // FIELDS
    // PARAMS is written empty; the reader skips it.
    xml.writeEmptyElement("PARAMS");
    xml.writeEndElement(); // METADATA
    xml.writeStartElement("ROWDATA");
    // Rows come from a reading copy in the table's key order. An empty field gets no attribute, so
    // it reads back as empty.
    auto rows = RowsInTableOrder(table);
    for (; !rows->Eof(); rows->Next()) {
        xml.writeEmptyElement("ROW");
        for (int i = 0; i < fields.size(); ++i) {
            const Field field = rows->Fields(i);
            if (!field.IsNull())
                xml.writeAttribute(fields[i].name, valueText(fields[i], field));
        }
    }
    xml.writeEndElement(); // ROWDATA
    xml.writeEndElement(); // DATAPACKET
    xml.writeEndDocument();
    // Any error the writer reports during the whole document is raised once, as a FormatError
    // naming the table.
    if (xml.hasError())
        throw FormatError(QStringLiteral("Table %1 holds a value that cannot be written as XML").arg(table.Name()));
    return bytes;
}

void ReadXmlDatapacket(ClientDataSet& table, const QByteArray& bytes, const QString& Source)
{
    // A temporary reader is enough, because read consumes the entire byte array in one call.
    PacketReader(table, bytes, Source).read();
}

void SaveXmlDatapacket(const ClientDataSet& table, const QString& Path, QFileDevice::Permissions permissions)
{
    // The whole document is built in memory before the file is touched.
    WriteFileReplacing(Path, XmlDatapacketBytes(table), permissions);
}

void LoadXmlDatapacket(ClientDataSet& table, const QString& Path)
{
    ReadXmlDatapacket(table, ReadFileBytes(Path), Path);
}
