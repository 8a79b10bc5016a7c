#pragma once
// Colours as the program keeps them, 0x00BBGGRR (red in the low byte), and their conversion to
// the pixels of a picture; only the picture layers convert.
#include <QColor>
#include <QRgb>
#include <cstdint>

using BgrColor = int32_t;

constexpr BgrColor ColorWhite = 0xFFFFFF;
constexpr BgrColor ColorBlack = 0x000000;

constexpr int RedOf(BgrColor c) { return c & 0xFF; }
constexpr int GreenOf(BgrColor c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(BgrColor c) { return (c >> 16) & 0xFF; }
constexpr BgrColor MakeColor(int red, int green, int blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

// An opaque pixel of the colour; the top byte of the colour is ignored.
constexpr QRgb ToRgb(BgrColor c) { return 0xFF000000u | (uint32_t(RedOf(c)) << 16) | (uint32_t(GreenOf(c)) << 8) | uint32_t(BlueOf(c)); }
constexpr BgrColor FromRgb(QRgb p) { return MakeColor(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)); }
inline QColor ToQColor(BgrColor c) { return QColor::fromRgb(ToRgb(c)); }
