#pragma once
// A bitmap character of the movie made from a picture file: JPEG data (with an optional alpha
// plane from a second picture) or the lossless pixels of a BMP, written as the bitmap tag that
// fits.
#include "swf/bmp_reader.h"
#include "swf/flash_object.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QIODevice;

// Where the image's data stands.
enum : uint8_t {
    ImageDataNone = 0,
    ImageDataOwnMemory = 1,
    ImageDataLossless = 2,
    ImageDataJpegFile = 3,     // the JPEG file is read when the tag is written
    ImageDataJpegReencoded = 4,
};

// Pixel layouts of lossless data.
enum : uint8_t {
    LosslessUndetermined = 0,
    LosslessARGB = 1,
    LosslessColorMapped = 3,
    Lossless15Bit = 4,
    Lossless24Bit = 5,
};

class FlashImage : public FlashIDObject {
public:
    // Loads FileName unless it is empty.
    FlashImage(FlashMovie* Movie, const QString& FileName);

    bool AsJPEG = false;
    int32_t ColorCount = 0;
    bool HasAlpha = false;
    uint8_t DataState = ImageDataNone;
    uint8_t LosslessKind = LosslessUndetermined;
    uint16_t PaddedWidth = 0;

    uint16_t Width() const { return width_; }
    uint16_t Height() const { return height_; }
    QString ImageFileName() const { return imageFileName_; }
    bool ConvertProgressiveJPEG() const { return convertProgressive_; }
    // The alpha plane of a JPEG image, one byte per pixel, rows from the top.
    const QByteArray& AlphaData() const { return alphaData_; }
    // The JPEG bytes held in memory, or the compressed lossless pixels.
    const QByteArray& ImageData() const { return imageData_; }

    // Raises FormatError naming the extension for a kind it does not read, and the readers'
    // errors for a file that cannot be read.
    void LoadFromFile(const QString& FileName);
    // Only BMP pictures give alpha; another extension raises FormatError.
    void LoadAlphaFromFile(const QString& FileName);
    void LoadAlphaFromStream(QIODevice* Stream);
    // Takes the alpha values of a picture of the image's size with 4, 8 or 32 bits per pixel;
    // any other picture is ignored.
    void SetAlphaFromReader(const BMPReader& Reader);
    // Gives a palette entry of a colour-mapped image that alpha (and black when 0).
    void SetTransparentIndex(int Index, uint8_t Alpha);
    void SetConvertProgressive(bool Value);
    // The BMP reader holding the pixels, made on first use.
    BMPReader& GetReader();
    // Takes size and pixel layout from the reader.
    void TakeReaderFormat();
    // Builds the compressed lossless pixel data.
    void MakeLosslessData();

    void Assign(const BasedSWFObject& Source) override;
    uint8_t MinVersion() const override { return HasAlpha ? 3 : 2; }
    void WriteToStream(BitsEngine& BE) override;

private:
    void loadJpeg();
    void reencodeJpeg();
    void writeData(BitsEngine& BE);
    void writeAlphaData(BitsEngine& BE);
    QByteArray losslessBytes();
    void setSize(int64_t width, int64_t height);

    QByteArray alphaData_;
    std::unique_ptr<BMPReader> reader_;
    bool convertProgressive_ = true;
    QByteArray imageData_;
    QString imageFileName_;
    uint16_t width_ = 0;
    uint16_t height_ = 0;
};
