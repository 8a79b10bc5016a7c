#pragma once
// The JPEG marker codes that the structure probes of JPEG files look for.
#include <cstdint>

namespace jpegmarker {

constexpr uint8_t Marker = 0xFF;         // every marker starts with it; more of them are fill bytes
constexpr uint8_t StartOfImage = 0xD8;
constexpr uint8_t EndOfImage = 0xD9;
constexpr uint8_t FrameBaseline = 0xC0;
constexpr uint8_t FrameExtended = 0xC1;
constexpr uint8_t StartOfScan = 0xDA;
constexpr uint8_t Temporary = 0x01;      // stands alone, without a length
constexpr uint8_t RestartFirst = 0xD0;   // restarts stand alone too
constexpr uint8_t RestartLast = 0xD7;
constexpr int SegmentLengthBytes = 2;

// A code that stands alone, without a segment length after it.
constexpr bool StandsAlone(uint8_t code)
{
    return code == Temporary || (code >= RestartFirst && code <= RestartLast);
}

}  // namespace jpegmarker
