#pragma once
// Reads a WAV file of uncompressed PCM sound (8 or 16 bits, mono or stereo) for a movie.
#include "swf/sound_data.h"

// Raises FormatError naming FileName when File is not such a sound: no RIFF WAVE header, a
// compressed format, other sample sizes or channel counts, a rate a movie does not take, data
// that is cut short or holds no samples.
SoundData ReadWaveSound(const QByteArray& File, const QString& FileName);
