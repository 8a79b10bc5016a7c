// The GIF export window: it writes the file, Cancel leaves none, a long play is refused.
#include "animation/gif_export_form.h"
#include "animation/animation_settings.h"
#include "animation_fixture.h"
#include "gif_reading.h"
#include "test_support.h"

#include "platform/message_dlg.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

class GifExportFormTest : public AnimationFixture {
protected:
    void SetUp() override
    {
        AnimationFixture::SetUp();
        saved_ = AnimationSettings;
        folder_ = MakeTestDir("gif_export_form");
        AnimationSettings = animationtype{};
        AnimationSettings.FileName = folder_ + "/play.gif";
        AnimationSettings.Transparent = true;
        AnimationSettings.Loops = 0;
    }
    void TearDown() override
    {
        AnimationSettings = saved_;
        AnimationFixture::TearDown();
    }
    QStringList FilesLeft() const { return QDir(folder_).entryList(QDir::Files); }
    animationtype saved_;
    QString folder_;
};

TEST_F(GifExportFormTest, WritesTheGifOfTheLoadedPlay)
{
    BuildSamplePlay();
    GifExportForm form;
    EXPECT_EQ(form.Export("Sample"), mrOk);
    EXPECT_FALSE(AnimationCancelled);
    EXPECT_EQ(form.Label1->text(), "Sample");
    EXPECT_EQ(form.ProgressBar1->maximum(), 6);
    const auto gif = ReadGifFile(AnimationSettings.FileName);
    ASSERT_TRUE(gif.has_value());
    EXPECT_GT(gif->frames.size(), 20);
    EXPECT_EQ(gif->loopCount, 0);
}

TEST_F(GifExportFormTest, CancelLeavesNoFileBehind)
{
    BuildSamplePlay();
    GifExportForm form;
    QTimer::singleShot(60, &form, [&] { form.BitBtn2->click(); });
    EXPECT_EQ(form.Export("Sample"), mrCancel);
    EXPECT_TRUE(AnimationCancelled);
    EXPECT_GT(form.ProgressBar1->value(), 0);  // cancelled while the frames were being made
    EXPECT_TRUE(FilesLeft().isEmpty());
}

TEST_F(GifExportFormTest, PlaysLongerThan75SequencesAreRefused)
{
    for (int k = 1; k <= 76; ++k)
        AddPlainSequence(k);
    ScriptedMessages messages;
    GifExportForm form;
    EXPECT_NE(form.Export("Long"), mrOk);
    EXPECT_EQ(messages.texts(), QStringList{"Unable to animate more than 75 sequences"});
    EXPECT_FALSE(AnimationCancelled);
    EXPECT_TRUE(FilesLeft().isEmpty());
}

} // namespace
