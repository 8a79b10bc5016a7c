#pragma once
// Reads an MP3 file (MPEG-1, 2 or 2.5 audio, layer III) for a movie: its frames, their sample
// rate, channels and sample count. An ID3v2 tag at the start and an ID3v1 tag at the end are
// passed over.
#include "swf/sound_data.h"

// Raises FormatError naming FileName when File is not such a sound: no frame where the first
// is due, a damaged frame header, another layer, a free bit rate, a rate a movie does not
// take or one that changes, a last frame that is cut short, no frame at all.
SoundData ReadMp3Sound(const QByteArray& File, const QString& FileName);
