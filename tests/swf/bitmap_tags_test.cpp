// Bitmap tags and the JPEG size probe.
#include "swf/bitmap_tags.h"
#include "swf/jpeg_size.h"
#include "swf_test_util.h"
#include "test_support.h"

#include <QFile>

namespace {

// Puts the bytes in a file under the jpeg_size test folder and gives back its path for
// GetJPEGSize.
QString WriteFile(const QString& name, const QByteArray& bytes)
{
    const QString path = MakeTestDir("jpeg_size") + "/" + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// Both start at 7, a value no case here yields, so a test can tell that GetJPEGSize left them
// untouched.
struct ProbeResult {
    uint16_t width = 7;
    uint16_t height = 7;
};

ProbeResult Probe(const char* name, const QByteArray& bytes)
{
    ProbeResult r;
    GetJPEGSize(WriteFile(name, bytes), r.width, r.height);
    return r;
}

// A zlib stream of the bytes (qCompress puts a 4-byte length before it).
QByteArray Compress(const QByteArray& plain)
{
    return qCompress(plain).mid(4);
}

}  // namespace

TEST(JpegSize, FindsTheFrameHeader)
{
    const QByteArray app0 = FromHex("FF E0 00 10 4A 46 49 46 00 01 01 00 00 01 00 01 00 00");
    const QByteArray sof0 = FromHex("FF C0 00 11 08 00 F0 01 40 03 01 22 00 02 11 01 03 11 01");
    // APP0 with length 16 is skipped; in SOF0, after its length 0x11 and the one byte 08, come
    // height 00 F0 = 240 and width 01 40 = 320.
    const ProbeResult plain = Probe("plain.jpg", FromHex("FF D8") + app0 + sof0);
    EXPECT_EQ(plain.height, 240);
    EXPECT_EQ(plain.width, 320);

    // Restart codes, FF 01 and fill bytes are stepped over without a length.
    const ProbeResult steps = Probe("steps.jpg", FromHex("FF D8 FF D0 FF 01 FF FF") + app0 +
                                                     FromHex("FF C1 00 11 08 00 10 00 20"));
    // SOF1 (FF C1) counts as a frame header as well, giving height 16 and width 32.
    EXPECT_EQ(steps.height, 16);
    EXPECT_EQ(steps.width, 32);
}

TEST(JpegSize, LeavesTheSizeAloneWhenItFindsNone)
{
    const struct { const char* name; const char* bytes; } cases[] = {
        {"notjpeg.jpg", "89 50 4E 47 0D 0A"},
        {"progressive.jpg", "FF D8 FF C2 00 11 08 00 F0 01 40"},
        {"zerolength.jpg", "FF D8 FF E0 00 00 FF C0 00 11 08 00 F0 01 40"},   // damaged length: stop
        {"onelength.jpg", "FF D8 FF E0 00 01 FF C0 00 11 08 00 F0 01 40"},
        {"pastend.jpg", "FF D8 FF E0 7F FF 00 00"},
        {"cut.jpg", "FF D8 FF C0 00 11"},
        {"empty.jpg", ""},
    };
    // A non-JPEG start, a progressive frame header, segment lengths 0 and 1, a length past the
    // end, a cut header and an empty file all leave 7 by 7.
    for (const auto& c : cases) {
        const ProbeResult r = Probe(c.name, FromHex(c.bytes));
        EXPECT_EQ(r.width, 7) << c.name;
        EXPECT_EQ(r.height, 7) << c.name;
    }
    uint16_t w = 0, h = 0;
    // A missing file is not treated as a file without a size: it throws IoError.
    EXPECT_THROW(GetJPEGSize(MakeTestDir("jpeg_size") + "/missing.jpg", w, h), IoError);
}

TEST(BitmapTags, JpegDataIsFramed)
{
    SWFDefineBitsJPEG2 whole;
    whole.CharacterId = 3;
    whole.Data = FromHex("FF D8 01 02 FF D9");
    const QByteArray bytes = WriteTag(whole);
    // The body is the id 3 as two bytes, then FF D9 FF D8 ahead of the data; reading back drops
    // them, so Data comes back as it was.
    EXPECT_EQ(Hex(TagBody(bytes)), "03 00 FF D9 FF D8 FF D8 01 02 FF D9");
    EXPECT_EQ(whole.MinVersion(), 2);
    const auto back = ReadBack<SWFDefineBitsJPEG2>(bytes);
    EXPECT_EQ(back->CharacterId, 3);
    EXPECT_EQ(back->Data, whole.Data);

    SWFDefineBits scan;
    scan.CharacterId = 1;
    scan.Data = FromHex("11 22");
    const QByteArray scanBytes = WriteTag(scan);
    // DefineBits wraps its data in FF D8 and FF D9, and reading strips that wrap again.
    EXPECT_EQ(Hex(TagBody(scanBytes)), "01 00 FF D8 11 22 FF D9");
    EXPECT_EQ(ReadBack<SWFDefineBits>(scanBytes)->Data, scan.Data);

    // An event writes the data itself.
    SWFDefineBitsJPEG2 streamed;
    // With OnDataWrite set, the event's bytes stand in place of Data with no framing added, and
    // they read back as Data.
    streamed.OnDataWrite = [](SWFObject&, BitsEngine& be) { be.WriteBytes(FromHex("AA BB")); };
    EXPECT_EQ(Hex(TagBody(WriteTag(streamed))), "00 00 AA BB");
    EXPECT_EQ(ReadBack<SWFDefineBitsJPEG2>(WriteTag(streamed))->Data, FromHex("AA BB"));
}

TEST(BitmapTags, Jpeg3OffsetCountsTheJpegBytes)
{
    const QByteArray plane = FromHex("00 80 FF 10 20 30");
    SWFDefineBitsJPEG3 tag;
    tag.CharacterId = 7;
    tag.Data = FromHex("FF D8 01 02 03 FF D9");
    tag.AlphaData = Compress(plane);
    EXPECT_EQ(tag.MinVersion(), 3);
    const QByteArray body = TagBody(WriteTag(tag));
    EXPECT_EQ(Hex(body.left(6)), "07 00 0B 00 00 00");  // 4 framing bytes + 7 data bytes
    EXPECT_EQ(Hex(body.mid(6, 11)), "FF D9 FF D8 FF D8 01 02 03 FF D9");
    // What follows the 11 JPEG bytes is the zlib stream of the alpha plane.
    EXPECT_EQ(Inflate(body.mid(17)), plane);

    const auto back = ReadBack<SWFDefineBitsJPEG3>(WriteTag(tag));
    EXPECT_EQ(back->CharacterId, 7);
    EXPECT_EQ(back->Data, tag.Data);
    EXPECT_EQ(Inflate(back->AlphaData), plane);
}

TEST(BitmapTags, LosslessHeaders)
{
    const QByteArray pixels = FromHex("FF 01 02 03 FF 04 05 06");
    SWFDefineBitsLossless truecolour;
    truecolour.CharacterId = 2;
    truecolour.BitmapFormat = Bitmap32Bit;
    truecolour.BitmapWidth = 2;
    truecolour.BitmapHeight = 1;
    truecolour.Data = Compress(pixels);
    const QByteArray bytes = WriteTag(truecolour);
    // The header starts 3F 05, the long form with all six length bits set, even though this length
    // would fit in them; the four length bytes count id, format, width and height (7) plus the
    // zlib data.
    EXPECT_EQ(Hex(bytes.left(13)), Hex(FromHex("3F 05") + QByteArray(1, char(7 + truecolour.Data.size())) +
                                        FromHex("00 00 00 02 00 05 02 00 01 00")));
    EXPECT_EQ(Inflate(bytes.mid(13)), pixels);
    const auto back = ReadBack<SWFDefineBitsLossless>(bytes);
    EXPECT_EQ(back->BitmapFormat, Bitmap32Bit);
    EXPECT_EQ(back->BitmapWidth, 2);
    EXPECT_EQ(back->BitmapHeight, 1);
    EXPECT_EQ(Inflate(back->Data), pixels);

    SWFDefineBitsLossless2 mapped;
    mapped.BitmapFormat = BitmapColorMapped;
    mapped.BitmapColorTableSize = 15;
    mapped.BitmapWidth = 4;
    mapped.BitmapHeight = 4;
    // This Data is stored as given and reads back byte for byte.
    mapped.Data = FromHex("78 9C 03 00 00 00 00 01");
    const QByteArray mappedBytes = WriteTag(mapped);
    EXPECT_EQ(Hex(mappedBytes.left(2)), "3F 09");
    // The body holds id 0, format 3, width 4, height 4, then the colour-table size 15 in one byte.
    EXPECT_EQ(Hex(TagBody(mappedBytes).left(8)), "00 00 03 04 00 04 00 0F");
    EXPECT_EQ(mapped.MinVersion(), 3);
    const auto mappedBack = ReadBack<SWFDefineBitsLossless2>(mappedBytes);
    EXPECT_EQ(mappedBack->BitmapColorTableSize, 15);
    EXPECT_EQ(mappedBack->Data, mapped.Data);
}
