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

// The temporary folder lives in the shared program state. This fixture points it at a fresh folder
// and TearDown restores it, so later tests see the old value.
class SwfExportFormTest : public AnimationFixture {
protected:
    void SetUp() override
    {
        AnimationFixture::SetUp();
        savedTemp_ = State().folders.temp;
        State().folders.temp = MakeTestDir("swf_form_temp") + "/";
        settings_.FileName = MakeTestDir("swf_form_out") + "/play.swf";
        settings_.AsFlash = true;
    }
    void TearDown() override
    {
        State().folders.temp = savedTemp_;
        AnimationFixture::TearDown();
    }
    AnimationSettings settings_;
    QString savedTemp_;
};

TEST_F(SwfExportFormTest, ExportsTheLoadedPlayAndClosesItself)
{
    BuildSamplePlay();
    SWFExportForm form;
    EXPECT_EQ(form.Export(settings_), mrOk);
    EXPECT_EQ(form.windowTitle(), "Export Flash");
    EXPECT_EQ(form.fieldsLabel->text(), "Creating fields");
    // Every tick is shown once all the export steps have run.
    for (QLabel* tick : form.ticks)
        EXPECT_FALSE(tick->isHidden());
    EXPECT_TRUE(QFile::exists(settings_.FileName));
    // The export leaves nothing in the temporary folder after it finishes.
    EXPECT_TRUE(QDir(State().folders.temp).entryList(QDir::Files).isEmpty());
}

TEST_F(SwfExportFormTest, PlaysLongerThan75SequencesAreRefused)
{
    // One sequence more than the limit of 75.
    for (int k = 1; k <= 76; ++k)
        AddPlainSequence(k);
    ScriptedMessages messages;
    SWFExportForm form;
    EXPECT_NE(form.Export(settings_), mrOk);
    EXPECT_EQ(messages.texts(), QStringList{"Unable to animate more than 75 sequences"});
    // The play is refused before any output file is created.
    EXPECT_FALSE(QFile::exists(settings_.FileName));
}

} // namespace
