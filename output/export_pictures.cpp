/*
 * Draws a sequence's picture for an export, encodes pictures, and makes the half-size logo and the
 * header rule. The drawing is supersampled while the rendering preferences hold an export factor
 * above 0, and the factor that actually worked is written back to the preferences. Otherwise it is
 * drawn plainly offscreen.
 */
#include "output/export_pictures.h"

#include "data/settings_store.h"
#include "drawing/downsample.h"
#include "drawing/offscreen_renderer.h"
#include "drawing/render_state.h"
#include "output/common_print.h"
#include "platform/canvas.h"
#include "platform/images.h"
#include "platform/rounding.h"

#include <QFileInfo>
#include <QPainter>


QImage RenderExportPicture(const QString& Category, const QString& Drillname, int Sequence, double Scale)
{
    Canvas picture(Round(369 * Scale), Round(465 * Scale));
    // A factor of 0 or less skips supersampling altogether.
    if (State().rendering.exportAntialias > 0) {
        int used = 0;
        {
            // Symbol smoothing is off while the picture is supersampled: the supersampling smooths it.
            const ElementSmoothingOff off;
            AntialiasJob job(State().rendering.exportAntialias);
            used = job.Render(picture, Category, Drillname, Sequence, Scale);
            // The job may have lowered the factor, so the next picture starts at the one that
            // worked.
            State().rendering.exportAntialias = job.Factor();
        }
        // The setting is marked filled only when a factor above 0 was used.
        WriteParam("Antiexp2", QString(), used > 0, used);
        return picture.image();
    }
    bool done = false;
    OffscreenRenderer().getImage(picture, Category, Drillname, Sequence, Scale, done);
    return picture.image();
}

QByteArray EncodeExportPicture(const QImage& Picture, const QString& Format, int Quality)
{
    // Any format other than "png" gives JPEG bytes, including "gif".
    return Format == "png" ? EncodePng(Picture) : EncodeJpeg(Picture, Quality);
}

QImage HalfSizeLogo(const QString& LogoFile)
{
    if (LogoFile.isEmpty() || !QFileInfo(LogoFile).isFile())
        return QImage();
    const QImage logo = LoadPicture(LogoFile);
    // A 200 x 120 logo becomes 100 x 60. A logo too small to halve is returned at its own size.
    const int width = Round(logo.width() / 2.0);
    const int height = Round(logo.height() / 2.0);
    if (width < 1 || height < 1)
        return logo;
    try {
        const Canvas source(logo);
        Canvas half(width, height);
        DownsampleImage(source, half, 2);
        return half.image();
    } catch (const std::exception&) {
        // Plain scaling stands in when the averaged downsampling raises.
        return logo.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
}

QImage RulePicture(int Width)
{
    QImage rule(Width, 2, QImage::Format_RGB32);
    rule.fill(Qt::white);
    QPainter painter(&rule);
    painter.setPen(Qt::black);
    // The line ends at the last pixel of the top row, and the second row stays white.
    painter.drawLine(0, 0, Width - 1, 0);
    return rule;
}
