/*
 * Implements the drawing fixture. Each test gets a fresh PlayDatasets and field colour slots reset
 * to fixed defaults, along with helpers that add court and zone part rows and count a drawing's
 * parts. It also provides the play picture size and the saving of test pictures.
 */
#include "drawing_fixture.h"

#include "data/play_space.h"
#include "platform/rounding.h"

#include <QDir>

namespace {
// Default colours for the field slots, in slot order.
constexpr std::array<BgrColor, FieldSlotCount> DefaultSlots{0x438B13, 0x318EB0, 0xD0FFF8, 0xD0FFF8};
}

void DrawingFixture::SetUp()
{
    // A new data module for each test, so part rows from one test do not carry over into the next.
    data_ = std::make_unique<PlayDatasets>();
    for (int i = 0; i < FieldSlotCount; ++i)
        state_.colours.defaultField[i].Color = DefaultSlots[i];
}

void DrawingFixture::TearDown()
{
    data_.reset();
}

void DrawingFixture::AddCourt(int drawing, int courtType, BgrColor outfield, BgrColor infield, const QString& pack)
{
    AddPart(drawing, courtType, "Court", 0, 0, 0, 0, outfield, infield, 0, 0, -1, 0, 0, 0, pack, "", "", "");
}

void DrawingFixture::AddZone(int drawing, const QString& type, int x1, int y1, int x2, int y2, bool tinted,
                             BgrColor tint, BgrColor border, const QString& fill, int dropRed, int dropGreen,
                             int dropBlue)
{
    // The drop colour components are passed ahead of the tint and border, and tinted is stored as
    // 1 or 0.
    AddPart(drawing, 0, type, x1, y1, x2, y2, dropRed, dropGreen, dropBlue, tint, border, 0, 1000, tinted ? 1 : 0,
            "", "", "1", fill);
}

int DrawingFixture::PartCount(int drawing) const
{
    // Scans a cloned cursor over every part row and counts those whose Drawingnr matches.
    auto rows = Datasets().partTable.CloneCursor();
    int n = 0;
    for (; !rows->Eof(); rows->Next())
        n += rows->FieldByName("Drawingnr").AsInteger() == drawing;
    return n;
}

QSize PlayPictureSize(double scale)
{
    return QSize(Round(PlayWidth * scale), Round(PlayHeight * scale));
}

void KeepTestPicture(const QImage& picture, const QString& name)
{
    // With the variable unset or empty, nothing is written.
    const QString folder = qEnvironmentVariable("DRAWING_TEST_PICTURES");
    if (folder.isEmpty())
        return;
    // mkpath creates any missing folders; the picture is then saved as name.png.
    QDir().mkpath(folder);
    picture.save(folder + "/" + name + ".png", "PNG");
}
