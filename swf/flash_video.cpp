#include "swf/flash_video.h"

#include "swf/sound_tags.h"

uint8_t FlashVideo::MinVersion() const
{
    return SWFVideoFrame().MinVersion();
}

void FlashVideo::WriteFrame(BitsEngine& BE, int Frame)
{
    if (!HasFrame(Frame))
        return;
    // The tag does not hold the picture: the video writes it into the tag's body.
    SWFVideoFrame tag;
    tag.StreamId = GetCharacterId();
    tag.FrameNum = uint16_t(Frame);
    tag.OnDataWrite = [this, Frame](SWFObject&, BitsEngine& body) { WriteFrameData(body, Frame); };
    tag.WriteToStream(BE);
}
