/*
 * Writes a sample table as XML and binary datapackets, reads each back, and compares text dumps of
 * the field definitions and rows. It checks the XML with external parsers and against the expected
 * elements and attributes. It also checks that damaged input raises FormatError and that missing
 * folders or files raise IoError. fillSample builds the table, dump turns any table into
 * comparable text, and expectWellFormedXml runs python3 and/or xmllint on a saved file.
 */
#include "platform/datapacket_file.h"
#include "platform/datapacket_support.h"
#include "platform/errors.h"
#include "test_support.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// A table with a field of every type, a few awkward values and empty fields.
void fillSample(ClientDataSet& table)
{
    table.setName("Sample");
    // Every FieldType appears once, so both formats are exercised on each type. "Type" is required
    // and 8 characters wide.
    table.CreateDataSet({{"Type", FieldType::Text, 8, true},
                         {"Htext", FieldType::Text, 255, false},
                         {"Filled", FieldType::Boolean, 0, false},
                         {"Color", FieldType::Integer, 0, false},
                         {"x1", FieldType::SmallInt, 0, false},
                         {"Intro", FieldType::Memo, 0, false},
                         {"Graphic", FieldType::Picture, 0, false},
                         {"TST", FieldType::TimeStamp, 0, false}});
    // Keying on "Type" orders the rows Aaa, Headtext, Snap, which the layout test relies on.
    table.setIndexFieldNames("Type");
    const struct {
        const char* type;
        const char* htext;
        bool filled;
        int color;
        int x1;
        const char* intro;
        // The Snap row has empty text, memo and picture values, which the XML leaves out of its
        // row. -32768 and 32767 are the SmallInt limits and 2147483647 is the largest Integer.
        // Headtext holds XML special characters and multibyte UTF-8.
        QByteArray picture;
    } rows[] = {
        {"Snap", "", false, 20, -32768, "", QByteArray()},
        {"Headtext", "Tom & \"Jerry\" <b> 'x' \xc3\xa9\xe2\x82\xac", true, -1, 32767,
         "{\\rtf1 line one\r\n\\par line\ttwo}", QByteArray("\x00\xff\x10 BM", 6)},
        {"Aaa", "  blanks kept  ", true, 2147483647, 0, "\n", QByteArray(3000, 'p')},
    };
    for (const auto& r : rows) {
        table.Append();
        table.FieldByName("Type").setAsString(r.type);
        table.FieldByName("Htext").setAsString(QString::fromUtf8(r.htext));
        table.FieldByName("Filled").setAsBoolean(r.filled);
        table.FieldByName("Color").setAsInteger(r.color);
        table.FieldByName("x1").setAsInteger(r.x1);
        table.FieldByName("Intro").setAsString(QString::fromUtf8(r.intro));
        table.FieldByName("Graphic").setAsBytes(r.picture);
        table.Post();
    }
    // In "Type" order the last row is "Snap", so only that row gets a timestamp; TST stays empty
    // in the others.
    table.Last();
    table.Edit();
    table.FieldByName("TST").setAsDateTime(QDateTime(QDate(2024, 1, 31), QTime(13, 45, 7, 120)));
    table.Post();
}

// The field definitions and every row as its field texts, in the order of the key "Type".
QString dump(const ClientDataSet& table)
{
    QStringList out;
    for (const FieldDef& d : table.FieldDefs())
        out << QString("%1:%2:%3:%4").arg(d.name).arg(int(d.type)).arg(d.size).arg(d.required);
    // A cloned cursor keyed on "Type" makes both tables dump in the same row order, whatever key
    // the loaded table has.
    auto rows = table.CloneCursor();
    rows->setIndexFieldNames("Type");
    for (rows->First(); !rows->Eof(); rows->Next()) {
        QStringList row;
        for (int i = 0; i < rows->FieldCount(); ++i) {
            const Field f = rows->Fields(i);
            // Pictures are dumped as hex so their bytes compare exactly. Null fields print
            // "<null>", which no field text produces.
            row << (f.IsNull() ? "<null>" : f.DataType() == FieldType::Picture ? QString::fromLatin1(f.AsBytes().toHex()) : f.AsString());
        }
        out << row.join('|');
    }
    return out.join('\n');
}

// The answers of the standard XML parsers found on this machine; at least one must be there.
void expectWellFormedXml(const QString& path)
{
    // Counts the parsers that actually ran. The final assertion fails when none was found, so the
    // well-formedness check cannot pass unnoticed.
    int parsers = 0;
    const QString python = QStandardPaths::findExecutable("python3");
    if (!python.isEmpty()) {
        ++parsers;
        QProcess p;
        // The script prints the root tag and the number of children of ROWDATA, so "DATAPACKET 3"
        // means a correct root holding three rows.
        p.start(python, {"-c", "import sys, xml.etree.ElementTree as E; r = E.parse(sys.argv[1]).getroot(); "
                               "print(r.tag, len(r.find('ROWDATA')))",
                         path});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        EXPECT_EQ(p.readAllStandardOutput().trimmed(), "DATAPACKET 3");
    }
    const QString xmllint = QStandardPaths::findExecutable("xmllint");
    if (!xmllint.isEmpty()) {
        ++parsers;
        QProcess p;
        p.start(xmllint, {"--noout", path});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    ASSERT_GT(parsers, 0) << "neither python3 nor xmllint is installed: the XML cannot be checked";
}

TEST(XmlDatapacket, WrittenFileLoadsIntoAnIdenticalTableAndIsWellFormed)
{
    ClientDataSet table;
    fillSample(table);
    const QString path = MakeTestDir("xml") + "/bparam.xml";
    SaveDatapacket(table, path);
    expectWellFormedXml(path);

    ClientDataSet loaded;
    LoadDatapacket(loaded, path);
    EXPECT_EQ(dump(loaded).toStdString(), dump(table).toStdString());

    // Characters XML has no form for are left out, so that the rest of the file still saves.
    table.First();
    table.Edit();
    // Code 7 and the lone surrogate 0xD800 have no XML form and are dropped. The emoji is a valid
    // supplementary character and must survive, so "bell" plus the emoji is expected back.
    table.FieldByName("Htext").setAsString(QString("be") + QChar(7) + "ll" + QChar(0xD800) + QString::fromUtf8("\U0001F600"));
    table.Post();
    SaveDatapacket(table, path);
    expectWellFormedXml(path);
    ClientDataSet reloaded;
    LoadDatapacket(reloaded, path);
    reloaded.First();
    EXPECT_EQ(reloaded.FieldByName("Htext").AsString(), QString("bell") + QString::fromUtf8("\U0001F600"));
}

TEST(XmlDatapacket, LayoutFollowsTheDatapacketForm)
{
    ClientDataSet table;
    fillSample(table);
    const QString xml = QString::fromUtf8(XmlDatapacketBytes(table));
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\"")) << xml.left(80).toStdString();
    // Width and required appear only where set. Memo and Picture both become bin.hex, told apart
    // by SUBTYPE. The time 13:45:07.120 is written as "20240131T13:45:07120".
    for (const char* part : {"<DATAPACKET Version=\"2.0\">", "<METADATA>", "<FIELDS>",
                             "<FIELD attrname=\"Type\" fieldtype=\"string\" WIDTH=\"8\" required=\"true\"/>",
                             "<FIELD attrname=\"Filled\" fieldtype=\"boolean\"/>",
                             "<FIELD attrname=\"Color\" fieldtype=\"i4\"/>", "<FIELD attrname=\"x1\" fieldtype=\"i2\"/>",
                             "<FIELD attrname=\"Intro\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\"/>",
                             "<FIELD attrname=\"Graphic\" fieldtype=\"bin.hex\" SUBTYPE=\"Graphics\"/>",
                             "<FIELD attrname=\"TST\" fieldtype=\"dateTime\"/>", "<PARAMS/>", "<ROWDATA>",
                             "<ROW Type=\"Aaa\"",
                             // an empty value is left out of its row
                             "<ROW Type=\"Snap\" Filled=\"FALSE\" Color=\"20\" x1=\"-32768\" TST=\"20240131T13:45:07120\"/>"})
        EXPECT_TRUE(xml.contains(QLatin1String(part))) << part;
    // Rows in the table's own key order.
    EXPECT_LT(xml.indexOf("Type=\"Aaa\""), xml.indexOf("Type=\"Headtext\""));
    // Aaa before Headtext before Snap, the order of the key "Type".
    EXPECT_LT(xml.indexOf("Type=\"Headtext\""), xml.indexOf("Type=\"Snap\""));
}

TEST(XmlDatapacket, ReaderIgnoresLetterCaseAndUnknownAttributes)
{
    // Element and attribute names in mixed case, unknown attributes and the LCID and RowState
    // attributes must all be accepted. The second row gives only Type, so its Color reads as null.
    const QByteArray xml =
        "<?xml version=\"1.0\" standalone=\"yes\"?>\n"
        "<datapacket version=\"2.0\"><MetaData><fields>"
        "<field AttrName=\"Type\" FieldType=\"String\" width=\"8\" extra=\"1\"/>"
        "<Field attrname=\"Filled\" fieldtype=\"boolean\"/>"
        "<FIELD attrname=\"Color\" fieldtype=\"i4\"/>"
        "</fields><params LCID=\"1033\"/></MetaData>"
        "<RowData><row RowState=\"4\" type=\"Snap\" FILLED=\"true\" color=\"15\" unknown=\"x\"/>"
        "<ROW Type=\"Speed\"/></RowData></datapacket>";
    ClientDataSet table;
    ReadXmlDatapacket(table, xml, "test.xml");
    ASSERT_EQ(table.RecordCount(), 2);
    table.First();
    EXPECT_EQ(table.FieldByName("Type").AsString(), "Snap");
    EXPECT_TRUE(table.FieldByName("Filled").AsBoolean());
    EXPECT_EQ(table.FieldByName("Color").AsInteger(), 15);
    table.Next();
    EXPECT_TRUE(table.FieldByName("Color").IsNull());
}

TEST(XmlDatapacket, DamagedPacketsRaiseFormatErrorsNamingTheSource)
{
    // In order: empty input, plain text, an unclosed packet, a non-numeric i4 value, the type
    // "float", a row missing required field A, a packet without METADATA, and a foreign root
    // element.
    const char* damaged[] = {
        "",
        "not xml at all",
        "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"A\" fieldtype=\"i4\"/></FIELDS></METADATA><ROWDATA><ROW A=\"1\">",
        "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"A\" fieldtype=\"i4\"/></FIELDS></METADATA>"
        "<ROWDATA><ROW A=\"x1\"/></ROWDATA></DATAPACKET>",
        "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"A\" fieldtype=\"float\"/></FIELDS></METADATA></DATAPACKET>",
        "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"A\" fieldtype=\"i4\" required=\"true\"/>"
        "<FIELD attrname=\"B\" fieldtype=\"i4\"/></FIELDS></METADATA><ROWDATA><ROW B=\"1\"/></ROWDATA></DATAPACKET>",
        "<DATAPACKET><ROWDATA/></DATAPACKET>",
        "<OTHER/>",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        ClientDataSet table;
        try {
            ReadXmlDatapacket(table, text, "/x/bparam.xml");
            ADD_FAILURE() << "no error";
        } catch (const FormatError& error) {
            // The source path passed to the reader must appear in the message.
            EXPECT_TRUE(error.message().contains("/x/bparam.xml")) << error.message().toStdString();
        }
    }
}

TEST(BinaryDatapacket, RoundTripsEveryFieldType)
{
    ClientDataSet table;
    fillSample(table);
    const QString path = MakeTestDir("cds") + "/bcontrol.cds";
    // Saved with owner read and write permissions only; stat then requires the mode bits to be
    // exactly 0600.
    SaveDatapacket(table, path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // A binary datapacket begins with the four bytes "DMDP".
    EXPECT_TRUE(ReadFileBytes(path).startsWith("DMDP"));

    ClientDataSet loaded;
    LoadDatapacket(loaded, path);
    EXPECT_EQ(dump(loaded).toStdString(), dump(table).toStdString());
}

TEST(BinaryDatapacket, DamageIsRecognised)
{
    ClientDataSet table;
    fillSample(table);
    const QByteArray good = BinaryDatapacketBytes(table);
    QByteArray flipped = good;
    // XOR with 0x40 changes one bit of the middle byte, damaging the body without changing the
    // length.
    flipped[good.size() / 2] = char(flipped[good.size() / 2] ^ 0x40);
    QByteArray otherVersion = good;
    // Overwrites the byte right after the four-byte "DMDP" prefix.
    otherVersion[4] = 9;
    // Empty input, the last byte cut off, the flipped bit, the changed byte, and the prefix
    // followed by junk must each raise FormatError.
    const QByteArray cases[] = {QByteArray(), good.left(good.size() - 1), flipped, otherVersion, "DMDP garbage!"};
    for (const QByteArray& bytes : cases) {
        ClientDataSet loaded;
        EXPECT_THROW(ReadBinaryDatapacket(loaded, bytes, "bcontrol.cds"), FormatError);
    }
}

TEST(DatapacketFiles, MissingFoldersAndFilesRaiseIoErrors)
{
    ClientDataSet table;
    fillSample(table);
    const QString dir = MakeTestDir("keep");
    // Saving into a folder that does not exist and loading a file that does not exist both raise
    // IoError, not FormatError.
    EXPECT_THROW(SaveDatapacket(table, dir + "/missing-folder/bparam.xml"), IoError);
    EXPECT_THROW(LoadDatapacket(table, dir + "/none.cds"), IoError);
    // The name test accepts an upper-case ".XML" and rejects ".cds".
    EXPECT_TRUE(IsXmlDatapacketName("A.XML"));
    EXPECT_FALSE(IsXmlDatapacketName("bcontrol.cds"));
}

} // namespace
