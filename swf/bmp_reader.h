#pragma once
// Loads a BMP picture of 1 to 32 bits per pixel (uncompressed, bit fields, RLE8 or RLE4) into
// rows of pixels padded to 4 bytes, with its palette beside them.
#include <QString>
#include <cstdint>
#include <vector>

class QIODevice;

struct BitmapInfoHeader {
    uint32_t biSize = 40;
    int32_t biWidth = 0;
    int32_t biHeight = 0;  // positive: rows stored bottom-up
    uint16_t biPlanes = 1;
    uint16_t biBitCount = 0;
    uint32_t biCompression = 0;
    uint32_t biSizeImage = 0;
    int32_t biXPelsPerMeter = 0;
    int32_t biYPelsPerMeter = 0;
    uint32_t biClrUsed = 0;
    uint32_t biClrImportant = 0;
};

// A palette entry; the reserved byte is read as alpha.
struct RGBQuad {
    uint8_t rgbBlue = 0;
    uint8_t rgbGreen = 0;
    uint8_t rgbRed = 0;
    uint8_t rgbReserved = 0;
};

constexpr int MaxPaletteEntries = 256;

// The palette index of pixel X of a row of 1, 4 or 8 bits per pixel.
inline uint8_t PixelIndex(const uint8_t* Row, int64_t X, int BitCount)
{
    switch (BitCount) {
    case 1:
        return (Row[X / 8] >> (7 - X % 8)) & 1;
    case 4:
        return X % 2 == 0 ? Row[X / 2] >> 4 : Row[X / 2] & 0x0F;
    default:
        return Row[X];
    }
}

struct BitmapInfo {
    BitmapInfoHeader bmiHeader;
    RGBQuad bmiColors[MaxPaletteEntries];
};

enum : uint32_t {
    BiRgb = 0,
    BiRle8 = 1,
    BiRle4 = 2,
    BiBitFields = 3,
};

class BMPReader {
public:
    BMPReader();
    BMPReader(const BMPReader&) = delete;
    BMPReader& operator=(const BMPReader&) = delete;

    int32_t Width() const { return header_.bmiHeader.biWidth; }
    int32_t Height() const { return header_.bmiHeader.biHeight; }
    uint16_t BitCount() const { return header_.bmiHeader.biBitCount; }
    uint32_t ImageSize() const { return header_.bmiHeader.biSizeImage; }
    const BitmapInfo& Header() const { return header_; }

    int32_t TransparentIndex = -1;
    RGBQuad* Palette() { return header_.bmiColors; }
    const RGBQuad* Palette() const { return header_.bmiColors; }
    // Entries of the palette in use: the header's count, else 2^BitCount (none above 8 bits).
    int PaletteSize() const;

    // Rows in memory order: the bottom row first for a bitmap stored bottom-up.
    const std::vector<uint8_t*>& Rows() const { return rows_; }
    // Row y of the picture counted from the top, whichever way it is stored.
    uint8_t* ScanLine(int y) const;
    int RowStride() const { return rowStride_; }
    int RowCount() const { return rowCount_; }
    int RowPadding() const { return rowPadding_; }
    uint8_t RedBits() const { return redBits_; }
    uint8_t GreenBits() const { return greenBits_; }
    uint8_t BlueBits() const { return blueBits_; }
    uint8_t RedShift() const { return redShift_; }
    uint8_t GreenShift() const { return greenShift_; }
    uint8_t BlueShift() const { return blueShift_; }

    // Prepares pixel rows of that format; given Pixels are used as they are (not owned) and
    // must hold Height rows of the padded row length. A BitCount of 0 means 32 bits.
    void SetFormat(uint8_t* Pixels, int32_t Width, int32_t Height, uint16_t BitCount, uint8_t RedBits,
                   uint8_t GreenBits, uint8_t BlueBits);
    // Takes over the format and palette of a bitmap header and prepares the rows.
    void SetBitmapInfo(const BitmapInfo& Info);
    void LoadFromFile(const QString& FileName);
    // Reads a BMP file from the stream's current position. Raises FormatError for a header it
    // cannot take.
    void LoadFromStream(QIODevice* Stream);
    // Puts the bytes of an 8-bit mask of the same size into the alpha bytes of this 32-bit
    // bitmap, picture row by picture row; any other pairing changes nothing.
    void CopyAlphaFrom(const BMPReader& Mask);
    // Number of distinct colours; for 4- and 8-bit bitmaps the palette is also packed down to
    // the used entries, the pixels renumbered.
    int CountColors();

private:
    void fixPaletteAlpha();
    void decodeRle(const uint8_t* data, size_t size, bool nibbles);
    void setPixel(int row, int64_t x, uint8_t value);
    int packPalette(const std::vector<bool>& used, int entries);
    uint32_t maskWord(int index) const;
    void setMaskWord(int index, uint32_t value);

    BitmapInfo header_;
    std::vector<uint8_t> ownPixels_;
    uint8_t* pixels_ = nullptr;
    std::vector<uint8_t*> rows_;
    int rowStride_ = 0;
    int rowCount_ = 0;
    int rowPadding_ = 0;
    uint8_t redBits_ = 0, greenBits_ = 0, blueBits_ = 0;
    uint8_t redShift_ = 0, greenShift_ = 0, blueShift_ = 0;
    uint8_t redPosition_ = 0, redGreenPosition_ = 0;
};
