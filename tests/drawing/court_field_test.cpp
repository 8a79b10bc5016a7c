// The field of a drawing: court-pack pictures in place of the drawn field (and the names that
// must not reach one), zones filled and tinted over the field, previews and shot snapping.
#include "drawing_fixture.h"

#include "data/folders.h"
#include "data/program_state.h"
#include "data/settings_store.h"
#include "drawing/court.h"
#include "drawing/court_pack.h"
#include "drawing/court_zones.h"
#include "drawing/field_preview.h"
#include "platform/bmp_file.h"
#include "platform/rounding.h"
#include "test_support.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QFile>

namespace {

constexpr BgrColor White = 0xFFFFFF;
constexpr BgrColor Black = 0x000000;

// A failed open ends the test at once, since ASSERT_TRUE returns from this function.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A single-colour 37 by 47 picture, far smaller than the play picture, so finding its colour at
// the far corners shows it was stretched.
void WritePackPicture(const QString& path, BgrColor colour)
{
    QImage picture(37, 47, QImage::Format_RGB32);
    picture.fill(ToRgb(colour));
    SaveBmp(picture, path, 24);
}

// A pack counts as installed here when both its folder and its .plg file sit in the program
// folder; Bare3 below has only the folder.
class CourtPacks : public DrawingFixture {
protected:
    void SetUp() override
    {
        DrawingFixture::SetUp();
        // The trailing slash is needed because every path below is built by joining strings.
        state_.folders.program = MakeTestDir("program") + "/";
        QDir(State().folders.program).mkdir("Pack7");
        WriteFile(State().folders.program + "Pack7.plg", "Pack seven\r\nPack7\r\nA test pack\r\n");
    }

    // The table is cleared first, so each call draws a drawing holding only one court part that
    // names the pack, on a picture of the play size for the scale.
    std::unique_ptr<Canvas> Draw(int courtType, const QString& pack, double scale = 1.0)
    {
        Datasets().partTable.EmptyDataSet();
        AddCourt(1, courtType, 0, 0, pack);
        const QSize size = PlayPictureSize(scale);
        auto c = std::make_unique<Canvas>(size.width(), size.height());
        DrawCourt(*c, courtType, 1, scale);
        return c;
    }
};

}  // namespace

TEST_F(CourtPacks, PackPictureReplacesTheDrawnField)
{
    // The picture is found whatever the letter case of its name.
    WritePackPicture(State().folders.program + "Pack7/PACK7-03-1.BMP", 0x2040C0);
    // At scale 1 the type-3 picture named with two digits and zoom number 1 is used.
    auto c = Draw(3, "Pack7");
    EXPECT_EQ(c->pixel(184, 394), 0x2040C0) << "no home plate drawn";
    EXPECT_EQ(c->pixel(0, 0), 0x2040C0) << "stretched over the whole picture";
    EXPECT_EQ(c->pixel(368, 464), 0x2040C0);
    EXPECT_FALSE(State().colours.blackAndWhite);
    KeepTestPicture(c->image(), "court-pack");

    // The colour mode follows the court type and not the picture: the type-3 pack picture kept
    // colour, and the type-7 one turns black and white.
    WritePackPicture(State().folders.program + "Pack7/Pack7-07-1.bmp", 0x30A030);
    auto seven = Draw(7, "Pack7");
    EXPECT_EQ(seven->pixel(184, 200), 0x30A030) << "court type 7 is named 07";
    EXPECT_TRUE(State().colours.blackAndWhite);

    WritePackPicture(State().folders.program + "Pack7/Pack7-12-1.bmp", 0x30A030);
    // Reset first, so that the check below shows the type-12 drawing itself sets the mode.
    State().colours.blackAndWhite = false;
    Draw(12, "Pack7");
    EXPECT_TRUE(State().colours.blackAndWhite) << "type 12 from a pack draws in black and white like the drawn one";
}

TEST_F(CourtPacks, ZoomNumberCountsDownFromTheRoundedScale)
{
    WritePackPicture(State().folders.program + "Pack7/Pack7-00-1.bmp", 0x000010);
    WritePackPicture(State().folders.program + "Pack7/Pack7-00-2.bmp", 0x000020);
    // Only zoom 1 and 2 pictures exist. For example, at 4.0 the rounded scale is 4, and with no
    // zoom 4 or 3 file the count down stops at 2, while 0.5 and 1.0 reach 1.
    const struct { double scale; BgrColor colour; } cases[] = {
        {0.5, 0x000010}, {1.0, 0x000010}, {1.5, 0x000020}, {2.5, 0x000020}, {4.0, 0x000020}};
    for (const auto& c : cases)
        EXPECT_EQ(Draw(0, "Pack7", c.scale)->pixel(10, 10), c.colour) << "scale " << c.scale;
}

TEST_F(CourtPacks, NamesOfNoInstalledPackDrawTheBuiltInField)
{
    // The installed Pack7 picture is present, so a name that reached Pack7 by a path trick would
    // show 0x000010 instead of the built-in field.
    WritePackPicture(State().folders.program + "Pack7/Pack7-00-1.bmp", 0x000010);
    // A pack folder outside the program folder, reached by a relative name or a link.
    const QString outside = MakeTestDir("outside") + "/";
    QDir(outside).mkdir("Evil1");
    WritePackPicture(outside + "Evil1/Evil1-00-1.bmp", 0x0000FF);
    WriteFile(outside + "Evil1.plg", "x\r\nEvil1\r\n");
    // Link1 is a link inside the program folder to a folder outside it, and it has its own .plg
    // beside it.
    QFile::link(outside + "Evil1", State().folders.program + "Link1");
    WriteFile(State().folders.program + "Link1.plg", "x\r\nLink1\r\n");
    QDir(State().folders.program).mkdir("Bare3");
    WritePackPicture(State().folders.program + "Bare3/Bare3-00-1.bmp", 0x0000FF);

    // Rejected names: relative escapes, an absolute path, a path that comes back into Pack7, a
    // link, a folder without a .plg, the dot names, a trailing backslash and a leading space.
    const QString names[] = {"../outside/Evil1", outside + "Evil1", "Pack7/../Pack7", "Link1", "Bare3", ".", "..",
                             "Pack7\\", " Pack7"};
    for (const QString& name : names) {
        EXPECT_TRUE(FindCourtPackPicture(name, 0, 1.0).isEmpty()) << qPrintable(name);
        auto c = Draw(0, name);
        // The built-in type-0 field has a black home plate at 184,394 and white at 100,300, and
        // neither matches a pack picture colour.
        EXPECT_EQ(c->pixel(184, 394), Black) << "built-in field for " << qPrintable(name);
        EXPECT_EQ(c->pixel(100, 300), White) << qPrintable(name);
    }
    // The same pack in other letters is still found, so the rejections above do not come from
    // letter case.
    EXPECT_FALSE(FindCourtPackPicture("pack7", 0, 1.0).isEmpty()) << "an installed name in other letters";
}

TEST_F(CourtPacks, UnreadablePackPictureDrawsTheBuiltInField)
{
    WriteFile(State().folders.program + "Pack7/Pack7-00-1.bmp", "BM this is not a bitmap");
    // It records any message shown while it exists; an unreadable picture must fall back to the
    // built-in field without one.
    ScriptedMessages messages;
    auto c = Draw(0, "Pack7");
    EXPECT_EQ(c->pixel(184, 394), Black);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(CourtPacks, EmptyPackNameIgnoresTheActivePackOfTheSettings)
{
    WritePackPicture(State().folders.program + "Pack7/Pack7-00-1.bmp", 0x000010);
    // Makes Pack7 the active pack of the settings through the Plugin entry.
    WriteParam("Plugin", "Pack", true, 7);
    EXPECT_EQ(Draw(0, "")->pixel(184, 394), Black);
    Canvas preview(PlayPictureSize(1).width(), PlayPictureSize(1).height());
    // Drawing number -1 stands for no drawing, and in that case the active pack of the settings is
    // drawn.
    DrawCourt(preview, 0, -1, 1.0);
    EXPECT_EQ(preview.pixel(184, 394), 0x000010) << "a preview without a drawing uses the active pack";
    // With the Plugin entry unfilled there is no active pack, so the built-in field returns.
    WriteParam("Plugin", "Pack", false, 7);
    DrawCourt(preview, 0, 0, 1.0);
    EXPECT_EQ(preview.pixel(184, 394), Black);
}

class Zones : public DrawingFixture {
protected:
    std::unique_ptr<Canvas> DrawField(int courtType, BgrColor outfield = 0, double scale = 1.0)
    {
        // Unlike CourtPacks::Draw, this does not clear the table, so zones added before the call
        // belong to the drawing.
        AddCourt(1, courtType, outfield);
        const QSize size = PlayPictureSize(scale);
        auto c = std::make_unique<Canvas>(size.width(), size.height());
        DrawCourt(*c, courtType, 1, scale);
        return c;
    }
};

TEST_F(Zones, TintedEllipseScalesEachChannel)
{
    // Red channel 178 brightens red by half; blue is dropped.
    AddZone(1, "ellipse", 100, 100, 200, 160, true, 0x8080B2, -1, "", 0, 0, 1);
    // The field has 96 in each channel. Brightening by half gives 144, the 0x80 channel leaves 96
    // unchanged, and the dropped channel becomes 0.
    auto c = DrawField(13, 0x606060);
    EXPECT_EQ(c->pixel(150, 130), MakeColor(144, 96, 0)) << "inside";
    EXPECT_EQ(c->pixel(150, 90), 0x606060) << "outside";
    EXPECT_EQ(c->pixel(102, 102), 0x606060) << "box corner outside the ellipse";
    KeepTestPicture(c->image(), "zone-tinted");
}

TEST_F(Zones, TintOfZeroDarkensByAFifth)
{
    AddZone(1, "ppoly", 0, 0, 0, 0, true, 0); // a lone closing row: removed, not drawn
    // The rows chain 100,100 to 200,100 to 200,200, and the ppoly row closes the chain back to
    // 100,100, making a triangle.
    AddZone(1, "poly", 100, 100, 200, 100, true, 0);
    AddZone(1, "poly", 200, 100, 200, 200, true, 0);
    AddZone(1, "ppoly", 200, 200, 100, 100, true, 0);
    auto c = DrawField(13, 0x646464);
    EXPECT_EQ(c->pixel(180, 140), 0x505050) << "100 * 0.8";
    EXPECT_EQ(c->pixel(120, 180), 0x646464) << "outside the triangle";
}

TEST_F(Zones, NeutralTintInBlackAndWhiteChangesNothing)
{
    AddZone(1, "ellipse", 100, 100, 200, 160, true, 0x808080, -1, "", 1, 0, 0);
    auto c = DrawField(12);
    EXPECT_EQ(c->pixel(150, 130), White) << "drop flags are ignored in black and white";
}

TEST_F(Zones, SolidZoneFillsAndGreysInBlackAndWhite)
{
    // The text 255 gives the fill 0x0000FF, while text that is no number gives 0x808080.
    AddZone(1, "ellipse", 100, 100, 200, 160, false, 0, -1, "255");
    AddZone(1, "ellipse", 100, 300, 200, 360, false, 0, -1, "not a number");
    auto colour = DrawField(13, 0x606060);
    EXPECT_EQ(colour->pixel(150, 130), 0x0000FF);
    EXPECT_EQ(colour->pixel(150, 330), 0x808080);
    // Clearing removes both the zones and the court, so the black and white drawing holds only its
    // own rows.
    Datasets().partTable.EmptyDataSet();
    AddZone(1, "ellipse", 100, 100, 200, 160, false, 0, -1, "255");
    auto bw = DrawField(12);
    EXPECT_EQ(bw->pixel(150, 130), 0x555555);
}

TEST_F(Zones, BorderWidthComesFromTheLeadingNumber)
{
    AddZone(1, "ellipse", 100, 100, 200, 160, true, 0x808080, 0x0000FF);
    // Last, Edit and Post rewrite extra3 of the zone row just added; its leading spaces and
    // trailing letters must be ignored.
    Datasets().partTable.Last();
    Datasets().partTable.Edit();
    Datasets().partTable.FieldByName("extra3").setAsString("  5px");
    Datasets().partTable.Post();
    auto c = DrawField(13, 0x606060);
    int wide = 0;
    // Counts border pixels across the left end of the ellipse on row 130; the inside keeps the
    // field colour because the tint is the neutral 0x808080.
    for (int x = 90; x < 110; ++x)
        wide += c->pixel(x, 130) == 0x0000FF;
    EXPECT_EQ(wide, 5);
    EXPECT_EQ(c->pixel(150, 130), 0x606060);
}

TEST_F(Zones, ZonesStayInsideThePlayArea)
{
    // The ellipse starts outside the top left; at 0.75 the fill must reach x 5 but leave the black
    // frame column.
    AddZone(1, "ellipse", -50, -50, 60, 60, false, 0, -1, "255");
    auto c = DrawField(13, 0x606060, 0.75);
    EXPECT_EQ(c->pixel(0, 20), Black) << "the frame column is outside the clip";
    EXPECT_EQ(c->pixel(5, 20), 0x0000FF);
}

TEST_F(Zones, ZonesLieBetweenFieldAreasAndFieldLines)
{
    // 16711680 is 0xFF0000.
    AddZone(1, "ellipse", 150, 360, 220, 430, false, 0, -1, "16711680");
    auto c = DrawField(3);
    EXPECT_EQ(c->pixel(160, 410), 0xFF0000) << "over the home circle";
    EXPECT_EQ(c->pixel(184, 394), White) << "home plate drawn over the zone";
}

TEST_F(Zones, DegeneratePolygonsAreRemovedWithoutUpsettingAWalk)
{
    // Besides the court and an ellipse zone, the drawing holds a two-point polygon, 10,10 to 20,20
    // and back, which the field drawing removes.
    AddCourt(1, 12);
    AddZone(1, "poly", 10, 10, 20, 20, true, 0);
    AddZone(1, "ppoly", 20, 20, 10, 10, true, 0);
    AddZone(1, "ellipse", 100, 100, 200, 160, true, 0);
    AddPart(1, 3, "Circle", 50, 50, 0, 100, 0, 0, 0, 0, -1, 1, 4000, 0, "", "", "", "");
    Canvas c(369, 465);
    // A walk over the drawing's rows that draws the field when it meets it, as the exporters do.
    QStringList seen;
    // The cursor walks the rows while DrawCourt deletes the degenerate polygon rows partway
    // through. The walk must still see every remaining row once and in order, and three parts must
    // be left.
    auto rows = Datasets().partTable.CloneCursor();
    for (; !rows->Eof(); rows->Next()) {
        seen << rows->FieldByName("Type").AsString();
        if (seen.back() == "Court")
            DrawCourt(c, 12, 1, 1.0);
    }
    EXPECT_EQ(seen, QStringList({"Court", "ellipse", "Circle"}));
    EXPECT_EQ(PartCount(1), 3);
}

TEST(TintMaskedPixels, BoundsWidenByOnePixelAndStayInsideThePicture)
{
    ProgramState state;
    Canvas picture(10, 10, 0x646464);
    QImage mask(10, 10, QImage::Format_RGB32);
    mask.fill(Qt::black);
    // With an all-black mask, the bounds -3,-3 to 4,20 are clipped to the 10 by 10 picture, and
    // the right edge is widened to 5. Tint 0 with no flags darkens 100 to 80, which is 0x50.
    TintMaskedPixels(picture, mask, -3, -3, 4, 20, 0, 0, 0, 0);
    EXPECT_EQ(picture.pixel(0, 0), 0x505050);
    EXPECT_EQ(picture.pixel(5, 9), 0x505050) << "right edge widened to 5";
    EXPECT_EQ(picture.pixel(6, 9), 0x646464);
}

TEST(FieldPreview, AllWhiteSlotsGiveTheBlackAndWhiteLook)
{
    Fieldtype colours;
    for (Colors& slot : colours)
        slot.Color = White;
    // The probes are the full-scale points halved, e.g. the home plate at 184,394 becomes 92,197.
    Canvas c(Round(369 * 0.5), Round(465 * 0.5));
    DrawFieldPreview(c, colours, 0.5);
    EXPECT_EQ(c.pixel(92, 197), Black) << "home plate";
    EXPECT_EQ(c.pixel(92, 75), White) << "grass";
    EXPECT_EQ(c.pixel(0, 0), Black);
    // The preview leaves the pen width at 1.
    EXPECT_EQ(c.pen.width, 1);
}

TEST(FieldPreview, LinesAreRedrawnWhiteOverAColouredPreview)
{
    Fieldtype colours;
    colours[0].Color = 0x438B13;
    colours[1].Color = 0x318EB0;
    // The background fill shows that only lines are drawn here, with no areas.
    Canvas c(369, 465, 0x123456);
    DrawFieldPreviewLines(c, colours, 1.0);
    EXPECT_EQ(c.pixel(184, 394), White);
    EXPECT_EQ(c.pixel(159, 227), White) << "mound outline";
    EXPECT_EQ(c.pixel(184, 215), 0x123456) << "mound not filled";
}

TEST(SnapToField, MovesAShotBallOntoThePlateLines)
{
    // Each case gives the court type, the y the ball came from, the shot point, the angle (2700
    // and 900 vertical, 0 horizontal, 2250 diagonal) and the expected point; where nothing is met
    // the shot point comes back unchanged.
    const struct { int court, fromY, x, y, angle, ex, ey; const char* what; } cases[] = {
        {0, 100, 184, 390, 2700, 184, 395, "vertical, within the plate"},
        {0, 100, 200, 390, 2700, 200, 415, "vertical, within the back line only"},
        {0, 100, 240, 390, 2700, 240, 390, "vertical, beside both"},
        {0, 100, 184, 391, 2700, 184, 391, "below the window"},
        {3, 100, 184, 280, 900, 184, 395, "window top is inclusive"},
        {0, 395, 184, 390, 2700, 184, 390, "runs upwards"},
        {0, 100, 184, 390, 0, 184, 390, "horizontal"},
        {12, 100, 184, 390, 2700, 184, 390, "empty field"},
        {-1, 100, 184, 390, 2700, 184, 390, "negative court type"},
        {8, 100, 184, 402, 2700, 184, 406, "small plate box"},
        {7, 100, 190, 390, 2250, 187, 393, "diagonal meets the plate 3 units on"},
        {7, 100, 200, 390, 2250, 175, 415, "diagonal misses the plate, meets the back line"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SnapToField(c.court, c.fromY, c.x, c.y, c.angle), QPoint(c.ex, c.ey)) << c.what;
}

TEST_F(Zones, TintMatchesAMaskOfTheWholePicture)
{
    // One ellipse reaching beyond the play area, one polygon; tinted over the coloured field.
    AddZone(1, "ellipse", -40, 380, 120, 500, true, 0x50B2A0, -1, "", 0, 1, 0);
    AddZone(1, "poly", 200, 100, 340, 140, true, 0xA0A0A0);
    AddZone(1, "poly", 340, 140, 250, 260, true, 0xA0A0A0);
    AddZone(1, "ppoly", 250, 260, 200, 100, true, 0xA0A0A0);
    for (double scale : {1.0, 0.75}) {
        const QSize size = PlayPictureSize(scale);
        auto drawn = DrawField(13, 0x606060, scale);
        // Clears the zones so that the expected field is drawn without them.
        Datasets().partTable.EmptyDataSet();

        // The same field without zones, tinted through masks of the whole picture.
        Canvas expected(size.width(), size.height());
        AddCourt(1, 13, 0x606060);
        DrawCourt(expected, 13, 1, scale);
        // px rounds play coordinates to pixels, while the tint bounds below use Trunc.
        auto px = [&](int v) { return Round(v * scale); };
        Canvas mask(size.width(), size.height());
        mask.pen.color = Black;
        mask.brush.style = BrushStyle::Clear;
        mask.ellipse(px(-40), px(380), px(120), px(500));
        mask.brush = CanvasBrush{Black, BrushStyle::Solid};
        // Fills from the ellipse's centre, ((-40 + 120) / 2, (380 + 500) / 2) = (40, 440) scaled,
        // up to its black outline, then redraws the outline so it belongs to the mask.
        mask.floodFill(Round(80 * scale / 2), Round(880 * scale / 2), Black, FillMode::Border);
        mask.brush.style = BrushStyle::Clear;
        mask.ellipse(px(-40), px(380), px(120), px(500));
        // The ellipse box -40..120 by 380..500 is clipped to the play area, 1..120 by 380..464, as
        // the drawing clips it.
        TintMaskedPixels(expected, mask.image(), Trunc(1 * scale), Trunc(380 * scale), Trunc(120 * scale),
                         Trunc(464 * scale), 0, 1, 0, 0x50B2A0);
        // The mask is whitened again, so the polygon's tint sees only the polygon.
        mask.brush = CanvasBrush{White, BrushStyle::Solid};
        mask.fillRect(mask.image().rect());
        mask.brush = CanvasBrush{Black, BrushStyle::Solid};
        mask.polygon({QPoint(px(200), px(100)), QPoint(px(340), px(140)), QPoint(px(250), px(260))});
        TintMaskedPixels(expected, mask.image(), Trunc(200 * scale), Trunc(100 * scale), Trunc(340 * scale),
                         Trunc(260 * scale), 0, 0, 0, 0xA0A0A0);
        EXPECT_EQ(drawn->image(), expected.image()) << "scale " << scale;
        // The zones are added again for the next scale, because the table was cleared above.
        Datasets().partTable.EmptyDataSet();
        AddZone(1, "ellipse", -40, 380, 120, 500, true, 0x50B2A0, -1, "", 0, 1, 0);
        AddZone(1, "poly", 200, 100, 340, 140, true, 0xA0A0A0);
        AddZone(1, "poly", 340, 140, 250, 260, true, 0xA0A0A0);
        AddZone(1, "ppoly", 250, 260, 200, 100, true, 0xA0A0A0);
    }
}

TEST_F(Zones, LargePictureIsFilledUpToTheFrameAndToBlackItAlreadyHeld)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double scale = 3.0;
    // The test needs a picture taller than the screen; on a screen that tall it stops here.
    ASSERT_LT(screen ? screen->size().height() : 0, PlayPictureSize(scale).height());
    AddCourt(1, 13, 0x606060);
    const QSize size = PlayPictureSize(scale);
    Canvas plain(size.width(), size.height());
    DrawCourt(plain, 13, 1, scale);
    // The frame is black at the corner, and the fill reaches up to the pixel just inside the frame
    // at the far corner.
    EXPECT_EQ(plain.pixel(0, 0), Black);
    EXPECT_EQ(plain.pixel(10, 10), 0x606060);
    EXPECT_EQ(plain.pixel(size.width() - 2, size.height() - 2), 0x606060);

    // A black ring drawn before keeps its inside out of the fill.
    Canvas marked(size.width(), size.height());
    marked.pen.color = Black;
    marked.brush = CanvasBrush{0x0000FF, BrushStyle::Solid};
    marked.rectangle(100, 100, 200, 200);
    Datasets().partTable.EmptyDataSet();
    AddCourt(1, 12);
    // The canvas is not cleared before the field is drawn, so the earlier ring is still there when
    // the white fill runs.
    DrawCourt(marked, 12, 1, scale);
    EXPECT_EQ(marked.pixel(150, 150), 0x0000FF);
    EXPECT_EQ(marked.pixel(50, 50), White);
}
