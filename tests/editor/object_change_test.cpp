/*
 * Tests how an edited part is written back to a drawing and how a text part maps to a text edit
 * request. The fixture builds a court part and a run line of three segments, parts 2 to 4. Its
 * chosenLine copies part 3, the pressed middle segment, and takes the end segment's type and
 * coordinates. write passes that record and part 4 to WriteEditedPart, with the edited record. A
 * colour change reaches all three segments and adds one undo step. A type change gives the end
 * segment the type entered and the other segments the type without its first letter. Cancel, or a
 * record equal to the chosen one, writes nothing.
 */
#include "data/part_rows.h"
#include "data/play_datasets.h"
#include "drawing/colour_dialog_fixture.h"
#include "editor/object_change.h"
#include "editor/text_edit_request.h"
#include "platform/canvas.h"
#include "platform/message_dlg.h"

#include <QSet>

namespace {

constexpr int Drawing = 3;

class ObjectChange : public ColourDialogFixture {
protected:
    void SetUp() override
    {
        ColourDialogFixture::SetUp();
        // The court part comes first, so the run line's segments are parts 2, 3 and 4.
        AddPart(Drawing, 0, "Court", 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, "", "", "", "");
        // A run line of three segments, parts 2 to 4.
        addSegment("loop", 10, 10, 50, 10);
        addSegment("loop", 50, 10, 90, 40);
        addSegment("ploop", 90, 40, 130, 40);
    }
    void addSegment(const QString& type, int x1, int y1, int x2, int y2)
    {
        AddPart(Drawing, 0, type, x1, y1, x2, y2, 2, 0, 0, 0x00FF00, -1, 5, 6000, 0, "", "", "", "");
    }
    PartFields part(int nr) const
    {
        PartFields p;
        ReadPart(Drawing, nr, p);
        return p;
    }
    // The line as the editor chooses it after a press on its middle segment.
    PartFields chosenLine() const
    {
        // The pressed middle segment gives its other fields, and the end segment gives the type
        // and coordinates.
        PartFields chosen = part(3);
        const PartFields end = part(4);
        chosen.Type = end.Type;
        chosen.x1 = end.x1;
        chosen.y1 = end.y1;
        chosen.x2 = end.x2;
        chosen.y2 = end.y2;
        return chosen;
    }
    bool write(int result, const playertype& edited)
    {
        return WriteEditedPart(result, "Drill", "Attack", "Run one", 1, Drawing, 4, chosenLine(), edited);
    }
    QSet<int> undoSteps() const
    {
        QSet<int> steps;
        // Gathers the distinct undo step numbers, so one edit over three parts should yield a
        // single number.
        auto rows = Datasets().undoTable.CloneCursor();
        for (; !rows->Eof(); rows->Next())
            steps << rows->FieldByName("Undonr").AsInteger();
        return steps;
    }
};

}  // namespace

TEST_F(ObjectChange, ANewColourReachesEverySegmentWithOneChangeStep)
{
    playertype edited = chosenLine();
    edited.color = 255;
    EXPECT_TRUE(write(mrOk, edited));
    for (int nr : {2, 3, 4})
        EXPECT_EQ(part(nr).color, 255) << nr;
    // The colour edit leaves the middle segment's own coordinates as they were.
    EXPECT_EQ(std::make_tuple(part(3).x1, part(3).y1, part(3).x2, part(3).y2), std::make_tuple(50, 10, 90, 40));
    EXPECT_EQ(undoSteps().size(), 1);
    Datasets().undoTable.First();
    EXPECT_TRUE(Datasets().undoTable.FieldByName("Command").AsString().startsWith("Change"));
}

TEST_F(ObjectChange, AKindChangedInTheLineDialogAppliesToTheWholeLine)
{
    playertype edited = chosenLine();
    edited.Type = "ppass";
    write(mrOk, edited);
    // The type entered, ppass, stays on the end segment, and the other segments get pass.
    EXPECT_EQ((QStringList{part(2).Type, part(3).Type, part(4).Type}), (QStringList{"pass", "pass", "ppass"}));
}

TEST_F(ObjectChange, CancelOrAnUnchangedRecordWritesNothing)
{
    playertype edited = chosenLine();
    edited.color = 255;
    EXPECT_FALSE(write(mrCancel, edited));
    // With Cancel, or with an unchanged record, the result is false, the colour stays green and no
    // undo step is written.
    EXPECT_FALSE(write(mrOk, chosenLine()));
    EXPECT_EQ(part(3).color, 0x00FF00);
    EXPECT_TRUE(undoSteps().isEmpty());
}

TEST(TextRequestMapping, APartsFieldsTravelToTheRequestAndBack)
{
    PartFields text;
    text.Type = "Text";
    text.fontname = "DejaVu Sans";
    text.thickness = 14;
    text.arrow = FontBold | FontUnderline;
    text.tekst = "Go";
    text.color = 255;
    text.color2 = -1;
    text.transparent = 1;
    text.extra3 = "1";
    text.extra4 = "16777215";
    const TextEditRequest request = TextRequestOfPart(text);
    EXPECT_EQ(request.Size, 14);
    // The bold and underline flags arrive as StyleBits 5, and the background colour travels as the
    // text of extra4.
    EXPECT_EQ(request.StyleBits, 5);
    EXPECT_EQ(request.BackgroundColor, "16777215");
    playertype back = text;
    back.tekst.clear();
    TextEditRequest accepted = request;
    accepted.Text = QString(300, 'x');
    // A text of 300 characters comes back cut to 255.
    ApplyTextRequest(accepted, back);
    EXPECT_EQ(back.tekst.size(), 255);
    // Once the text is restored, every other field has made the round trip unchanged.
    back.tekst = "Go";
    EXPECT_EQ(back, text);
}
