// Value objects and the tag header rule.
#include "swf/swf_object.h"
#include "swf/swf_values.h"
#include "swf_test_util.h"

namespace {

// A tag whose body is a given run of bytes.
class BytesTag : public SWFObject {
public:
    // Fills the body with size copies of 0x5A, so the written body can be compared byte for byte
    // with the field.
    BytesTag(uint16_t code, int size) : SWFObject(code), body(size, '\x5A') {}
    // Only the body is written here; the tests expect WriteToStream, called through WriteTag, to
    // put the header in front of it.
    void WriteTagBody(BitsEngine& BE) override { BE.WriteBytes(body); }
    QByteArray body;
};

}  // namespace

TEST(SwfTagHeader, ShortAndLongForms)
{
    SWFObject end(TagEnd);
    SWFObject showFrame(TagShowFrame);
    // A short header is the 16-bit word code * 64 + length, stored low byte first: ShowFrame (code
    // 1, empty) gives 0x0040, written "40 00".
    EXPECT_EQ(Hex(WriteTag(end)), "00 00");
    EXPECT_EQ(Hex(WriteTag(showFrame)), "40 00");

    // Worked numbers: code 9 with 3 bytes is 9 * 64 + 3 = 0x0243 ("43 02"). With 63 bytes, length
    // 0x3F marks the long form and a 32-bit length follows. Codes 20, 36 and 60 take the long form
    // at any size: 20 * 64 + 63 = 0x053F ("3F 05").
    const struct { uint16_t code; int size; const char* header; } cases[] = {
        {9, 3, "43 02"},                 // short form
        {9, 62, "7E 02"},                // largest short form: 0x027E
        {9, 63, "7F 02 3F 00 00 00"},    // long form from 63 bytes
        {20, 10, "3F 05 0A 00 00 00"},   // DefineBitsLossless always long
        {36, 1, "3F 09 01 00 00 00"},    // DefineBitsLossless2 always long
        {60, 0, "3F 0F 00 00 00 00"},    // DefineVideoStream always long
    };
    for (const auto& c : cases) {
        BytesTag tag(c.code, c.size);
        const QByteArray bytes = WriteTag(tag);
        const QByteArray header = FromHex(c.header);
        // Only the header prefix is compared; the code and size go into the failure message to
        // tell the cases apart.
        EXPECT_EQ(Hex(bytes.left(header.size())), Hex(header)) << c.code << " " << c.size;
        EXPECT_EQ(bytes.mid(header.size()), tag.body);
        // BodySize is filled in by writing, and it counts the body only.
        EXPECT_EQ(tag.BodySize, uint32_t(c.size));
        // Reads the header back through ReadTagHeader and takes its Length bytes, so the length
        // field must agree with the body.
        EXPECT_EQ(TagBody(bytes), tag.body);
    }
}

TEST(SwfValues, RectangleKeepsItsPairsOrdered)
{
    SWFRect r;
    // Both pairs are given larger first; the rectangle stores each pair smaller first.
    r.SetRect(RectLTRB{100, 5, 10, 50});
    EXPECT_EQ(r.Xmin(), 10);
    EXPECT_EQ(r.Xmax(), 100);
    // Setting Ymax to -7, below Ymin 5, reorders the pair. Ymin takes -7, the old Ymin 5 becomes
    // Ymax, and the old Ymax 50 is dropped.
    r.SetYmax(-7);
    EXPECT_EQ(r.Ymin(), -7);
    EXPECT_EQ(r.Ymax(), 5);
    SWFRect copy;
    copy.Assign(r);
    EXPECT_EQ(copy.GetRect().Left, 10);
    EXPECT_EQ(copy.GetRec().Ymin, -7);
}

TEST(SwfValues, ColorTransformClampsItsTerms)
{
    SWFColorTransform cx;
    // Add terms are clamped to -255..255 and multiply terms to 0..256, as the four checks below
    // show.
    cx.SetAddR(300);
    cx.SetMultR(-5);
    EXPECT_EQ(cx.AddR, 255);
    EXPECT_EQ(cx.MultR, 0);
    cx.SetAddG(-400);
    EXPECT_EQ(cx.AddG, -255);
    cx.SetMultB(999);
    EXPECT_EQ(cx.MultB, 256);

    SWFColorTransform alphaOnly;
    alphaOnly.AddR = 9;  // not set through a setter: not reported
    // SetAddA sets both HasAdd and HasAlpha.
    alphaOnly.SetAddA(-20);
    EXPECT_TRUE(alphaOnly.HasAdd);
    EXPECT_TRUE(alphaOnly.HasAlpha);
    // No multiply setter was called, so the record carries add terms only.
    const SWFColorTransformRec rec = alphaOnly.GetRec();
    EXPECT_TRUE(rec.HasAddTerms);
    EXPECT_FALSE(rec.HasMultTerms);
    EXPECT_EQ(rec.AlphaAddTerm, -20);
    SWFColorTransform copy;
    copy.Assign(alphaOnly);
    EXPECT_EQ(copy.AddA, -20);
    EXPECT_TRUE(copy.HasAlpha);
}

TEST(SwfValues, ColoursFromColourValues)
{
    SWFRGB red;
    // The written bytes show that 255 lands in the red component.
    red.SetRGB(255);
    EXPECT_EQ(Hex(Written([&](BitsEngine& be) { be.WriteRGB(red.GetRGB()); })), "FF 00 00");

    // The constructor flag picks the starting alpha: 0 with alpha, 255 without.
    SWFRGBA c(true);
    EXPECT_EQ(c.A(), 0);  // made with alpha: transparent
    SWFRGBA opaque(false);
    EXPECT_EQ(opaque.A(), 255);
    // An alpha of 255 counts as no alpha; any lower value, such as 128, turns it on.
    opaque.SetRGBA(MakeSWFRGBA(1, 2, 3, 255));
    EXPECT_FALSE(opaque.HasAlpha());
    opaque.SetRGBA(MakeSWFRGBA(1, 2, 3, 128));
    EXPECT_TRUE(opaque.HasAlpha());
    EXPECT_EQ(opaque.GetRGBA(), MakeSWFRGBA(1, 2, 3, 128));
    // Switching alpha off puts A back to 255.
    opaque.SetHasAlpha(false);
    EXPECT_EQ(opaque.A(), 255);

    SWFRGBA fromPlain(true);
    // Taking a plain RGB value gives full alpha, even on an object made with alpha.
    fromPlain.Assign(red);
    EXPECT_EQ(fromPlain.GetRGBA(), MakeSWFRGBA(255, 0, 0, 255));
}

TEST(SwfValues, MatrixScaleAndTranslate)
{
    SWFMatrix m;
    // The untouched matrix writes as one zero byte: no scale or rotate flags and a zero bit count
    // for the translation, padded out.
    EXPECT_EQ(Hex(Written([&](BitsEngine& be) { be.WriteMatrix(m.GetRec()); })), "00");
    m.SetScale(1.0f, 0.5f);
    m.SetTranslate(380, 9600);
    EXPECT_TRUE(m.HasScale);
    // Scales are stored as 16.16 fixed point: 1.0 is 0x10000 and 0.5 is 0x8000.
    EXPECT_EQ(m.ScaleX, 0x10000);
    EXPECT_EQ(m.ScaleY, 0x8000);
    SWFMatrix copy;
    copy.Assign(m);
    EXPECT_EQ(copy.TranslateY, 9600);
    EXPECT_EQ(copy.ScaleY, 0x8000);
}
