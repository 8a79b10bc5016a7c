#pragma once
// A video stream of the movie: a character whose pictures go into the movie frame by frame,
// each as a VideoFrame tag written with the movie frame it belongs to. A concrete video writes
// its stream definition (WriteToStream, where the movie's object list puts it) and the encoded
// picture of each frame; the program itself makes none.
#include "swf/flash_object.h"

class FlashVideo : public FlashIDObject {
public:
    using FlashIDObject::FlashIDObject;

    // Video frames need the version that brought video.
    uint8_t MinVersion() const override;
    // Writes the VideoFrame of movie frame Frame (counted from 0), its picture through
    // WriteFrameData; nothing when the video has no picture for that frame.
    void WriteFrame(BitsEngine& BE, int Frame);

protected:
    virtual bool HasFrame(int Frame) const = 0;
    // The encoded picture of frame Frame: the data block of its VideoFrame tag.
    virtual void WriteFrameData(BitsEngine& BE, int Frame) = 0;
};
