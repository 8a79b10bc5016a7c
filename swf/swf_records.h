#pragma once
// Plain SWF records handed to the bit writer, and the free helpers that build them and
// convert fixed-point values.
#include <cstdint>

// A rectangle as the desktop gives it: corners, possibly swapped.
struct RectLTRB {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
};

struct SWFRectRec {
    int32_t Xmin = 0;
    int32_t Xmax = 0;
    int32_t Ymin = 0;
    int32_t Ymax = 0;
};

struct SWFRGBRec {
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;
};

struct SWFMatrixRec {
    bool HasScale = false;
    bool HasRotate = false;
    int32_t ScaleX = 0;      // 16.16 fixed point
    int32_t ScaleY = 0;
    int32_t RotateSkew1 = 0;
    int32_t RotateSkew0 = 0;
    int32_t TranslateX = 0;  // twips
    int32_t TranslateY = 0;
};

struct SWFColorTransformRec {
    int16_t RedAddTerm = 0;
    int16_t GreenAddTerm = 0;
    int16_t BlueAddTerm = 0;
    int16_t AlphaAddTerm = 0;
    int16_t RedMultTerm = 0;   // 8.8 fixed point, 256 = 1.0
    int16_t GreenMultTerm = 0;
    int16_t BlueMultTerm = 0;
    int16_t AlphaMultTerm = 0;
    bool HasAddTerms = false;
    bool HasMultTerms = false;
    bool HasAlpha = false;
};

// Number of significant bits of Value: 0 for 0 and for values of 2^31 and more.
int GetBitsCount(uint32_t Value);
// Width of a signed field for Value when Extra is 1; 0 for 0.
int GetSignedBitsCount(int64_t Value, int Extra);
int64_t MaxAbs(int64_t A, int64_t B, int64_t C, int64_t D);
int64_t MaxAbs(int64_t A, int64_t B);
// Bit number Bit (1 = least significant) of a 16-bit value is set.
bool CheckBit(uint16_t Value, int Bit);

SWFRGBRec MakeSWFRGB(uint8_t R, uint8_t G, uint8_t B);
// From a colour value 0x00BBGGRR.
SWFRGBRec MakeSWFRGB(uint32_t Color);
// Packed RGBA: red in the low byte, alpha in the high byte.
uint32_t MakeSWFRGBA(uint8_t R, uint8_t G, uint8_t B, uint8_t A);
SWFRectRec MakeSWFRect(const RectLTRB& Rect, bool Twips);
SWFMatrixRec MakeSWFMatrix(bool HasScale, bool HasRotate, int32_t ScaleX, int32_t ScaleY, int32_t RotateSkew1,
                        int32_t RotateSkew0, int32_t TranslateX, int32_t TranslateY);

// 16.16 fixed point, cut toward zero.
int32_t SingleToFixed(float Value);
float FixedToSingle(int32_t Value);
// 8.8 fixed point: whole part times 256 plus the rounded fraction, kept to 16 bits.
uint16_t SingleToWord(float Value);
float WordToSingle(uint16_t Value);
