/*
 * Loads a picture from a JPEG or BMP file, or through the owner's hooks, and writes it as a
 * DefineBitsJPEG2/3 or DefineBitsLossless/Lossless2 tag. JPEG files are kept by name and read
 * again at write time, unless they were re-encoded into imageData_. BMP pixels stay in a lazily
 * made BMPReader and are turned into zlib-packed lossless data on demand. DataState records which
 * of these forms the picture holds. Changes to palette or alpha clear imageData_, so WriteToStream
 * remakes it.
 */
#include "swf/flash_image.h"

#include "platform/errors.h"
#include "platform/file_bytes.h"
#include "platform/jpeg_file.h"
#include "platform/picture_file.h"
#include "swf/bitmap_tags.h"
#include "swf/flash_movie.h"
#include "swf/jpeg_size.h"
#include "swf/jpeg_whole.h"

#include <QFileInfo>
#include <cstring>
#include <zlib.h>

namespace {

// Quality of a JPEG re-encoded as baseline: the usual default of JPEG encoders.
constexpr int ReencodeJpegQuality = 90;
constexpr int MaxImageSide = 65535;
constexpr uint8_t OpaqueAlpha = 255;
// The codes put before a JPEG file in a bitmap tag: an end and a start of image.
constexpr uint16_t EndOfImageWord = 0xD9FF;
constexpr uint16_t StartOfImageWord = 0xD8FF;

QString ExtensionOf(const QString& fileName)
{
    return QFileInfo(fileName).suffix().toUpper();
}

QByteArray ZlibCompress(const QByteArray& data, const QString& fileName)
{
    // compressBound gives room for the worst case. compress2 writes the used size back into size,
    // and the buffer is then cut to it.
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                  uLong(data.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        throw ProgramError(QStringLiteral("The picture data of %1 could not be compressed.").arg(fileName));
    out.resize(qsizetype(size));
    return out;
}

}  // namespace

FlashImage::FlashImage(FlashMovie* Movie, const QString& FileName) : FlashIDObject(Movie)
{
    if (!FileName.isEmpty())
        LoadFromFile(FileName);
}

void FlashImage::setSize(int64_t width, int64_t height)
{
    // Sides above 65535 do not fit the 16-bit width and height fields, so they raise FormatError.
    if (width > MaxImageSide || height > MaxImageSide)
        throw FormatError(QStringLiteral("A picture of %1 x %2 pixels is too large for a movie: %3")
                              .arg(width)
                              .arg(height)
                              .arg(imageFileName_));
    width_ = uint16_t(width);
    height_ = uint16_t(height);
}

BMPReader& FlashImage::GetReader()
{
    if (!reader_)
        reader_ = std::make_unique<BMPReader>();
    return *reader_;
}

void FlashImage::LoadFromFile(const QString& FileName)
{
    imageFileName_ = FileName;
    // The owner's hook runs before any loading and may clear load to stop it, leaving only the
    // file name recorded.
    if (Owner() && Owner()->OnLoadImage) {
        bool load = true;
        Owner()->OnLoadImage(*this, FileName, load);
        if (!load)
            return;
    }
    const QString ext = ExtensionOf(FileName);
    AsJPEG = false;
    HasAlpha = false;
    // The extension, compared in upper case, picks the loader; the file contents play no part in
    // this choice.
    if (ext == QLatin1String("JPG") || ext == QLatin1String("JPEG")) {
        AsJPEG = true;
        loadJpeg();
        return;
    }
    if (ext == QLatin1String("BMP")) {
        GetReader().LoadFromFile(FileName);
        TakeReaderFormat();
        return;
    }
    if (Owner() && Owner()->OnLoadOtherImage) {
        Owner()->OnLoadOtherImage(*this, FileName);
        return;
    }
    throw FormatError(QStringLiteral("Image format \"%1\" not supported!").arg(ext));
}

void FlashImage::loadJpeg()
{
    uint16_t width = 0, height = 0;
    GetJPEGSize(imageFileName_, width, height);
    width_ = width;
    height_ = height;
    // The picture is re-encoded only when conversion is on and GetJPEGSize gave a zero width or
    // height. Otherwise the file is used as it is, even with a zero size.
    if (!convertProgressive_ || (width != 0 && height != 0)) {
        // The file goes into the movie as it is, so it must hold its whole image.
        if (!JpegIsWhole(ReadPictureBytes(imageFileName_)))
            throw FormatError(QStringLiteral("The JPEG picture is cut short or damaged (its image data does not reach "
                                             "its end marker): %1").arg(imageFileName_));
        DataState = ImageDataJpegFile;
        return;
    }
    reencodeJpeg();
}

// A JPEG whose frame is not baseline or extended sequential (a progressive one, as a rule) is
// decoded and encoded again as baseline, which every player shows.
void FlashImage::reencodeJpeg()
{
    const QImage picture = LoadJpeg(imageFileName_);
    setSize(picture.width(), picture.height());
    imageData_ = EncodeJpeg(picture, ReencodeJpegQuality);
    DataState = ImageDataJpegReencoded;
}

void FlashImage::SetConvertProgressive(bool Value)
{
    // Turning conversion on reloads a JPEG still held as its raw file, so it can be re-encoded
    // now. Turning it off leaves what was already loaded unchanged.
    const bool convertNow = Value && !convertProgressive_ && AsJPEG && DataState == ImageDataJpegFile;
    convertProgressive_ = Value;
    if (convertNow)
        loadJpeg();
}

void FlashImage::TakeReaderFormat()
{
    const BMPReader& reader = GetReader();
    // BMP heights may be negative for top-down rows, so the absolute value is the picture height.
    setSize(reader.Width(), std::abs(int64_t(reader.Height())));
    ColorCount = 0;
    switch (reader.BitCount()) {
    case 1:
    case 4:
    case 8:
        LosslessKind = LosslessColorMapped;
        ColorCount = reader.PaletteSize();
        // Color-mapped rows are padded to a multiple of 4 bytes, so width 10 gives 12. 16-bit rows
        // are padded to an even pixel count, so 5 gives 6, which is 12 bytes.
        PaddedWidth = uint16_t((width_ + 3) / 4 * 4);
        if (reader.TransparentIndex >= 0)
            SetTransparentIndex(reader.TransparentIndex, 0);
        break;
    case 16:
        LosslessKind = Lossless15Bit;
        PaddedWidth = uint16_t((width_ + 1) / 2 * 2);
        break;
    case 24:
        LosslessKind = Lossless24Bit;
        PaddedWidth = width_;
        break;
    case 32:
        LosslessKind = LosslessARGB;
        PaddedWidth = width_;
        HasAlpha = true;
        break;
    default:
        throw FormatError(QStringLiteral("Bitmaps of %1 bits per pixel cannot go into a movie: %2")
                              .arg(reader.BitCount())
                              .arg(imageFileName_));
    }
    imageData_.clear();
    DataState = ImageDataLossless;
}

void FlashImage::SetTransparentIndex(int Index, uint8_t Alpha)
{
    // Ignored unless a reader exists, the picture is color-mapped and Index lies inside the
    // palette.
    if (!reader_ || LosslessKind != LosslessColorMapped || Index < 0 || Index >= ColorCount)
        return;
    HasAlpha = true;
    RGBQuad& entry = reader_->Palette()[Index];
    entry.rgbReserved = Alpha;
    if (Alpha == 0)
        entry.rgbRed = entry.rgbGreen = entry.rgbBlue = 0;
    imageData_.clear();
}

void FlashImage::LoadAlphaFromFile(const QString& FileName)
{
    const QString ext = ExtensionOf(FileName);
    if (ext != QLatin1String("BMP"))
        throw FormatError(QStringLiteral("Image format \"%1\" for alpha not supported!").arg(ext));
    BMPReader reader;
    reader.LoadFromFile(FileName);
    SetAlphaFromReader(reader);
}

void FlashImage::LoadAlphaFromStream(QIODevice* Stream)
{
    BMPReader reader;
    reader.LoadFromStream(Stream);
    SetAlphaFromReader(reader);
}

void FlashImage::SetAlphaFromReader(const BMPReader& Reader)
{
    const int bits = Reader.BitCount();
    // An alpha bitmap of another size, or with a bit depth other than 4, 8 or 32, is ignored
    // without an error.
    if (Reader.Width() != width_ || std::abs(int64_t(Reader.Height())) != height_)
        return;
    // Pictures of 1 or 2 bits hold no alpha values worth the name; they are ignored.
    if (bits != 4 && bits != 8 && bits != 32)
        return;
    HasAlpha = true;
    alphaData_.clear();
    if (AsJPEG) {
        alphaData_.reserve(qsizetype(width_) * height_);
        // Each pixel gives one alpha byte: byte 3 of a 32-bit pixel, or the palette index itself
        // for 4- and 8-bit bitmaps.
        for (int y = 0; y < height_; ++y) {
            const uint8_t* row = Reader.ScanLine(y);
            for (int x = 0; x < width_; ++x)
                alphaData_.append(char(bits == 32 ? row[4 * x + 3] : PixelIndex(row, x, bits)));
        }
        return;
    }
    // Only 32-bit bitmaps take the alpha into their pixels. Other lossless kinds just get HasAlpha
    // set and their data cleared.
    if (LosslessKind == LosslessARGB)
        GetReader().CopyAlphaFrom(Reader);
    imageData_.clear();
}

QByteArray FlashImage::losslessBytes()
{
    const BMPReader& reader = GetReader();
    const int pad = PaddedWidth - width_;
    QByteArray out;
    switch (LosslessKind) {
    case LosslessARGB: {
        bool opaque = true;
        // opaque stays true only when every alpha byte is 0, meaning the bitmap carries no alpha,
        // or when the owner turns bitmap alpha off. In that case every pixel is written with alpha
        // 255.
        if (!Owner() || Owner()->UseBitmapAlpha)
            for (int y = 0; y < height_ && opaque; ++y)
                for (int x = 0; x < width_ && opaque; ++x)
                    opaque = reader.ScanLine(y)[4 * x + 3] == 0;
        HasAlpha = true;
        out.reserve(qsizetype(width_) * height_ * 4);
        for (int y = 0; y < height_; ++y) {
            const uint8_t* row = reader.ScanLine(y);
            for (int x = 0; x < width_; ++x) {
                const uint8_t* p = row + 4 * x;
                // With real alpha, a pixel of alpha 0 is written as four zero bytes. Other pixels
                // are written as alpha, red, green, blue, taken from the reader's blue, green,
                // red, alpha order.
                if (!opaque && p[3] == 0) {
                    out.append(4, '\0');
                    continue;
                }
                out.append(char(opaque ? OpaqueAlpha : p[3])).append(char(p[2])).append(char(p[1])).append(char(p[0]));
            }
        }
        break;
    }
    case LosslessColorMapped: {
        // The color table comes first, at three bytes per entry or four once any alpha is set. One
        // index byte per pixel follows, plus the row padding.
        for (int i = 0; i < ColorCount; ++i) {
            const RGBQuad& entry = reader.Palette()[i];
            out.append(char(entry.rgbRed)).append(char(entry.rgbGreen)).append(char(entry.rgbBlue));
            if (HasAlpha)
                out.append(char(entry.rgbReserved));
        }
        for (int y = 0; y < height_; ++y) {
            const uint8_t* row = reader.ScanLine(y);
            for (int x = 0; x < width_; ++x)
                out.append(char(PixelIndex(row, x, reader.BitCount())));
            out.append(pad, '\0');
        }
        break;
    }
    case Lossless15Bit:
        for (int y = 0; y < height_; ++y) {
            const uint8_t* row = reader.ScanLine(y);
            // The two bytes of each 16-bit pixel are written in swapped order.
            for (int x = 0; x < width_; ++x)
                out.append(char(row[2 * x + 1])).append(char(row[2 * x]));
            out.append(2 * pad, '\0');
        }
        break;
    case Lossless24Bit:
        out.reserve(qsizetype(width_) * height_ * 4);
        for (int y = 0; y < height_; ++y) {
            const uint8_t* row = reader.ScanLine(y);
            for (int x = 0; x < width_; ++x) {
                const uint8_t* p = row + 3 * x;
                // 24-bit pixels are widened to four bytes, with alpha 255 first.
                out.append(char(OpaqueAlpha)).append(char(p[2])).append(char(p[1])).append(char(p[0]));
            }
        }
        break;
    default:
        break;
    }
    return out;
}

void FlashImage::MakeLosslessData()
{
    // Raises ProgramError when no bitmap rows were loaded.
    if (!reader_ || reader_->Rows().empty())
        throw ProgramError(QStringLiteral("The picture holds no pixels to write: %1").arg(imageFileName_));
    if (LosslessKind == LosslessUndetermined)
        TakeReaderFormat();
    imageData_ = ZlibCompress(losslessBytes(), imageFileName_);
    DataState = ImageDataLossless;
}

// The data block of the tag WriteToStream writes; lossless data has been made by then.
void FlashImage::writeData(BitsEngine& BE)
{
    if (!AsJPEG) {
        BE.WriteBytes(imageData_);
        return;
    }
    // A raw JPEG is read from its file again here, so the file must still exist at write time. A
    // re-encoded one comes from imageData_.
    const QByteArray jpeg = DataState == ImageDataJpegFile ? ReadFileBytes(imageFileName_) : imageData_;
    BE.WriteWord(EndOfImageWord);
    BE.WriteWord(StartOfImageWord);
    BE.WriteBytes(jpeg);
}

void FlashImage::writeAlphaData(BitsEngine& BE)
{
    BE.WriteBytes(ZlibCompress(alphaData_, imageFileName_));
}

void FlashImage::WriteToStream(BitsEngine& BE)
{
    auto dataWriter = [this](SWFObject&, BitsEngine& engine) { writeData(engine); };
    if (AsJPEG) {
        // Alpha data decides the tag: JPEG3 carries the zlib-packed alpha plane after the picture,
        // while JPEG2 has none.
        if (!alphaData_.isEmpty()) {
            SWFDefineBitsJPEG3 tag;
            tag.CharacterId = GetCharacterId();
            tag.OnDataWrite = dataWriter;
            tag.OnAlphaDataWrite = [this](SWFObject&, BitsEngine& engine) { writeAlphaData(engine); };
            tag.WriteToStream(BE);
            return;
        }
        SWFDefineBitsJPEG2 tag;
        tag.CharacterId = GetCharacterId();
        tag.OnDataWrite = dataWriter;
        tag.WriteToStream(BE);
        return;
    }
    // The pixel data settles the alpha choice of 32-bit pictures, so it is made first.
    if (imageData_.isEmpty())
        MakeLosslessData();
    std::unique_ptr<SWFDefineBitsLossless> tag;
    if (HasAlpha)
        tag = std::make_unique<SWFDefineBitsLossless2>();
    else
        tag = std::make_unique<SWFDefineBitsLossless>();
    tag->CharacterId = GetCharacterId();
    tag->BitmapFormat = LosslessKind == LosslessARGB ? uint8_t(Bitmap32Bit) : LosslessKind;
    tag->BitmapWidth = width_;
    tag->BitmapHeight = height_;
    // The table size field holds the count minus one, so 256 colors are written as 255.
    if (LosslessKind == LosslessColorMapped)
        tag->BitmapColorTableSize = uint8_t(ColorCount - 1);
    tag->OnDataWrite = dataWriter;
    tag->WriteToStream(BE);
}

void FlashImage::Assign(const BasedSWFObject& Source)
{
    FlashIDObject::Assign(Source);
    const auto* s = dynamic_cast<const FlashImage*>(&Source);
    if (!s)
        return;
    AsJPEG = s->AsJPEG;
    ColorCount = s->ColorCount;
    HasAlpha = s->HasAlpha;
    DataState = s->DataState;
    LosslessKind = s->LosslessKind;
    PaddedWidth = s->PaddedWidth;
    width_ = s->width_;
    height_ = s->height_;
    imageFileName_ = s->imageFileName_;
    convertProgressive_ = s->convertProgressive_;
    alphaData_ = s->alphaData_;
    imageData_ = s->imageData_;
    // The reader is dropped first, so a source without pixels leaves this image without any.
    reader_.reset();
    if (!s->reader_ || s->reader_->Rows().empty())
        return;
    BMPReader& reader = GetReader();
    reader.SetBitmapInfo(s->reader_->Header());
    reader.TransparentIndex = s->reader_->TransparentIndex;
    std::memcpy(reader.Palette(), s->reader_->Palette(), sizeof(RGBQuad) * MaxPaletteEntries);
    // The row copy relies on SetBitmapInfo giving this reader the same row count and stride as the
    // source's.
    for (int i = 0; i < reader.RowCount(); ++i)
        std::memcpy(reader.Rows()[size_t(i)], s->reader_->Rows()[size_t(i)], size_t(reader.RowStride()));
}
