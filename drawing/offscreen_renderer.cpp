#include "drawing/offscreen_renderer.h"

#include "data/part_rows.h"
#include "data/part_types.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/point_lists.h"
#include "data/table_access.h"
#include "drawing/court.h"
#include "drawing/curved_lines.h"
#include "drawing/downsample.h"
#include "drawing/part_chains.h"
#include "drawing/element_rendering.h"
#include "data/play_space.h"
#include "platform/picture_memory.h"
#include "platform/rounding.h"

#include <new>
#include <vector>

namespace {

// The smallest whole number not below the scale.
int PenWidthOfScale(double Scale)
{
    const int w = Trunc(Scale);
    return w < Scale ? w + 1 : w;
}

QSize FinalSize(double Scale)
{
    return QSize(Round(PlayWidth * Scale), Round(PlayHeight * Scale));
}

}  // namespace

void OffscreenRenderer::getImage(Canvas& Image, const QString& Category, const QString& PlayName, int Sequence, double Scale,
                       bool& Done)
{
    const int DrawingNr = DrawingOfSequence(Sequence);
    const std::vector<PartFields> rows = RowsOfDrawing(DrawingNr);
    for (size_t i = 0; i < rows.size(); ++i) {
        Image.pen.width = PenWidthOfScale(Scale);
        const PartFields& r = rows[i];
        if (r.Type == u"Court") {
            DrawCourt(Image, r.Graphicnr, DrawingNr, Scale);
            continue;
        }
        if (StartsCurveChain(r)) {
            i = DrawChain(Image, rows, i, Scale);
            continue;
        }
        DrawPlayElement(Image, r.Type, r.tekst, r.fontname, r.extra3, r.extra4, r.x1, r.y1, r.x2, r.y2, r.thickness,
                        r.rotation, r.arrow, r.Graphicnr, r.color, r.color2, r.tagnr, r.level, r.transparent, Scale,
                        false);
    }
}

void HalvePictureInPlace(QImage& Picture, int Width, int Height)
{
    auto row = [&](int y) { return reinterpret_cast<uint32_t*>(Picture.scanLine(y)); };
    // Row r is written before rows 2r and 2r + 1 are needed by a later row, and never over them.
    for (int r = 1; r < Height - 1; ++r)
        HalveRow(row(2 * r) + 2, row(2 * r + 1) + 2, row(r) + 1, Width - 2);
}

void RenderPlayAntialiased(Canvas& Image, const QString& Category, const QString& PlayName, int Sequence, int Factor,
                           double Scale)
{
    // Only powers of two halve down to the wanted size; another factor takes the one below it.
    Factor = Factor >= 8 ? 8 : Factor >= 4 ? 4 : Factor >= 2 ? 2 : 1;
    const int w = Round(PlayWidth * Scale * Factor), h = Round(PlayHeight * Scale * Factor);
    // One halving for factor 1, two for 2, three for 4, four for 8.
    const int halvings = Factor == 8 ? 4 : Factor == 4 ? 3 : Factor == 2 ? 2 : 1;
    const QSize size = FinalSize(Scale);
    QImage result;
    {
        Canvas large(2 * w, 2 * h, ColorWhite);
        large.pen.color = ColorBlack;
        bool done = false;
        OffscreenRenderer().getImage(large, Category, PlayName, Sequence, Scale * Factor * 2, done);
        // Every halving between the sizes takes its pixels from the computed inside of the one
        // before, so the halvings are made at once, block by block, with the same roundings.
        result = ReduceByHalvings(large.image(), halvings, size.width(), size.height());
    }
    Canvas reduced(result);
    reduced.pen = CanvasPen{ColorBlack, 1, PenStyle::Solid, PenMode::Copy};
    reduced.brush.style = BrushStyle::Clear;
    reduced.rectangle(0, 0, reduced.width(), reduced.height());
    // The picture is replaced; the caller's pen, brush and font stay.
    Image.setImage(reduced.image());
}

int LowerAntialiasFactor(int Factor)
{
    return Factor > 1 ? Factor / 2 : 0;
}

int AntialiasJob::Render(Canvas& Image, const QString& Category, const QString& PlayName, int Sequence, double Scale)
{
    while (factor_ > 0) {
        try {
            RenderPlayAntialiased(Image, Category, PlayName, Sequence, factor_, Scale);
            return factor_;
        } catch (const PictureTooLargeError&) {
        } catch (const std::bad_alloc&) {
        }
        factor_ = LowerAntialiasFactor(factor_);
    }
    const QSize size = FinalSize(Scale);
    Image.setSize(size.width(), size.height(), ColorWhite);
    Image.pen.width = 1;
    bool done = false;
    OffscreenRenderer().getImage(Image, Category, PlayName, Sequence, Scale, done);
    return 0;
}
