// Images of the object layer: formats by extension, lossless pixel data of every layout,
// transparency, JPEG data with and without an alpha plane, progressive JPEGs.
#include "flash_test_movie.h"
#include "flash_test_pictures.h"
#include "swf/bitmap_tags.h"
#include "swf/flash_image.h"
#include "swf/jpeg_size.h"
#include "swf/jpeg_whole.h"
#include "swf_test_util.h"

#include "platform/errors.h"

using namespace flashtest;

namespace {

QByteArray ImageTag(FlashImage& image)
{
    // Gives the image's whole tag, header included.
    return Written([&](BitsEngine& be) { image.WriteToStream(be); });
}

// A 10 x 2 picture of 24 bits: blue x, green y, red 200.
QByteArray Bmp24()
{
    // The lambda returns each pixel's bytes in file order: blue, green, red.
    return Bmp(10, 2, 24, QByteArray(), [](int x, int y) { return Bytes({x, y, 200}); });
}

}  // namespace

TEST(FlashImage, ExtensionDecidesTheFormat)
{
    const QString dir = MakeTestDir("image-ext");
    auto movie = PixelMovie();
    // The extension is matched without regard to case, so "p.Jpeg" is taken as a JPEG.
    FlashImage* jpeg = movie->AddImage(WriteJpeg(dir, "p.Jpeg", 8, 6));
    EXPECT_TRUE(jpeg->AsJPEG);
    // The JPEG data stays as the file held it, and its size is read from that data.
    EXPECT_EQ(jpeg->DataState, ImageDataJpegFile);
    EXPECT_EQ(jpeg->Width(), 8);
    EXPECT_EQ(jpeg->Height(), 6);
    EXPECT_EQ(jpeg->MinVersion(), 2);

    const QString png = WriteFile(dir, "p.png", QByteArray("not read"));
    try {
        // The file holds no picture at all. The refusal comes from the ".png" extension before
        // anything is read.
        movie->AddImage(png);
        ADD_FAILURE() << "a PNG picture was taken";
    } catch (const FormatError& e) {
        EXPECT_EQ(e.message(), "Image format \"PNG\" not supported!");
    }
    try {
        jpeg->LoadAlphaFromFile(dir + "/p.Jpeg");
        ADD_FAILURE() << "a JPEG alpha picture was taken";
    } catch (const FormatError& e) {
        EXPECT_EQ(e.message(), "Image format \"JPEG\" for alpha not supported!");
    }
    // The refused alpha picture leaves the image without alpha.
    EXPECT_FALSE(jpeg->HasAlpha);
    // Neither refusal added an image, so only the JPEG counts.
    EXPECT_EQ(movie->ImageList().Count(), 1);
}

TEST(FlashImage, TwentyFourBitPictureBecomesOpaqueARGB)
{
    const QString dir = MakeTestDir("image-24");
    auto movie = PixelMovie();
    FlashImage* image = movie->AddImage(WriteFile(dir, "p.bmp", Bmp24()));
    const QByteArray tag = ImageTag(*image);
    // DefineBitsLossless always has the long header.
    EXPECT_EQ(Hex(tag.left(2)), "3F 05");
    const auto back = ReadBack<SWFDefineBitsLossless>(tag);
    EXPECT_EQ(back->CharacterId, 1);
    EXPECT_EQ(back->BitmapFormat, Bitmap32Bit);
    EXPECT_EQ(back->BitmapWidth, 10);
    EXPECT_EQ(back->BitmapHeight, 2);
    // The pixel data is zlib-compressed. Inflating it gives 10 × 2 pixels of 4 bytes each, which
    // is 80 bytes.
    const QByteArray pixels = Inflate(back->Data);
    ASSERT_EQ(pixels.size(), 80);
    // Pixel (0, 0) reads as alpha FF, red 200 (C8), green 0, blue 0.
    EXPECT_EQ(Hex(pixels.left(4)), "FF C8 00 00");
    // Offset 4 × (10 + 3) is the pixel at x 3 of row 1, so green is 1 and blue is 3.
    EXPECT_EQ(Hex(pixels.mid(4 * (10 + 3), 4)), "FF C8 01 03");
    EXPECT_EQ(image->MinVersion(), 2);
}

TEST(FlashImage, ColourMappedRowsArePaddedToFourBytes)
{
    const QString dir = MakeTestDir("image-8");
    auto movie = PixelMovie();
    const QByteArray file = Bmp(10, 2, 8, GreyPalette(4, 0), [](int x, int) { return Bytes({x % 4}); });
    FlashImage* image = movie->AddImage(WriteFile(dir, "p.bmp", file));
    // The file's four palette entries give ColorCount 4. The tag stores one less, 3, as
    // BitmapColorTableSize.
    EXPECT_EQ(image->ColorCount, 4);
    EXPECT_FALSE(image->HasAlpha);
    const auto back = ReadBack<SWFDefineBitsLossless>(ImageTag(*image));
    EXPECT_EQ(back->TagID, TagDefineBitsLossless);
    EXPECT_EQ(back->BitmapFormat, BitmapColorMapped);
    EXPECT_EQ(back->BitmapColorTableSize, 3);
    const QByteArray data = Inflate(back->Data);
    // The data is four 3-byte colours followed by two rows. Each row of 10 index bytes is padded
    // to 12, giving 12 + 24 = 36 bytes.
    ASSERT_EQ(data.size(), 4 * 3 + 2 * 12);
    EXPECT_EQ(Hex(data.left(6)), "00 00 00 01 01 01");
    // Row 0 holds x % 4 for x from 0 to 9, followed by two zero padding bytes.
    EXPECT_EQ(Hex(data.mid(12, 12)), "00 01 02 03 00 01 02 03 00 01 00 00");
}

TEST(FlashImage, TransparentPaletteEntryGivesLossless2)
{
    const QString dir = MakeTestDir("image-transparent");
    auto movie = PixelMovie();
    QByteArray palette = GreyPalette(3, 255);
    // Palette entries are four bytes wide, so byte 7 is the last byte of entry 1, which
    // GreyPalette set to 255.
    palette[3 + 4] = 0;  // entry 1 is transparent
    const QByteArray file = Bmp(4, 1, 8, palette, [](int x, int) { return Bytes({x % 3}); });
    FlashImage* image = movie->AddImage(WriteFile(dir, "p.bmp", file));
    EXPECT_TRUE(image->HasAlpha);
    EXPECT_EQ(image->MinVersion(), 3);
    const auto back = ReadBack<SWFDefineBitsLossless2>(ImageTag(*image));
    EXPECT_EQ(back->TagID, TagDefineBitsLossless2);
    const QByteArray data = Inflate(back->Data);
    // With an alpha channel, each colour table entry takes four bytes. Entry 1 comes out as all
    // zeros, while entries 0 and 2 keep alpha FF.
    EXPECT_EQ(Hex(data.left(12)), "00 00 00 FF 00 00 00 00 02 02 02 FF");
}

TEST(FlashImage, ThirtyTwoBitAlphaIsHonouredOnlyWhenAsked)
{
    const QString dir = MakeTestDir("image-32");
    const QByteArray file = Bmp(2, 1, 32, QByteArray(), [](int x, int) { return Bytes({10, 20, 30, x * 128}); });
    const QString path = WriteFile(dir, "p.bmp", file);
    const QString noAlpha =
        WriteFile(dir, "q.bmp", Bmp(2, 1, 32, QByteArray(), [](int, int) { return Bytes({10, 20, 30, 0}); }));
    struct Case {
        QString path;
        bool useBitmapAlpha;
        const char* pixels;
    } cases[] = {
        {path, false, "FF 1E 14 0A FF 1E 14 0A"},
        {path, true, "00 00 00 00 80 1E 14 0A"},
        {noAlpha, true, "FF 1E 14 0A FF 1E 14 0A"},
    };
    for (const Case& c : cases) {
        auto movie = PixelMovie();
        movie->UseBitmapAlpha = c.useBitmapAlpha;
        FlashImage* image = movie->AddImage(c.path);
        const auto back = ReadBack<SWFDefineBitsLossless2>(ImageTag(*image));
        // Each case, even the all-opaque ones, is written as DefineBitsLossless2.
        EXPECT_EQ(back->TagID, TagDefineBitsLossless2);
        EXPECT_EQ(Hex(Inflate(back->Data)), c.pixels) << c.useBitmapAlpha;
    }
}

TEST(FlashImage, JpegWithAlphaPlane)
{
    const QString dir = MakeTestDir("image-jpeg-alpha");
    const QString jpegPath = WriteJpeg(dir, "p.jpg", 4, 3);
    QFile jpegFile(jpegPath);
    ASSERT_TRUE(jpegFile.open(QIODevice::ReadOnly));
    const QByteArray jpegBytes = jpegFile.readAll();

    auto movie = PixelMovie();
    FlashImage* image = movie->AddImage(jpegPath);
    image->LoadAlphaFromFile(WriteFile(
        dir, "a.bmp", Bmp(4, 3, 8, GreyPalette(256, 0), [](int x, int y) { return Bytes({x + 4 * y}); })));
    EXPECT_TRUE(image->HasAlpha);
    const QByteArray tag = ImageTag(*image);
    const QByteArray body = TagBody(tag);
    EXPECT_EQ(ReadBack<SWFDefineBitsJPEG3>(tag)->TagID, TagDefineBitsJPEG3);
    // The offset of the alpha data counts the JPEG data with the four codes before it.
    EXPECT_EQ(U32(body, 2), uint32_t(jpegBytes.size() + 4));
    // After the character id and the 4-byte offset come the four codes and then the file's own
    // start marker.
    EXPECT_EQ(Hex(body.mid(6, 6)), "FF D9 FF D8 FF D8");
    EXPECT_EQ(body.mid(10, jpegBytes.size()), jpegBytes);
    // What follows the JPEG data inflates to the 4 × 3 alpha plane, whose values x + 4y run from 0
    // to 11.
    EXPECT_EQ(Hex(Inflate(body.mid(10 + jpegBytes.size()))), "00 01 02 03 04 05 06 07 08 09 0A 0B");
    EXPECT_EQ(image->MinVersion(), 3);

    // A 4-bit alpha picture gives its nibbles, high one first.
    FlashImage* nibbles = movie->AddImage(jpegPath);
    nibbles->LoadAlphaFromFile(WriteFile(dir, "n.bmp", Bmp(4, 3, 4, GreyPalette(16, 0), [](int x, int y) {
                                             // One byte holds the pixels x and x + 1, so odd x
                                             // adds no byte. Row 0 gives 0x01 and 0x23, which read
                                             // as 00 01 02 03.
                                             return x % 2 == 0 ? Bytes({(x + y) << 4 | (x + y + 1)}) : QByteArray();
                                         })));
    EXPECT_EQ(Hex(nibbles->AlphaData()), "00 01 02 03 01 02 03 04 02 03 04 05");

    // An alpha picture of another size is ignored.
    FlashImage* other = movie->AddImage(jpegPath);
    other->LoadAlphaFromFile(WriteFile(dir, "b.bmp", Bmp(5, 3, 8, GreyPalette(256, 0), [](int, int) {
                                           return Bytes({1});
                                       })));
    // The alpha picture is refused, so the image stays a DefineBitsJPEG2.
    EXPECT_FALSE(other->HasAlpha);
    EXPECT_EQ(ReadBack<SWFDefineBitsJPEG2>(ImageTag(*other))->TagID, TagDefineBitsJPEG2);
}

TEST(FlashImage, ProgressiveJpegIsEncodedAgainAsBaseline)
{
    const QString dir = MakeTestDir("image-progressive");
    const QString path = WriteProgressiveJpeg(dir, "p.jpg", 12, 7);
    ASSERT_FALSE(path.isEmpty());
    uint16_t w = 0, h = 0;
    GetJPEGSize(path, w, h);
    // GetJPEGSize reports width 0 for this file, which confirms the test picture really is
    // progressive.
    ASSERT_EQ(w, 0) << "the test picture is not progressive";

    auto movie = PixelMovie();
    FlashImage* image = movie->AddImage(path);
    // Loading re-encodes the picture, and that gives it a known width and height.
    EXPECT_EQ(image->DataState, ImageDataJpegReencoded);
    EXPECT_EQ(image->Width(), 12);
    EXPECT_EQ(image->Height(), 7);
    const QString again = WriteFile(dir, "again.jpg", image->ImageData());
    // The re-encoded data is a JPEG whose size GetJPEGSize can read.
    GetJPEGSize(again, w, h);
    EXPECT_EQ(w, 12);
    EXPECT_EQ(h, 7);
    // The re-encoded data is written after the same four codes that a kept file gets.
    EXPECT_EQ(Hex(TagBody(ImageTag(*image)).mid(2, 6)), "FF D9 FF D8 FF D8");

    // Without conversion the file is kept as it is, of unknown size, until conversion is asked.
    FlashImage kept(movie.get(), QString());
    kept.SetConvertProgressive(false);
    kept.LoadFromFile(path);
    EXPECT_EQ(kept.DataState, ImageDataJpegFile);
    EXPECT_EQ(kept.Width(), 0);
    kept.SetConvertProgressive(true);
    // Turning the conversion on after loading re-encodes the kept data at once.
    EXPECT_EQ(kept.DataState, ImageDataJpegReencoded);
    EXPECT_EQ(kept.Width(), 12);
}

TEST(FlashImage, JpegCutShortIsRefusedNamingTheFile)
{
    const QString dir = MakeTestDir("image-cut");
    const QByteArray whole = EncodeJpeg(Ramp(64, 48), 80);
    ASSERT_TRUE(whole.endsWith("\xFF\xD9"));
    auto movie = PixelMovie();
    // Cut inside the image data, or just before the end marker.
    for (int cut : {whole.size() / 2, whole.size() - 2}) {
        const QString path = WriteFile(dir, QString("cut%1.jpg").arg(cut), whole.left(cut));
        try {
            movie->AddImage(path);
            ADD_FAILURE() << "a JPEG cut at byte " << cut << " was taken";
        } catch (const FormatError& e) {
            // The error message must end with the full path of the file.
            EXPECT_TRUE(e.message().endsWith(": " + path)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains("cut short")) << e.message().toStdString();
        }
    }
    // Neither refused file was added to the movie.
    EXPECT_EQ(movie->ImageList().Count(), 0);
    // Bytes after the end marker do no harm.
    FlashImage* trailing = movie->AddImage(WriteFile(dir, "trailing.jpg", whole + "extra"));
    // Extra bytes after the end marker still leave the data as a kept file.
    EXPECT_EQ(trailing->DataState, ImageDataJpegFile);
}

TEST(FlashImage, JpegIsWholeFollowsSegmentsAndScans)
{
    const QByteArray whole = EncodeJpeg(Ramp(16, 16), 80);
    const QByteArray minimal = Bytes({0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02, 0x12, 0xFF, 0x00, 0xFF, 0xD0, 0x34,
                                      0xFF, 0xFF, 0xD9});
    // In the case "segment length past the end", the big-endian length 0x4000 = 16384 reaches far
    // beyond the eight bytes present.
    const struct { const char* name; QByteArray bytes; bool whole; } cases[] = {
        {"encoded picture", whole, true},
        {"stuffed byte, restart and fill bytes in the scan", minimal, true},
        {"no end marker", whole.left(whole.size() - 2), false},
        {"cut in a segment", whole.left(20), false},
        {"only the start marker", Bytes({0xFF, 0xD8}), false},
        {"no start marker", whole.mid(2), false},
        {"segment length past the end", Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x40, 0x00, 0xFF, 0xD9}), false},
        {"scan data runs to the end", Bytes({0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02, 0x12, 0xFF, 0x00, 0x34}), false},
        {"empty", QByteArray(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JpegIsWhole(c.bytes), c.whole) << c.name;
}

TEST(FlashImage, LoadHandlerCanTakeOverTheLoading)
{
    const QString dir = MakeTestDir("image-handler");
    const QString path = WriteFile(dir, "p.bmp", Bmp24());
    auto movie = PixelMovie();
    QStringList asked;
    // Setting load to false stops the image's own loading. The handler instead fills the image
    // from p.bmp.
    movie->OnLoadImage = [&](FlashImage& image, const QString& fileName, bool& load) {
        asked << fileName;
        load = false;
        image.GetReader().LoadFromFile(path);
        image.TakeReaderFormat();
    };
    // The ".xyz" file does not exist, yet the image takes the size and tag of the picture the
    // handler loaded.
    FlashImage* image = movie->AddImage(dir + "/other.xyz");
    EXPECT_EQ(asked, QStringList{dir + "/other.xyz"});
    EXPECT_EQ(image->Width(), 10);
    EXPECT_EQ(ReadBack<SWFDefineBitsLossless>(ImageTag(*image))->BitmapWidth, 10);

    FlashImage empty(movie.get(), QString());
    // Writing an image that has nothing loaded throws ProgramError.
    EXPECT_THROW(ImageTag(empty), ProgramError);
}

TEST(FlashImage, AKindTheImageDoesNotReadGoesToTheMoviesLoader)
{
    const QString dir = MakeTestDir("image-other-kind");
    const QString bmp = WriteFile(dir, "p.bmp", Bmp24());
    const QString png = WriteFile(dir, "p.png", QByteArray("not read"));
    auto movie = PixelMovie();
    QStringList asked;
    movie->OnLoadOtherImage = [&](FlashImage& image, const QString& fileName) {
        asked << fileName;
        image.GetReader().LoadFromFile(bmp);
        image.TakeReaderFormat();
    };
    FlashImage* image = movie->AddImage(png);
    EXPECT_EQ(asked, QStringList{png});
    EXPECT_EQ(image->Width(), 10);
    // A BMP is read by the image itself, so the loader of other kinds is not called again.
    movie->AddImage(bmp);  // a kind the image reads itself
    EXPECT_EQ(asked.size(), 1);
}

TEST(FlashImage, AssignCopiesPixelsAndData)
{
    const QString dir = MakeTestDir("image-assign");
    auto movie = PixelMovie();
    FlashImage* image = movie->AddImage(WriteFile(dir, "p.bmp", Bmp24()));
    FlashImage copy(nullptr, QString());
    copy.Assign(*image);
    EXPECT_EQ(copy.GetCharacterId(), image->GetCharacterId());
    // The copy was made without an owner, and Assign gives it the source's movie.
    EXPECT_EQ(copy.Owner(), movie.get());
    EXPECT_EQ(ImageTag(copy), ImageTag(*image));
}
