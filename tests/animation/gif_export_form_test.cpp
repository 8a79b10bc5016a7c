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

namespace {

// Every test exports into a folder of its own, so FilesLeft sees only what that export wrote or
// left behind.
class GifExportFormTest : public AnimationFixture {
protected:
    void SetUp() override
    {
        AnimationFixture::SetUp();
        folder_ = MakeTestDir("gif_export_form");
        settings_.FileName = folder_ + "/play.gif";
        settings_.Transparent = true;
        // With Loops 0 the written repeat count is 0, which the first test checks.
        settings_.Loops = 0;
    }
    // Lists only plain files. An empty list means neither the GIF nor any partial file remained.
    QStringList FilesLeft() const { return QDir(folder_).entryList(QDir::Files); }
    AnimationSettings settings_;
    QString folder_;
};

TEST_F(GifExportFormTest, WritesTheGifOfTheLoadedPlay)
{
    BuildSamplePlay();
    GifExportForm form;
    EXPECT_EQ(form.Export(settings_, "Sample"), mrOk);
    EXPECT_FALSE(form.Cancelled());
    EXPECT_EQ(form.playNameLabel->text(), "Sample");
    // The maximum is 6, one step for each of the six sequences that BuildSamplePlay adds.
    EXPECT_EQ(form.sequenceProgress->maximum(), 6);
    const auto gif = ReadGifFile(settings_.FileName);
    ASSERT_TRUE(gif.has_value());
    EXPECT_GT(gif->frames.size(), 20);
    EXPECT_EQ(gif->loopCount, 0);
}

TEST_F(GifExportFormTest, CancelLeavesNoFileBehind)
{
    BuildSamplePlay();
    GifExportForm form;
    // Cancel once the frames of the first sequence are under way, and only once.
    QObject::connect(
        form.sequenceProgress, &QProgressBar::valueChanged, &form,
        [&](int value) {
            // The queued connection delivers the click later, from the event loop, rather than
            // inside the progress update. The isVisible test stops later queued values from
            // clicking once the form has closed.
            if (value > 0 && form.isVisible())
                form.cancelButton->click();
        },
        Qt::QueuedConnection);
    EXPECT_EQ(form.Export(settings_, "Sample"), mrCancel);
    EXPECT_TRUE(form.Cancelled());
    EXPECT_LT(form.sequenceProgress->value(), form.sequenceProgress->maximum());  // cancelled before the last sequence
    EXPECT_TRUE(FilesLeft().isEmpty());
}

TEST_F(GifExportFormTest, PlaysLongerThan75SequencesAreRefused)
{
    // 76 sequences is one more than the limit of 75 named in the message.
    for (int k = 1; k <= 76; ++k)
        AddPlainSequence(k);
    ScriptedMessages messages;
    GifExportForm form;
    EXPECT_NE(form.Export(settings_, "Long"), mrOk);
    EXPECT_EQ(messages.texts(), QStringList{"Unable to animate more than 75 sequences"});
    // A refused play must not report itself as cancelled.
    EXPECT_FALSE(form.Cancelled());
    EXPECT_TRUE(FilesLeft().isEmpty());
}

} // namespace
