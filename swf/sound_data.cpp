/*
 * Maps a sample rate to the movie's two-bit rate code, taking both 5512 and 5513 as the lowest
 * rate, and builds the FormatError that sound readers raise on a bad file.
 */
#include "swf/sound_data.h"

#include "platform/errors.h"

uint8_t MovieSoundRateCode(uint32_t Rate, const QString& FileName)
{
    switch (Rate) {
    case 5512:
    case 5513:
        return 0;
    case 11025:
        return 1;
    case 22050:
        return 2;
    case 44100:
        return 3;
    default:
        FailSoundFile(QStringLiteral("A sound of %1 Hz cannot go into a movie, only 5512, 11025, 22050 or 44100 Hz")
                          .arg(Rate),
                      FileName);
    }
}

void FailSoundFile(const QString& What, const QString& FileName)
{
    throw FormatError(What + QStringLiteral(": ") + FileName);
}
