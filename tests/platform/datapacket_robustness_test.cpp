// Damaged XML and binary datapackets: each is read or refused with an error of the program,
// never a crash or a foreign exception.
#include "platform/datapacket_binary.h"
#include "platform/datapacket_xml.h"
#include "mutations.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

constexpr int Variants = 3000;
constexpr int ChecksumSize = 4;

// A small table with a field of every type, one of them required, and an empty field.
QByteArray SamplePacket(QByteArray (*write)(const ClientDataSet&))
{
    ClientDataSet table;
    table.setName("Robust");
    table.CreateDataSet({{"Name", FieldType::Text, 10, true},
                         {"On", FieldType::Boolean, 0, false},
                         {"Number", FieldType::Integer, 0, false},
                         {"Small", FieldType::SmallInt, 0, false},
                         {"Notes", FieldType::Memo, 0, false},
                         {"Picture", FieldType::Picture, 0, false},
                         {"When", FieldType::TimeStamp, 0, false}});
    for (int row = 0; row < 3; ++row) {
        table.Append();
        table.FieldByName("Name").setAsString(QString("row %1 &<").arg(row));
        table.FieldByName("On").setAsBoolean(row % 2 == 1);
        table.FieldByName("Number").setAsInteger(-70000 * row);
        if (row != 1)
            table.FieldByName("Small").setAsInteger(300 * row);
        table.FieldByName("Notes").setAsString(QString::fromUtf8("n\xc3\xa9 %1\r\n").arg(row));
        table.FieldByName("Picture").setAsBytes(QByteArray("\x00\x01\xff", 3).repeated(row + 1));
        table.FieldByName("When").setAsDateTime(QDateTime(QDate(2024, 2, 29), QTime(row, 5, 6, 7)));
        table.Post();
    }
    return write(table);
}

// The checksum at the end made right again, so that damage reaches the parser of the body.
QByteArray WithChecksum(QByteArray bytes)
{
    if (bytes.size() < ChecksumSize)
        return bytes;
    const qsizetype body = bytes.size() - ChecksumSize;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(body));
    for (int i = 0; i < ChecksumSize; ++i)
        bytes[body + i] = char(uchar(crc >> (8 * i)));
    return bytes;
}

} // namespace

TEST(DatapacketRobustness, DamagedXmlDatapacketsReadOrRaiseFormatErrors)
{
    ExpectReadOrProgramError({SamplePacket(XmlDatapacketBytes)}, Variants, 11, [](const QByteArray& bytes) {
        ClientDataSet table;
        ReadXmlDatapacket(table, bytes, "damaged.xml");
    });
}

TEST(DatapacketRobustness, DamagedBinaryDatapacketsReadOrRaiseFormatErrors)
{
    const QByteArray sample = SamplePacket(BinaryDatapacketBytes);
    ASSERT_EQ(WithChecksum(sample), sample);
    ExpectReadOrProgramError({sample}, Variants, 12, [](const QByteArray& bytes) {
        ClientDataSet table;
        ReadBinaryDatapacket(table, bytes, "damaged.dat");
    });
    ExpectReadOrProgramError({sample}, Variants, 13, [](const QByteArray& bytes) {
        ClientDataSet table;
        ReadBinaryDatapacket(table, WithChecksum(bytes), "damaged.dat");
    });
}
