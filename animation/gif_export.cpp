#include "animation/gif_export.h"

#include "data/drawing_colors.h"
#include "data/play_space.h"
#include "platform/file_bytes.h"
#include "platform/gif_writer.h"

namespace {

// The loop count of the NETSCAPE2.0 extension, or -1 for a GIF that plays once.
int LoopCountOf(int Loops)
{
    if (Loops == 1)
        return -1;
    return Loops <= 0 ? 0 : std::min(Loops - 1, 65535);
}

// The smallest rectangle holding every pixel that Differs; a 1 x 1 corner when none does.
template <typename Differs>
QRect AreaWhere(const QImage& indexed, Differs differs)
{
    int left = indexed.width(), right = -1, top = indexed.height(), bottom = -1;
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* row = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width(); ++x) {
            if (!differs(row[x], x, y))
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

AnimatedGifAssembly::AnimatedGifAssembly(const AnimationSettings& Settings, const ColourCountList& ColorList, QSize Size)
    : settings_(Settings), palette_(ColorList), size_(Size)
{
    blackIndex_ = palette_.indexOf(qRgb(0, 0, 0));
}

AnimatedGifAssembly::~AnimatedGifAssembly() = default;

void AnimatedGifAssembly::saveImage(const AnimationFrame& Frame)
{
    Reduced next;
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
    QImage indexed = palette_.Gifconvert24to8(picture);
    // The top row of every frame is black; in a keyed frame it stands unchanged from the
    // frame before, which already shows it black.
    uchar* top = indexed.scanLine(0);
    std::fill(top, top + indexed.width(), uchar(next.keyed ? GifKeyIndex : blackIndex_));
    // Only the part that changes what the viewer shows is written: a keyed frame up to its last
    // pixel not in the key colour, any other frame where it differs from the picture shown.
    QRect area = indexed.rect();
    if (next.keyed)
        area = AreaWhere(indexed, [](uchar index, int, int) { return index != GifKeyIndex; });
    else if (!shown_.isNull())
        area = AreaWhere(indexed, [this](uchar index, int x, int y) { return shown_.constScanLine(y)[x] != index; });
    else
        shown_ = QImage(indexed.size(), QImage::Format_Grayscale8);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* in = indexed.constScanLine(y);
        uchar* out = shown_.scanLine(y);
        for (int x = area.left(); x <= area.right(); ++x)
            if (!next.keyed || in[x] != GifKeyIndex)
                out[x] = in[x];
    }
    next.indexed = indexed.copy(area);
    next.position = area.topLeft();
    frames_.push_back(std::move(next));
}

int AnimatedGifAssembly::delayOf(int index) const
{
    if (index == int(frames_.size()) - 1)
        return settings_.LastDelay;
    if (index == 0)
        return settings_.FirstDelay;
    return frames_[index].shownStill ? settings_.SketchDelay : settings_.NormalDelay;
}

QByteArray AnimatedGifAssembly::finish()
{
    // Only the colours some frame uses go into the table, the key colour staying first.
    const QList<QRgb> colours = palette_.colours();
    std::vector<bool> used(colours.size(), false);
    used[GifKeyIndex] = true;
    for (const Reduced& frame : frames_)
        for (int y = 0; y < frame.indexed.height(); ++y) {
            const uchar* row = frame.indexed.constScanLine(y);
            for (int x = 0; x < frame.indexed.width(); ++x)
                used[row[x]] = true;
        }
    QList<QRgb> table;
    std::vector<uchar> newIndex(256, 0);
    for (int i = 0; i < colours.size(); ++i)
        if (used[i]) {
            newIndex[i] = uchar(table.size());
            table.append(colours[i]);
        }

    GifWriter writer(size_.width(), size_.height(), table, LoopCountOf(settings_.Loops));
    for (int f = 0; f < int(frames_.size()); ++f) {
        QImage& indexed = frames_[f].indexed;
        for (int y = 0; y < indexed.height(); ++y) {
            uchar* row = indexed.scanLine(y);
            for (int x = 0; x < indexed.width(); ++x)
                row[x] = newIndex[row[x]];
        }
        writer.addFrame(indexed, frames_[f].position, delayOf(f), frames_[f].keyed ? GifKeyIndex : -1);
    }
    frames_.clear();
    return writer.finish();
}

GifExportJob::GifExportJob(AnimationSettings& Settings) : settings_(Settings), frames_(Settings) {}

GifExportJob::~GifExportJob() = default;

GifExportJob::OpenResult GifExportJob::Open()
{
    if (!frames_.Open())
        return OpenResult::TooManySequences;
    if (frames_.SequenceCount() == 0)
        return OpenResult::NoSequences;
    QStringList playColors;
    AddPlayColors(playColors);
    const ColourCountList colorList = CreateColourCounts(playColors, frames_.AllStills());
    assembly_ = std::make_unique<AnimatedGifAssembly>(settings_, colorList, QSize(PlayWidth, PlayHeight));
    return OpenResult::Ready;
}

bool GifExportJob::Step()
{
    if (!assembly_ || !frames_.Next(frame_))
        return false;
    assembly_->saveImage(frame_);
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
