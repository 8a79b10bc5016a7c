// The built-in graphics library that the first start of a fresh install writes.
#include "drawing_fixture.h"

#include "data/first_run.h"
#include "data/folders.h"
#include "data/graphics_library.h"
#include "data/play_store.h"
#include "data/program_state.h"
#include "drawing/graphics_library_builder.h"
#include "drawing/render_state.h"
#include "platform/bmp_file.h"
#include "test_support.h"

#include <QtEndian>

namespace {

// Each test gets its own folder and the library builder, with the printer query and builder of
// before restored afterwards.
class GraphicsLibrary : public DrawingFixture {
protected:
    void SetUp() override
    {
        DrawingFixture::SetUp();
        // One folder serves as program, graphics, parameter and control folder, so the first start
        // writes its files there.
        const QString folder = MakeTestDir("library") + "/";
        state_.folders.program = state_.folders.graphicFile = state_.folders.paramFile = state_.folders.controlFile = folder;
        interface_ = std::make_unique<PlayStore>();
        // No default printer is reported; the previous query is kept for TearDown, which undoes
        // these steps in reverse order.
        previousPrinter_ = SetDefaultPrinterQuery([] { return QString(); });
        // The builder is cleared and the library builder registered, so the test runs it whatever
        // was set before.
        previousBuilder_ = SetGraphicsLibraryBuilder({});
        RegisterGraphicsLibraryBuilder();
    }
    void TearDown() override
    {
        SetGraphicsLibraryBuilder(previousBuilder_);
        SetDefaultPrinterQuery(previousPrinter_);
        interface_.reset();
        DrawingFixture::TearDown();
    }

    // The graphics file as a fresh table.
    std::unique_ptr<ClientDataSet> GraphicsFile()
    {
        // A new table read from disk on each call, so the counts reflect what the build wrote to
        // the file.
        auto table = std::make_unique<ClientDataSet>();
        DefineDataFileTable(*table, GraphicFileName);
        LoadDataFile(*table, State().folders.graphicFile + GraphicFileName);
        return table;
    }

    QByteArray Picture(ClientDataSet& table, int nr, const QString& type)
    {
        // EXPECT rather than ASSERT: a missing row is reported with its type and number, and the
        // Graphic field is read anyway.
        EXPECT_TRUE(table.Locate("Graphicnr;Type", {nr, type})) << qPrintable(type) << " " << nr;
        return table.FieldByName("Graphic").AsBytes();
    }

private:
    std::unique_ptr<PlayStore> interface_;
    DefaultPrinterQuery previousPrinter_;
    GraphicsLibraryBuilder previousBuilder_;
};

int BitsPerPixel(const QByteArray& bmp)
{
    // In a BMP the bit count is the 16-bit little-endian value at byte 28; arrays of 30 bytes or
    // fewer give 0.
    return bmp.size() > 30 ? qFromLittleEndian<uint16_t>(bmp.constData() + 28) : 0;
}

}  // namespace

TEST_F(GraphicsLibrary, FirstStartWritesEveryBuiltInGraphic)
{
    FirstInit();
    ASSERT_TRUE(State().firstRun.freshInstall);
    auto table = GraphicsFile();
    // The first start on a fresh install writes 311 rows in all.
    EXPECT_EQ(table->RecordCount(), 311);
    QHash<QString, int> kinds;
    auto rows = table->CloneCursor();
    for (; !rows->Eof(); rows->Next())
        ++kinds[rows->FieldByName("Type").AsString()];
    EXPECT_EQ(kinds.value("Circle"), 23);
    EXPECT_EQ(kinds.value("Dpop"), 23);
    EXPECT_EQ(kinds.value("Pylon"), 3);
    EXPECT_EQ(kinds.value("Court"), 14);
    EXPECT_EQ(kinds.value("pscreen"), 1);
    // Balls, equipment and other symbols; player symbols; the field; line kinds.
    EXPECT_EQ(kinds.size(), 10 + 12 + 1 + 9);
    // The smoothing flag is left as the last graphic written set it, which here is off.
    EXPECT_FALSE(State().rendering.smoothElements) << "left as the last graphic set it";

    const QByteArray circle = Picture(*table, 7, "Circle");
    // Circle 7 is stored with one bit per pixel, as Court 0 is, while Goal 1 and Opop 5 use 24.
    EXPECT_EQ(BitsPerPixel(circle), 1);
    const QImage circlePicture = DecodeBmp(circle, "circle");
    EXPECT_EQ(circlePicture.size(), QSize(LibraryGraphicWidth, LibraryGraphicHeight));
    int black = 0;
    for (int y = 0; y < circlePicture.height(); ++y)
        for (int x = 0; x < circlePicture.width(); ++x)
            black += qGray(circlePicture.pixel(x, y)) < 128;
    EXPECT_GT(black, 20) << "the symbol is drawn";
    // The corner is white background; the dark pixels counted above belong to the symbol.
    EXPECT_EQ(qGray(circlePicture.pixel(0, 0)), 255);
    KeepTestPicture(circlePicture, "library-circle-7");
    const QByteArray goal = Picture(*table, 1, "Goal");
    KeepTestPicture(DecodeBmp(goal, "goal"), "library-goal-1");
    EXPECT_EQ(BitsPerPixel(goal), 24);
    EXPECT_EQ(BitsPerPixel(Picture(*table, 5, "Opop")), 24);
    EXPECT_EQ(BitsPerPixel(Picture(*table, 0, "Court")), 1);
}

TEST_F(GraphicsLibrary, RebuildingAnIntactFileAddsNothing)
{
    BuildGraphicsLibrary();
    EXPECT_EQ(GraphicsFile()->RecordCount(), 311);
    // Adding circle 7 under an upper-case type and rebuilding leaves 311 rows, so the check for an
    // existing row ignores letter case.
    AddDefaultGraphic(7, "CIRCLE"); // present in other letters
    BuildGraphicsLibrary();
    EXPECT_EQ(GraphicsFile()->RecordCount(), 311);
}
