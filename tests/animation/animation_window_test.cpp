// The animation window: the first still, playing, the settings it keeps, its refusal of long
// plays, and the small rules of its layout and text.
#include "animation/animation_window.h"
#include "animation/animation_drawing.h"
#include "animation/picture_box.h"
#include "animation_fixture.h"
#include "test_support.h"

#include "data/settings_store.h"
#include "platform/rounding.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "platform/rich_text_edit.h"

namespace {

using AnimationWindowTest = AnimationFixture;

// Whether the window shows its still: it is drawn once the window is laid out, after the
// moment's pause that lets a resize settle, and after every later layout change again.
bool StillShown(AnimationWindow& form)
{
    // A null picture means no still yet. An active redraw timer means a drawing is still due after
    // a layout change.
    return !form.playPicture->picture().isNull() && !form.redrawTimer->isActive();
}

// Draws the expected still straight from the loaded play, apart from the window. It returns an
// empty image when the table cannot be filled, so any comparison with it fails.
QImage StillOfSequence(int k)
{
    AnimPartTable table;
    if (!table.FillFromLoadedPlay(CourtChoice::WhereItDiffers))
        return {};
    Canvas still = NewAnimationPicture(1.0);
    DrawAnimationStill(still, table, k, true, 1.0);
    // The format is converted so that QImage equality compares pixels in the same format as the
    // window's picture.
    return still.image().convertToFormat(QImage::Format_RGB32);
}

TEST_F(AnimationWindowTest, ShowsTheFirstStillThenPlaysAndKeepsItsSettings)
{
    BuildSamplePlay();
    SetSequenceText(1, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Player \\b 1\\b0  runs.\\par }");
    WriteParam("Speed", "", false, 5);
    WriteParam("Abrush", "", false, 3);
    AnimationWindow form;
    QImage first, stopped, text;
    QString plainText;
    bool stillShown = false, stoppedPlaying = false;
    int stoppedAt = 0;
    // The scripted steps run from the event loop that Animate enters. Everything they record is
    // checked only after Animate returns.
    QTimer::singleShot(0, &form, [&] {
        stillShown = WaitUntil([&] { return StillShown(form); });
        first = form.playPicture->picture();
        text = form.sequenceText->grab().toImage();
        plainText = form.sequenceText->toPlainText();
        form.playButton->click();
        // With "Sketch " on, the animation runs to the still of the next shown sequence and
        // stops there.
        stoppedPlaying = WaitUntil([&] { return !form.Player().Playing; });
        stopped = form.playPicture->picture();
        stoppedAt = form.Player().CurrentSeq;
        // The speed is changed just before Cancel, so the test can check that closing stores it,
        // while Abrush keeps the 3 written above.
        form.speedSpin->setValue(40);
        form.cancelButton->click();
    });
    form.Animate("Sample play");
    EXPECT_EQ(form.playNameLabel->text(), "Sample play");
    ASSERT_TRUE(stillShown) << "the window never drew its first still";
    EXPECT_EQ(first, StillOfSequence(1));
    EXPECT_TRUE(stoppedPlaying) << "the animation never stopped";
    EXPECT_EQ(stoppedAt, 2);
    EXPECT_EQ(stopped, StillOfSequence(2));
    // The explanation of sequence 1 stands beside its still.
    EXPECT_EQ(plainText, "Player 1 runs.");
    bool drawn = false;
    // The scan looks for any near-black pixel in the grabbed text box and skips its 20 rightmost
    // columns.
    for (int y = 0; y < text.height() && !drawn; ++y)
        for (int x = 0; x < text.width() - 20 && !drawn; ++x)
            drawn = qGray(text.pixel(x, y)) < 64;
    EXPECT_TRUE(drawn);
    EXPECT_EQ(ReadParamNumber("Speed"), 40);
    EXPECT_EQ(ReadParamNumber("Abrush"), 3);
}

TEST_F(AnimationWindowTest, StrokesOnAStillAndTheFullScreenLayout)
{
    BuildSamplePlay();
    WriteParam("Abrush", "", false, 9);  // red
    AnimationWindow form;
    QRgb stroke = 0;
    bool stillShown = false, redrawn = false, panelShown = false;
    double scale = 0;
    QSize pictureSize;
    QTimer::singleShot(0, &form, [&] {
        stillShown = WaitUntil([&] { return StillShown(form); });
        // The stroke is drawn from x 20 to x 120 on row 200 and sampled at its midpoint, x 70.
        // Abrush 9 is expected to give red.
        QTest::mousePress(form.playPicture, Qt::LeftButton, {}, QPoint(20, 200));
        QTest::mouseMove(form.playPicture, QPoint(120, 200));
        QTest::mouseRelease(form.playPicture, Qt::LeftButton, {}, QPoint(120, 200));
        stroke = form.playPicture->picture().pixel(70, 200);
        form.resize(1200, 800);
        redrawn = WaitUntil([&] { return StillShown(form); });
        panelShown = form.floatingPanel->isVisible();
        scale = form.AnimScale();
        pictureSize = form.playPicture->picture().size();
        form.reject();
    });
    form.Animate("Sample");
    ASSERT_TRUE(stillShown) << "the window never drew its first still";
    EXPECT_EQ(stroke, qRgb(255, 0, 0));
    EXPECT_TRUE(redrawn) << "the still was not drawn again after the resize";
    EXPECT_TRUE(panelShown);
    // At 800 pixels high, 32 are taken from the height and the rest spans the play's 465 units:
    // 768 / 465 ≈ 1.652. The width then comes to 369 * 1.652 ≈ 609.
    EXPECT_DOUBLE_EQ(scale, (800 - 32) / 465.0);
    EXPECT_EQ(pictureSize, QSize(Round(369 * scale), 768));
}

TEST_F(AnimationWindowTest, RefusesPlaysOfMoreThan75Sequences)
{
    for (int k = 1; k <= 76; ++k)
        AddPlainSequence(k);
    ScriptedMessages messages;
    AnimationWindow form;
    // This is a fallback that only closes the window if it stayed open past the progress wait.
    QTimer::singleShot(ProgressWaitMs, &form, [&] { form.reject(); });  // only if it failed to close itself
    form.Animate("Long");
    EXPECT_EQ(messages.texts(), QStringList{"Unable to animate more than 75 sequences"});
    EXPECT_EQ(form.Player().SequenceCount(), 0);
}

TEST(AnimationWindowRules, CentersOverTheParentWithinTheScreen)
{
    struct Case { QRect parent; QSize window; QPoint expected; };
    const QSize screen(1024, 768);
    // Centred, (100,100,800,600) gives x = 100 + 200 = 300 and y = 100 + 150 = 250. On the right
    // edge, x 1000 is pulled back to 1024 − 400 − 20. Off the top-left, x −600 and y −500 become
    // 20 and 0.
    const Case cases[] = {
        {QRect(100, 100, 800, 600), QSize(400, 300), QPoint(300, 250)},
        {QRect(800, 100, 800, 600), QSize(400, 300), QPoint(1024 - 400 - 20, 250)},
        {QRect(-500, -400, 200, 100), QSize(400, 300), QPoint(20, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CenteredPosition(c.parent, c.window, screen), c.expected);
}

TEST(AnimationWindowRules, SpeedStepGrowsWithTheSpeed)
{
    struct Case { int speed, step; };
    // Below 100 the step is 1. At 150 and 250 it is 10 and 20, and at 1000 it is 100.
    for (const Case c : {Case{25, 1}, Case{99, 1}, Case{150, 10}, Case{250, 20}, Case{1000, 100}})
        EXPECT_EQ(SpeedIncrement(c.speed), c.step) << c.speed;
}

TEST(AnimationWindowRules, SequenceTextLosesTheEditorsBulletGroups)
{
    struct Case { const char* in; const char* out; };
    // The {\pntext…} group is removed wherever it stands. In the first case the "\'b7\tab " that
    // follows \pard goes too.
    const Case cases[] = {
        {"{\\pntext\\f1\\'B7\\tab}\\pard\\'b7\\tab x", "\\pard x"},
        {"a{\\pntext\\f0\\'B7\\tab}\\pard b", "a\\pard b"},
        {"{\\rtf1 x{\\pntext\\f2\\'B7\\tab}}", "{\\rtf1 x}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnimationSequenceText(c.in), c.out) << c.in;
}

} // namespace
