// Damaged play data files of other coaches: the store reads each one, or reports it corrupt and
// keeps its bytes aside; it never crashes or lets a foreign exception escape.
#include "data/play_access.h"
#include "data/play_list.h"
#include "data/play_list_file.h"
#include "mutations.h"
#include "play_store_fixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int Variants = 2000;
const QString Offense = "Offense";
const QString Zone = "Zone";
const QString Robust = "Robust";
const QString Relative = "Offense_Zone/Robust";

class PlayDataFileRobustness : public PlayStoreFixture {
protected:
    // Loads the bytes as the play's file; true when the play was read, false when it was
    // reported corrupt with its bytes kept beside it.
    bool loadAsPlayFile(const QByteArray& bytes)
    {
        placeFile(Relative + ".dat", bytes);
        PlayInfo_type header;
        ReadPlayFileHeader(storePath(Relative + ".dat"), header);
        const qsizetype shown = messages_.shown().size();
        Store().FillSequenceDataset(Offense, Zone, Robust);
        if (messages_.shown().size() == shown) {
            EXPECT_EQ(readBytes(storePath(Relative + ".dat")), bytes);
            return true;
        }
        EXPECT_EQ(messages_.shown().size(), shown + 1);
        // Taken away, so that the next damaged variant is set aside under the same name.
        EXPECT_EQ(readBytes(storePath(Relative + ".bad")), bytes);
        QFile::remove(storePath(Relative + ".bad"));
        EXPECT_EQ(SequenceCount(), 0);
        return false;
    }
};

} // namespace

TEST_F(PlayDataFileRobustness, DamagedFilesLoadOrAreSetAsideWhole)
{
    QList<QByteArray> samples;
    for (const char* name : {"stored_play_07.dat", "old_play_05.dat", "old_play_06.dat", "old_play_07.dat"})
        samples.append(readBytes(FixturePath(QString("play_store/") + name)));
    for (const QByteArray& sample : samples)
        ASSERT_TRUE(loadAsPlayFile(sample));
    int loaded = 0;
    ExpectReadOrProgramError(samples, Variants, 51, [&](const QByteArray& bytes) {
        loaded += loadAsPlayFile(bytes) ? 1 : 0;
    });
    // Both outcomes occur, so the damage reaches the reading of the sequences and parts.
    EXPECT_GT(loaded, 2 * samples.size());
    EXPECT_FALSE(messages_.shown().isEmpty());
}

// A short play list begins with the same version line as a play file and a "Type" line of its
// own: read in the place of a play, it is damage, not a play of type "Short".
TEST_F(PlayDataFileRobustness, AShortPlayListInThePlaceOfAPlayFileIsSetAsideWhole)
{
    PlayList list;
    list.title = "Saturday";
    list.add(PlayKey{Offense, Zone, Robust});
    list.add(PlayKey{"Defense", "Press", "Trap"});
    const QString listFile = MakeTestDir("lists") + "/saturday.lst";
    WritePlayListFile(listFile, list);
    EXPECT_FALSE(loadAsPlayFile(readBytes(listFile)));
    EXPECT_FALSE(QFile::exists(storePath(Relative + ".dat")));
}
