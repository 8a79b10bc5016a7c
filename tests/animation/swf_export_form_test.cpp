// The Flash export window: it exports the loaded play, ticks off its steps and closes itself;
// a long play is refused with a message and no file.
#include "animation/swf_export_form.h"
#include "animation/animation_settings.h"
#include "animation_fixture.h"
#include "data/program_state.h"
#include "test_support.h"

#include "data/folders.h"
#include "platform/message_dlg.h"

#include <QDir>
#include <QFile>
#include <QLabel>

namespace {

class SwfExportFormTest : public AnimationFixture {
protected:
    void SetUp() override
    {
        AnimationFixture::SetUp();
        saved_ = AnimationSettings;
        state_.folders.temp = MakeTestDir("swf_form_temp") + "/";
        AnimationSettings = animationtype{};
        AnimationSettings.FileName = MakeTestDir("swf_form_out") + "/play.swf";
        AnimationSettings.AsFlash = true;
    }
    void TearDown() override
    {
        AnimationSettings = saved_;
        AnimationFixture::TearDown();
    }
    animationtype saved_;
};

TEST_F(SwfExportFormTest, ExportsTheLoadedPlayAndClosesItself)
{
    BuildSamplePlay();
    SWFExportForm form;
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(form.windowTitle(), "Export Flash");
    EXPECT_EQ(form.Label2->text(), "Creating fields");
    for (QLabel* tick : form.Images)
        EXPECT_FALSE(tick->isHidden());
    EXPECT_TRUE(QFile::exists(AnimationSettings.FileName));
    EXPECT_TRUE(QDir(State().folders.temp).entryList(QDir::Files).isEmpty());
}

TEST_F(SwfExportFormTest, PlaysLongerThan75SequencesAreRefused)
{
    for (int k = 1; k <= 76; ++k)
        AddPlainSequence(k);
    ScriptedMessages messages;
    SWFExportForm form;
    EXPECT_NE(form.ShowModal(), mrOk);
    EXPECT_EQ(messages.texts(), QStringList{"Unable to animate more than 75 sequences"});
    EXPECT_FALSE(QFile::exists(AnimationSettings.FileName));
}

} // namespace
