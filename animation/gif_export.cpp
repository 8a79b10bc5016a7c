#include "animation/gif_export.h"

#include "data/drawing_colors.h"
#include "data/play_space.h"
#include "platform/file_bytes.h"

namespace {

// The loop count of the NETSCAPE2.0 extension, or -1 for a GIF that plays once.
int LoopCountOf(int Loops)
{
    if (Loops == 1)
        return -1;
    return Loops <= 0 ? 0 : std::min(Loops - 1, 65535);
}

// The smallest rectangle holding every pixel that is not the key colour; a 1 x 1 corner when
// nothing changed.
QRect ChangedArea(const QImage& indexed)
{
    int left = indexed.width(), right = -1, top = indexed.height(), bottom = -1;
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* row = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width(); ++x) {
            if (row[x] == GifKeyIndex)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect(0, 0, 1, 1) : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

AnimatedGifAssembly::AnimatedGifAssembly(const animationtype& Settings, const TKleurList& ColorList, QSize Size)
    : settings_(Settings), palette_(ColorList), writer_(Size.width(), Size.height(), palette_.colours(),
                                                        LoopCountOf(Settings.Loops))
{
    blackIndex_ = palette_.indexOf(qRgb(0, 0, 0));
}

AnimatedGifAssembly::~AnimatedGifAssembly() = default;

void AnimatedGifAssembly::saveimage(const AnimationFrame& Frame)
{
    Pending next;
    next.shownStill = Frame.FrameNr == 0 && Frame.ShownStill;
    QImage picture = Frame.Picture.convertToFormat(QImage::Format_RGB32);
    next.keyed = settings_.Transparent && !prevImage_.isNull() && prevFrameSeq_ == Frame.Seq;
    if (settings_.Transparent) {
        // The next frame of this sequence is compared with this one as it was drawn.
        const QImage drawn = picture;
        if (next.keyed)
            compareImages(picture, prevImage_);
        prevImage_ = drawn;
    }
    prevFrameSeq_ = Frame.Seq;
    next.indexed = palette_.Gifconvert24to8(picture);
    // The top row of every frame is black; in a keyed frame it stands unchanged from the
    // frame before, which already shows it black.
    uchar* top = next.indexed.scanLine(0);
    std::fill(top, top + next.indexed.width(), uchar(next.keyed ? GifKeyIndex : blackIndex_));
    next.area = next.keyed ? ChangedArea(next.indexed) : next.indexed.rect();

    if (pending_)
        writePending(false);
    pending_ = std::move(next);
    ++added_;
}

void AnimatedGifAssembly::writePending(bool last)
{
    int delay = pending_->shownStill ? settings_.SketchDelay : settings_.NormalDelay;
    if (written_ == 0)
        delay = settings_.FirstDelay;
    if (last)
        delay = settings_.LastDelay;
    writer_.addFrame(pending_->indexed, pending_->area, delay, pending_->keyed ? GifKeyIndex : -1);
    ++written_;
    pending_.reset();
}

QByteArray AnimatedGifAssembly::finish()
{
    if (pending_)
        writePending(true);
    return writer_.finish();
}

GifExportJob::GifExportJob(animationtype& Settings) : settings_(Settings), frames_(Settings) {}

GifExportJob::~GifExportJob() = default;

GifExportJob::OpenResult GifExportJob::Open()
{
    if (!frames_.Open())
        return OpenResult::TooManySequences;
    if (frames_.SequenceCount() == 0)
        return OpenResult::NoSequences;
    QStringList playColors;
    AddPlayColors(playColors);
    const TKleurList colorList = createkleurlijst(playColors, frames_.AllStills());
    assembly_ = std::make_unique<AnimatedGifAssembly>(settings_, colorList, QSize(PlayWidth, PlayHeight));
    return OpenResult::Ready;
}

bool GifExportJob::Step()
{
    if (!assembly_ || !frames_.Next(frame_))
        return false;
    assembly_->saveimage(frame_);
    return true;
}

int GifExportJob::FrameCount() const
{
    return assembly_ ? assembly_->frameCount() : 0;
}

void GifExportJob::Finish()
{
    if (!assembly_ || assembly_->frameCount() == 0)
        return;
    const QByteArray bytes = assembly_->finish();
    WriteFileReplacing(settings_.FileName, bytes);
}
