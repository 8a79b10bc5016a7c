#pragma once
// The Flash movie of an export, built from the object list (swfObjectTable) and the pictures it
// names in the temporary folder: an optional player bar, then for each sequence its still
// (sketch, counter and symbols) and the symbols gliding to the next sequence over its field;
// compressed, protected, and written whole over the movie file.
#include "animation/anim_part_table.h"
#include "animation/animation_settings.h"
#include "animation/flash_export.h"

#include <QString>
#include <functional>

// The page the player bar's info button opens.
extern const QString ProductWebAddress;

// The frames a movie frame lasts: about one normal delay, at least one frame a second.
int FlashFrameRate(int NormalDelay);
// The frames a display time (hundredths of a second) lasts at the normal delay.
int FlashFramesOf(int Delay, int NormalDelay);
// The frame the stop button goes back to: the last frame of the first still.
int FlashStopFrame(int FirstDelay, int NormalDelay);

// Builds the movie and writes Settings.FileName (an old file stays until the new one is
// complete). Raises the object layer's error for a picture that cannot be read and IoError
// naming the movie file when it cannot be written.
void AssembleFlashMovie(const AnimationSettings& Settings, const AnimPartTable& Table, const QString& Password,
                        const std::function<void(FlashExportStep)>& Progress);
