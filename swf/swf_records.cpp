/*
 * Sizes bit fields, packs colours, rectangles and matrices into records, and converts floats to
 * and from 16.16 and 8.8 fixed point.
 */
#include "swf/swf_records.h"

#include "platform/rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

int GetBitsCount(uint32_t Value)
{
    if (Value == 0)
        return 0;
    // Finds the smallest c with Value below 2^c. For example, 5 gives 3, since 5 < 8. Values of
    // 2^31 or more fall through to 0.
    for (int c = 1; c <= 31; ++c)
        if (Value < (uint32_t(1) << c))
            return c;
    return 0;
}

int GetSignedBitsCount(int64_t Value, int Extra)
{
    if (Value == 0)
        return 0;
    // The magnitude is capped to 32 bits, and Extra adds the sign bit. For example, -5 with Extra
    // 1 gives 3 + 1 = 4.
    const int64_t magnitude = std::llabs(Value);
    return GetBitsCount(magnitude > 0xFFFFFFFFLL ? 0xFFFFFFFFu : static_cast<uint32_t>(magnitude)) + Extra;
}

int64_t MaxAbs(int64_t A, int64_t B, int64_t C, int64_t D)
{
    return std::max(MaxAbs(A, B), MaxAbs(C, D));
}

int64_t MaxAbs(int64_t A, int64_t B)
{
    return std::max(std::llabs(A), std::llabs(B));
}

bool CheckBit(uint16_t Value, int Bit)
{
    // A Bit outside 1..16 gives false.
    return Bit >= 1 && Bit <= 16 && (Value & (1u << (Bit - 1))) != 0;
}

SWFRGBRec MakeSWFRGB(uint8_t R, uint8_t G, uint8_t B)
{
    return SWFRGBRec{R, G, B};
}

SWFRGBRec MakeSWFRGB(uint32_t Color)
{
    // Red comes from the low byte. For example, 0x00112233 gives R 0x33, G 0x22 and B 0x11.
    return SWFRGBRec{uint8_t(Color & 0xFF), uint8_t((Color >> 8) & 0xFF), uint8_t((Color >> 16) & 0xFF)};
}

uint32_t MakeSWFRGBA(uint8_t R, uint8_t G, uint8_t B, uint8_t A)
{
    return uint32_t(R) | (uint32_t(G) << 8) | (uint32_t(B) << 16) | (uint32_t(A) << 24);
}

SWFRectRec MakeSWFRect(const RectLTRB& Rect, bool Twips)
{
    // With Twips each corner is multiplied by 20, and the corners are ordered. For example, Left
    // 10 and Right 2 give Xmin 40 and Xmax 200.
    const int32_t f = Twips ? 20 : 1;
    SWFRectRec r;
    r.Xmin = std::min(Rect.Left, Rect.Right) * f;
    r.Xmax = std::max(Rect.Left, Rect.Right) * f;
    r.Ymin = std::min(Rect.Top, Rect.Bottom) * f;
    r.Ymax = std::max(Rect.Top, Rect.Bottom) * f;
    return r;
}

SWFMatrixRec MakeSWFMatrix(bool HasScale, bool HasRotate, int32_t ScaleX, int32_t ScaleY, int32_t RotateSkew1,
                        int32_t RotateSkew0, int32_t TranslateX, int32_t TranslateY)
{
    SWFMatrixRec m;
    m.HasScale = HasScale;
    m.HasRotate = HasRotate;
    m.ScaleX = ScaleX;
    m.ScaleY = ScaleY;
    m.RotateSkew1 = RotateSkew1;
    m.RotateSkew0 = RotateSkew0;
    m.TranslateX = TranslateX;
    m.TranslateY = TranslateY;
    return m;
}

int32_t SingleToFixed(float Value)
{
    // For example, 1.5 gives 98304.
    return static_cast<int32_t>(std::trunc(double(Value) * 65536.0));
}

float FixedToSingle(int32_t Value)
{
    return float(double(Value) / 65536.0);
}

uint16_t SingleToWord(float Value)
{
    const double v = Value;
    const double whole = std::trunc(v);
    // For example, 1.5 gives 256 + 128 = 384 (0x0180). Only the low 16 bits are kept.
    const int64_t word = int64_t(whole) * 256 + Round64((v - whole) * 256.0);
    return static_cast<uint16_t>(word & 0xFFFF);
}

float WordToSingle(uint16_t Value)
{
    // The high byte is the whole part and the low byte is 256ths. For example, 0x0180 gives 1 +
    // 128/256 = 1.5.
    return float(Value >> 8) + float(Value & 0xFF) / 256.0f;
}
