// The bit writer: packing of bit fields, aligned integers, texts and the bit-packed records.
#include "swf/bits_engine.h"
#include "swf_test_util.h"

TEST(BitsEngine, PacksBitFieldsMostSignificantFirst)
{
    // Five bits 10110 and three bits 011 make one byte and leave nothing pending.
    EXPECT_EQ(Hex(Written([](BitsEngine& be) {
                  // 10110 followed by 011 is 1011 0011, 0xB3.
                  be.WriteBits(0b10110, 5);
                  be.WriteBits(0b011, 3);
              })),
              "B3");
    // Bits = 0 writes nothing and keeps the pending bits.
    EXPECT_EQ(Hex(Written([](BitsEngine& be) {
                  be.WriteBits(0b1, 1);
                  be.WriteBits(0xFFFF, 0);
                  // 1 and then 0000001 give 1000 0001, 0x81.
                  be.WriteBits(0b0000001, 7);
              })),
              "81");
    // A negative value goes out in two's complement in its width.
    EXPECT_EQ(Hex(Written([](BitsEngine& be) { be.WriteBits(uint32_t(-2), 4); })), "E0");
    // 32 bits with 7 pending.
    EXPECT_EQ(Hex(Written([](BitsEngine& be) {
                  // Seven ones and 32 ones make 39 ones; the fortieth bit pads with zero, so the
                  // last byte is FE.
                  be.WriteBits(0x7F, 7);
                  be.WriteBits(0xFFFFFFFF, 32);
              })),
              "FF FF FF FF FE");
}

TEST(BitsEngine, ByteIsPackedWhenBitsArePending)
{
    MemoryStream stream;
    BitsEngine be(&stream);
    // WriteByte with three bits pending goes into the bit stream: 101 then 10101011 fill B5 and
    // leave 011 waiting.
    be.WriteBits(0b101, 3);
    be.WriteByte(0xAB);
    EXPECT_EQ(Hex(stream.data()), "B5");
    be.FlushLastByte(true);  // 011 completed with zero bits
    EXPECT_EQ(Hex(stream.data()), "B5 60");
    be.FlushLastByte(true);  // nothing pending: nothing written
    EXPECT_EQ(stream.size(), 2);
}

TEST(BitsEngine, WordsAndDoubleWordsAreAlignedFirst)
{
    EXPECT_EQ(Hex(Written([](BitsEngine& be) {
                  // WriteWord first pads the pending 111 to E0, then writes little-endian words
                  // and double words.
                  be.WriteBits(0b111, 3);
                  be.WriteWord(0x1234);
                  be.WriteDWord(0x89ABCDEF);
              })),
              "E0 34 12 EF CD AB 89");
    EXPECT_EQ(Hex(Written([](BitsEngine& be) {
                  be.WriteBits(0b1, 1);
                  // FlushLastByte(false) drops the pending bit rather than writing it, so only 22
                  // appears.
                  be.FlushLastByte(false);
                  be.WriteByte(0x22);
              })),
              "22");
}

TEST(BitsEngine, WritesTextsAsUtf8)
{
    // A zero ends each text unless false is passed, and non-ASCII characters go out as UTF-8.
    EXPECT_EQ(Hex(Written([](BitsEngine& be) { be.WriteString("ab"); })), "61 62 00");
    EXPECT_EQ(Hex(Written([](BitsEngine& be) { be.WriteString(QString::fromUtf8("é€"), true); })),
              "C3 A9 E2 82 AC 00");
    EXPECT_EQ(Hex(Written([](BitsEngine& be) { be.WriteString("ab", false); })), "61 62");
}

TEST(BitsEngine, FrameRectangleAndZeroRecords)
{
    const SWFRectRec frame{0, 7380, 0, 9900};
    // The largest value 9900 needs 15 signed bits, so the five-bit width field 01111 leads, and 5
    // + 4 × 15 = 65 bits fill nine bytes.
    const QByteArray bytes = Written([&](BitsEngine& be) { be.WriteRect(frame); });
    EXPECT_EQ(Hex(bytes), "78 00 03 9A 80 00 13 56 00");
    MemoryStream in(bytes);
    BitsEngine reader(&in);
    const SWFRectRec back = reader.ReadRect();
    EXPECT_EQ(back.Xmax, 7380);
    EXPECT_EQ(back.Ymax, 9900);

    // An all-zero rectangle, matrix or colour transform writes only its zero header bits, padded
    // to one byte.
    EXPECT_EQ(Hex(Written([](BitsEngine& be) { be.WriteRect(SWFRectRec{}); })), "00");
    EXPECT_EQ(Hex(Written([](BitsEngine& be) { be.WriteMatrix(SWFMatrixRec{}); })), "00");
    EXPECT_EQ(Hex(Written([](BitsEngine& be) { be.WriteColorTransform(SWFColorTransformRec{}); })), "00");
    // The platform rectangle is ordered first.
    EXPECT_EQ(Hex(Written([](BitsEngine& be) { be.WriteRect(RectLTRB{7380, 9900, 0, 0}); })),
              "78 00 03 9A 80 00 13 56 00");
}

TEST(BitsEngine, MatrixWithTranslationOnly)
{
    const SWFMatrixRec m = MakeSWFMatrix(false, false, 0, 0, 0, 0, 0, 9300);
    // No scale or rotate flags, then the width 01111 set by 9300, X as fifteen zero bits and Y
    // 9300 in the following fifteen.
    EXPECT_EQ(Hex(Written([&](BitsEngine& be) { be.WriteMatrix(m); })), "1E 00 01 22 A0");
}

TEST(BitsEngine, MatrixAndColorTransformReadBack)
{
    const SWFMatrixRec m = MakeSWFMatrix(true, true, 0x10000, -0x8000, 123, -456, -20, 65535);
    SWFColorTransformRec cx;
    cx.HasAlpha = true;
    cx.HasAddTerms = true;
    cx.HasMultTerms = true;
    cx.RedAddTerm = -255;
    cx.GreenAddTerm = 7;
    cx.AlphaAddTerm = 100;
    cx.RedMultTerm = 256;
    cx.BlueMultTerm = 3;
    cx.AlphaMultTerm = 128;
    const QByteArray bytes = Written([&](BitsEngine& be) {
        be.WriteBits(0b1, 1);  // records begin wherever the bit position stands
        be.WriteMatrix(m);
        be.WriteColorTransform(cx);
    });
    MemoryStream in(bytes);
    BitsEngine r(&in);
    // The reader skips the same single bit before the matrix, as the writer wrote it.
    r.ReadBits(1);
    const SWFMatrixRec mb = r.ReadMatrix();
    EXPECT_TRUE(mb.HasScale && mb.HasRotate);
    EXPECT_EQ(mb.ScaleX, 0x10000);
    EXPECT_EQ(mb.ScaleY, -0x8000);
    EXPECT_EQ(mb.RotateSkew1, 123);
    EXPECT_EQ(mb.RotateSkew0, -456);
    EXPECT_EQ(mb.TranslateX, -20);
    EXPECT_EQ(mb.TranslateY, 65535);
    const SWFColorTransformRec cb = r.ReadColorTransform(true);
    EXPECT_EQ(cb.RedAddTerm, -255);
    EXPECT_EQ(cb.GreenAddTerm, 7);
    EXPECT_EQ(cb.AlphaAddTerm, 100);
    EXPECT_EQ(cb.RedMultTerm, 256);
    EXPECT_EQ(cb.BlueMultTerm, 3);
    EXPECT_EQ(cb.AlphaMultTerm, 128);
    // Reading both records uses up all the written bytes.
    EXPECT_EQ(in.pos(), in.size());
}

TEST(BitsEngine, ColorTransformWithoutAlphaLeavesAlphaTermsOut)
{
    SWFColorTransformRec cx;
    cx.HasAddTerms = true;
    cx.RedAddTerm = 1;
    cx.GreenAddTerm = -1;
    cx.AlphaAddTerm = 200;  // ignored without alpha: the width stays 2
    // The bits are 1, 0, width 0010, then red 01, green 11 (-1) and blue 00: 1000 1001 1100 0000.
    EXPECT_EQ(Hex(Written([&](BitsEngine& be) { be.WriteColorTransform(cx); })), "89 C0");
}

TEST(SwfRecords, BitCountsAndFixedPoint)
{
    const struct { int64_t value; int bits; } signedCases[] = {{-8, 5}, {7, 4}, {8, 5}, {0, 0}, {1, 2}, {-4, 4}};
    for (const auto& c : signedCases)
        EXPECT_EQ(GetSignedBitsCount(c.value, 1), c.bits) << c.value;
    EXPECT_EQ(GetBitsCount(0), 0);
    EXPECT_EQ(GetBitsCount(1), 1);
    EXPECT_EQ(GetBitsCount(0x80000000u), 0);
    // SingleToWord is 8.8 fixed point: 29.97 gives the integer part 0x1D and 0.97 × 256 = 248.3,
    // cut to 0xF8.
    EXPECT_EQ(SingleToWord(12.0f), 0x0C00);
    EXPECT_EQ(SingleToWord(29.97f), 0x1DF8);
    EXPECT_EQ(Hex(Written([](BitsEngine& be) { be.WriteWord(SingleToWord(29.97f)); })), "F8 1D");
    EXPECT_FLOAT_EQ(WordToSingle(0x0C80), 12.5f);
    // SingleToFixed is 16.16: 1.0 is 0x10000 and -0.5 is -32768.
    EXPECT_EQ(SingleToFixed(1.0f), 0x10000);
    EXPECT_EQ(SingleToFixed(-0.5f), -32768);
    EXPECT_FLOAT_EQ(FixedToSingle(0x18000), 1.5f);
    // CheckBit counts bits from 1, so 0x0004 has bit 3 set.
    EXPECT_TRUE(CheckBit(0x0004, 3));
    EXPECT_FALSE(CheckBit(0x0004, 2));
    // Red goes in the lowest byte and alpha in the highest.
    EXPECT_EQ(MakeSWFRGBA(1, 2, 3, 4), 0x04030201u);
    const SWFRGBRec red = MakeSWFRGB(0x000000FFu);
    EXPECT_EQ(red.R, 255);
    EXPECT_EQ(red.B, 0);
    // With true each coordinate is multiplied by 20 and each pair is ordered: left 10 and right 2
    // give Xmin 40 and Xmax 200.
    const SWFRectRec r = MakeSWFRect(RectLTRB{10, 5, 2, 1}, true);
    EXPECT_EQ(r.Xmin, 40);
    EXPECT_EQ(r.Xmax, 200);
    EXPECT_EQ(r.Ymin, 20);
    EXPECT_EQ(r.Ymax, 100);
}

TEST(BitsEngine, ReadsPrimitivesBack)
{
    const QByteArray bytes = Written([](BitsEngine& be) {
        be.WriteSingle(1.25f);
        be.WriteFixed(-2.5f);
        be.WriteRGB(MakeSWFRGB(1, 2, 3));
        be.WriteRGBA(MakeSWFRGBA(4, 5, 6, 7));
        be.WriteString(QString::fromUtf8("Zoë"));
        be.WriteBits(uint32_t(-3), 5);
    });
    MemoryStream in(bytes);
    BitsEngine r(&in);
    EXPECT_FLOAT_EQ(r.ReadSingle(), 1.25f);
    EXPECT_FLOAT_EQ(r.ReadFixed(), -2.5f);
    EXPECT_EQ(r.ReadRGB().G, 2);
    EXPECT_EQ(r.ReadRGBA(), MakeSWFRGBA(4, 5, 6, 7));
    EXPECT_EQ(r.ReadString(), QString::fromUtf8("Zoë"));
    // ReadSBits sign-extends the five bits 11101 back to -3.
    EXPECT_EQ(r.ReadSBits(5), -3);
    // The stream is used up, so a further word read throws FormatError.
    EXPECT_THROW(r.ReadWord(), FormatError);
}
