#pragma once
// The animated GIF export of the loaded play, without any window: the frames of the animation
// reduced to one common palette, later frames of a sequence keyed to what changed, assembled
// in memory with their display times and written whole over the settings' FileName.
#include "animation/animation_frames.h"
#include "animation/gif_palette.h"

#include <QImage>
#include <QString>
#include <memory>
#include <vector>

// The frames of one animation as they go into the GIF: each is keyed and reduced to the common
// palette when it arrives and kept as the part that it changes; the file is made at the end,
// when the colours the frames use are known and the others can be left out of its table.
class AnimatedGifAssembly {
public:
    AnimatedGifAssembly(const AnimationSettings& Settings, const ColourCountList& ColorList, QSize Size);
    ~AnimatedGifAssembly();
    // Adds the next frame of the animation.
    void saveImage(const AnimationFrame& Frame);
    int frameCount() const { return int(frames_.size()); }
    // The whole GIF file: display times by place, the key colour transparent in keyed frames.
    QByteArray finish();

private:
    struct Reduced {
        QImage indexed;  // the part of the frame written, palette indices
        QPoint position;
        bool keyed = false;
        bool shownStill = false;
    };
    int delayOf(int index) const;

    const AnimationSettings& settings_;
    GifPalette palette_;
    QSize size_;
    int blackIndex_ = 0;
    int prevFrameSeq_ = 0;
    QImage prevImage_;
    QImage shown_;  // the indices the viewer shows after the frames so far
    std::vector<Reduced> frames_;
};

// One export job, made a frame at a time so that a window can show progress and offer Cancel.
class GifExportJob {
public:
    enum class OpenResult { Ready, TooManySequences, NoSequences };
    explicit GifExportJob(AnimationSettings& Settings);
    ~GifExportJob();

    // Fills the tables and builds the palette from the stills of every sequence.
    OpenResult Open();
    // Makes and adds the next frame; false once the last sequence was reached.
    bool Step();
    // The frame made last, for display.
    const AnimationFrame& LastFrame() const { return frame_; }
    int CurrentSeq() const { return frames_.CurrentSeq(); }
    int SequenceCount() const { return frames_.SequenceCount(); }
    int FrameCount() const;
    // Writes the GIF whole over FileName (the previous file stays when that fails); IoError
    // naming the file, or FormatError, on failure.
    void Finish();

private:
    AnimationSettings& settings_;
    AnimationFrames frames_;
    AnimationFrame frame_;
    std::unique_ptr<AnimatedGifAssembly> assembly_;
};
