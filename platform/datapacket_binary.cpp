// Layout, little-endian: "DMDP", version (u16), field count (u32), per field its name
// (QString), type (u8), width (i32), required (u8); row count (u32), per row and field a
// present flag (u8) and, when set, the value (texts and dates in QDataStream's Qt 6.0 form,
// numbers as i64, flags as u8, pictures as byte arrays); at the end the CRC-32 of all bytes
// before it.
#include "platform/datapacket_binary.h"

#include "platform/datapacket_support.h"
#include "platform/errors.h"

#include <QDataStream>
#include <QDateTime>
#include <zlib.h>

namespace {

const QByteArray Magic = QByteArrayLiteral("DMDP");
constexpr quint16 FormatVersion = 1;
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_0;
// The trailing CRC-32, stored as a u32 after the body.
constexpr int ChecksumSize = 4;
// More fields than any table has: a count beyond it means a damaged file.
constexpr quint32 MaxFields = 1000;

// Takes the CRC of only the first length bytes, so the reader can check the body without the
// stored trailer. crc32(0L, Z_NULL, 0) gives zlib's starting value.
quint32 checksumOf(const QByteArray& bytes, qsizetype length)
{
    return quint32(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.constData()), uInt(length)));
}

// Every stream that writes or reads a packet goes through here. The same Qt stream version and
// byte order are needed on both sides for texts, dates and integers to decode the same way.
void prepare(QDataStream& stream)
{
    stream.setVersion(StreamVersion);
    stream.setByteOrder(QDataStream::LittleEndian);
}

quint8 typeCode(FieldType type)
{
    return quint8(type);
}

// Accepts only codes from 0 up to the code of TimeStamp; a larger code counts as damage.
bool typeFromCode(quint8 code, FieldType& type)
{
    if (code > quint8(FieldType::TimeStamp))
        return false;
    type = FieldType(code);
    return true;
}

// Integer and SmallInt are both written as i64, so the reader needs no field width to decode them.
void writeValue(QDataStream& out, FieldType type, const Field& field)
{
    switch (type) {
    case FieldType::Text:
    case FieldType::Memo: out << field.AsString(); break;
    case FieldType::Integer:
    case FieldType::SmallInt: out << qint64(field.AsLargeInt()); break;
    case FieldType::Boolean: out << quint8(field.AsBoolean() ? 1 : 0); break;
    case FieldType::TimeStamp: out << field.AsDateTime(); break;
    case FieldType::Picture: out << field.AsBytes(); break;
    }
}

// On a short read this returns a default value; the caller catches that through the stream status.
QVariant readValue(QDataStream& in, FieldType type)
{
    switch (type) {
    case FieldType::Text:
    case FieldType::Memo: { QString s; in >> s; return s; }
    case FieldType::Integer:
    case FieldType::SmallInt: { qint64 n = 0; in >> n; return qlonglong(n); }
    case FieldType::Boolean: { quint8 b = 0; in >> b; return b != 0; }
    case FieldType::TimeStamp: { QDateTime t; in >> t; return t; }
    case FieldType::Picture: { QByteArray b; in >> b; return b; }
    }
    return QVariant();
}

[[noreturn]] void damaged(const QString& source, const QString& what)
{
    throw FormatError(QStringLiteral("%1 is not a readable datapacket: %2").arg(source, what));
}

} // namespace

// The writing stream lives in this block, which ends before the checksum is taken and a second
// stream appends it.
QByteArray BinaryDatapacketBytes(const ClientDataSet& table)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        prepare(out);
        out.writeRawData(Magic.constData(), int(Magic.size()));
        out << FormatVersion;
        const FieldDefList& fields = table.FieldDefs();
        out << quint32(fields.size());
        for (const FieldDef& def : fields)
            out << def.name << typeCode(def.type) << qint32(def.size) << quint8(def.required ? 1 : 0);
        // A reading copy in the table's key order walks the rows, so the caller's cursor does not
        // move. It has no filter, so its RecordCount equals the rows the loop writes.
        auto rows = RowsInTableOrder(table);
        out << quint32(rows->RecordCount());
        for (; !rows->Eof(); rows->Next()) {
            for (int i = 0; i < fields.size(); ++i) {
                const Field field = rows->Fields(i);
                // A null field gets flag 0 and no value bytes.
                out << quint8(field.IsNull() ? 0 : 1);
                if (!field.IsNull())
                    writeValue(out, fields[i].type, field);
            }
        }
    }
    // Covers everything from the magic through the last row.
    const quint32 checksum = checksumOf(bytes, bytes.size());
    // Append mode puts the checksum right after the body.
    QDataStream tail(&bytes, QIODevice::Append);
    prepare(tail);
    tail << checksum;
    return bytes;
}

void ReadBinaryDatapacket(ClientDataSet& table, const QByteArray& bytes, const QString& Source)
{
    // The smallest acceptable packet is 8 bytes: 4 of magic and 4 of checksum.
    if (bytes.size() < Magic.size() + ChecksumSize || !bytes.startsWith(Magic))
        damaged(Source, "it does not begin as one");
    // For a 100-byte file, the body is bytes 0 to 95 and the checksum bytes 96 to 99.
    const qsizetype bodySize = bytes.size() - ChecksumSize;
    QDataStream in(bytes);
    prepare(in);
    in.skipRawData(int(bodySize));
    quint32 stored = 0;
    in >> stored;
    if (stored != checksumOf(bytes, bodySize))
        damaged(Source, "its checksum does not match");

    // Without the checksum, atEnd at the close means exactly the counted rows were read.
    const QByteArray body = bytes.left(bodySize);
    QDataStream data(body);
    prepare(data);
    data.skipRawData(int(Magic.size()));
    quint16 version = 0;
    quint32 fieldCount = 0;
    data >> version >> fieldCount;
    if (version != FormatVersion)
        damaged(Source, QStringLiteral("version %1 is not known").arg(version));
    // Rejects a zero or absurd count before the loop reads that many definitions.
    if (fieldCount == 0 || fieldCount > MaxFields)
        damaged(Source, "its field count is wrong");
    FieldDefList fields;
    for (quint32 i = 0; i < fieldCount; ++i) {
        FieldDef def;
        quint8 code = 0;
        qint32 size = 0;
        quint8 required = 0;
        data >> def.name >> code >> size >> required;
        if (!typeFromCode(code, def.type))
            damaged(Source, QStringLiteral("field %1 has an unknown type").arg(def.name));
        def.size = size;
        def.required = required != 0;
        fields.append(def);
    }
    // A read past the end sets the stream status and leaves later reads empty, so one check after
    // the loop catches a truncated field list.
    if (data.status() != QDataStream::Ok)
        damaged(Source, "its field list is cut short");
    // CreateDataSet's ProgramError, for a repeated name or open copies, is reported as damage
    // naming the source.
    try {
        table.CreateDataSet(fields);
    } catch (const ProgramError& error) {
        damaged(Source, error.message());
    }
    quint32 rowCount = 0;
    data >> rowCount;
    // Stops as soon as the stream fails, so a huge stored count cannot drive a long loop over an
    // exhausted stream.
    for (quint32 r = 0; r < rowCount && data.status() == QDataStream::Ok; ++r) {
        std::vector<QVariant> values(fields.size());
        for (int i = 0; i < fields.size(); ++i) {
            quint8 present = 0;
            data >> present;
            if (present)
                values[size_t(i)] = readValue(data, fields[i].type);
        }
        // A row cut short is not stored.
        if (data.status() != QDataStream::Ok)
            break;
        // Raises FormatError when the table refuses the row, for example over a required field, a
        // range or a unique key.
        AppendFileRow(table, values, Source);
    }
    // Fewer rows than counted leaves the stream in error; more leaves bytes unread. Both are
    // reported the same way.
    if (data.status() != QDataStream::Ok || !data.atEnd())
        damaged(Source, "its rows do not match their count");
}

void SaveBinaryDatapacket(const ClientDataSet& table, const QString& Path, QFileDevice::Permissions permissions)
{
    // The whole packet is built in memory before the file is touched.
    WriteFileReplacing(Path, BinaryDatapacketBytes(table), permissions);
}

void LoadBinaryDatapacket(ClientDataSet& table, const QString& Path)
{
    // Reads the whole file into memory; Path becomes the source named in every error.
    ReadBinaryDatapacket(table, ReadFileBytes(Path), Path);
}
