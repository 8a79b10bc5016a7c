#pragma once
// Finds the size of a JPEG picture from its baseline or extended frame header.
#include <QString>
#include <cstdint>

// Sets Width and Height when the file has a SOF0 or SOF1 frame header; leaves them untouched
// otherwise (not a JPEG, a progressive JPEG, a damaged segment). Raises IoError when the file
// cannot be opened.
void GetJPEGSize(const QString& FileName, uint16_t& Width, uint16_t& Height);
