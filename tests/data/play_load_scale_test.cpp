// Loading and storing large plays: the drawing and tag numbers of a play are kept while it
// is read and its rows are looked up by key while it is written, so that the work grows with
// the size of the play, not with its square.
#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "generated_play_file.h"
#include "play_store_fixture.h"

#include <gtest/gtest.h>

namespace {

const QString Offense = "Offense";
const QString Zone = "Zone";
constexpr int Compute = -9999;

class PlayLoadScale : public PlayStoreFixture {
protected:
    // Every part's tag, drawing by drawing.
    static QList<QList<int>> tagsByDrawing()
    {
        QList<QList<int>> tags;
        for (auto rows = Datasets().partTable.CloneCursor(); !rows->Eof(); rows->Next()) {
            const int drawing = rows->FieldByName("Drawingnr").AsInteger();
            if (tags.size() < drawing)
                tags.resize(drawing);
            tags[drawing - 1].append(rows->FieldByName("tagnr").AsInteger());
        }
        return tags;
    }
};

} // namespace

// The sizes are ones where computing each number from every row before it takes minutes.
TEST_F(PlayLoadScale, LargePlaysLoadAndStoreWhole)
{
    const struct {
        int version;
        int sequences;
        int partsPerSequence;
    } cases[] = {
        {6, 12000, 1},
        {6, 1, 20000},
    };
    for (const auto& c : cases) {
        const QString name = QString("Big %1 %2 %3").arg(c.version).arg(c.sequences).arg(c.partsPerSequence);
        SCOPED_TRACE(name.toStdString());
        placeFile("Offense_Zone/" + name + ".dat",
                  GeneratedPlayFile(c.version, name, c.sequences, c.partsPerSequence));
        Store().FillPlayDataset();
        for (int round = 1; round <= 2; ++round) {
            // The second round reads back what the first one stored.
            Store().FillSequenceDataset(Offense, Zone, name);
            ASSERT_TRUE(messages_.texts().isEmpty()) << messages_.texts().join(" / ").toStdString();
            ASSERT_EQ(SequenceCount(), c.sequences);
            for (int k : {1, c.sequences / 2 + 1, c.sequences}) {
                EXPECT_EQ(DrawingOfSequence(k), k);
                EXPECT_EQ(SequenceAnimationOnly(k), k % 4 == 0);
            }
            EXPECT_EQ(SequenceText(c.sequences), QString("Sequence %1\r\n").arg(c.sequences));
            // Each sequence holds the same objects, so each continues the tags of the first.
            const QList<QList<int>> tags = tagsByDrawing();
            ASSERT_EQ(tags.size(), c.sequences);
            QList<int> firstTags;
            for (int j = 1; j <= c.partsPerSequence; ++j)
                firstTags.append(j);
            for (int d = 0; d < c.sequences; ++d)
                ASSERT_EQ(tags[d], firstTags) << "drawing " << d + 1;
            if (round == 1)
                Store().DBUpdate(Offense, Zone, name);
        }
    }
}

// A computed tag continues the first object of the same type and number in the sequence
// before that has no counterpart yet; without one it is one above the play's highest tag.
TEST_F(PlayLoadScale, ComputedTagsContinueTheSequenceBefore)
{
    struct Part {
        const char* type;
        int graphicnr;
        int tag;
    };
    const struct {
        const char* name;
        QList<Part> second;
        QList<int> expected;
    } cases[] = {
        {"Taken tag skipped", {{"Circle", 3, 4}, {"Circle", 3, Compute}, {"Circle", 3, Compute}}, {4, 9, 12}},
        {"First free first", {{"Circle", 3, Compute}, {"Circle", 3, 4}}, {4, 4}},
        {"Other number", {{"Circle", 5, Compute}, {"Circle", 3, Compute}}, {12, 4}},
        {"Other type", {{"Ball", 3, Compute}, {"Circle", 3, Compute}}, {12, 4}},
        {"Tag of a later part", {{"Circle", 3, 9}, {"Circle", 3, Compute}, {"Circle", 3, Compute}}, {9, 4, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearSequencesAndParts();
        PlayInfo_type info;
        WritePlayInfo(Offense, Zone, c.name, info);
        AddSequence(1, 1, false);
        AddPart(1, 3, "Circle", 10, 10, 0, 100, 2, 0, 0, 255, -1, 4, 4000, 0, "", "Arial", "", "");
        AddPart(1, 3, "Circle", 20, 10, 0, 100, 2, 0, 0, 255, -1, 9, 4000, 0, "", "Arial", "", "");
        AddPart(1, 0, "Ball", 30, 10, 0, 100, 2, 0, 0, 255, -1, 11, 4000, 0, "", "Arial", "", "");
        AddSequence(2, 2, false);
        for (const Part& p : c.second)
            AddPart(2, p.graphicnr, p.type, 40, 10, 0, 100, 2, 0, 0, 255, -1, p.tag, 4000, 0, "", "Arial", "", "");
        Store().DBUpdate(Offense, Zone, c.name);
        Store().FillSequenceDataset(Offense, Zone, c.name);
        const QList<QList<int>> tags = tagsByDrawing();
        ASSERT_EQ(tags.size(), 2);
        EXPECT_EQ(tags[0], (QList<int>{4, 9, 11}));
        EXPECT_EQ(tags[1], c.expected);
    }
}
