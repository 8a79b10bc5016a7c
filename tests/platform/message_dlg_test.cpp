/*
 * Checks three platform helpers through what they visibly do. Scripted message boxes record each
 * box's text, type and buttons and hand back queued answers. A named guard refuses a second holder
 * of a name that is already held. The form font adjustment is driven by swapping in the operating
 * system's major version through a test hook, which the font test clears at its end.
 */
#include "platform/form.h"
#include "platform/instance_guard.h"
#include "platform/message_dlg.h"
#include "test_support.h"

#include <QFont>
#include <QFontInfo>
#include <gtest/gtest.h>

TEST(MessageDlg, ScriptRecordsTextsAndAnswers)
{
    // One queued answer: the first box gets mrNo, and the test expects the second box, with the
    // queue used up, to give mrYes.
    ScriptedMessages script({mrNo});
    EXPECT_EQ(MessageDlg("Delete Play\r\rNo restore possible, continue ?", MsgDlgType::Confirmation, mbOKCancel), mrNo);
    EXPECT_EQ(MessageDlg("second", MsgDlgType::Confirmation, mbYesNoCancel), mrYes);
    ShowMessage("third");
    // ShowMessage is recorded like MessageDlg, so three boxes are seen, and the last is recorded
    // as Information with only OK.
    ASSERT_EQ(script.shown().size(), 3);
    EXPECT_EQ(script.texts().first(), "Delete Play\r\rNo restore possible, continue ?");
    EXPECT_EQ(script.shown()[2].type, MsgDlgType::Information);
    EXPECT_EQ(script.shown()[2].buttons, mbOK);
}

TEST(InstanceGuard, SecondGuardOfTheSameNameIsRefused)
{
    InstanceGuard first("Guard test 1");
    ASSERT_TRUE(first.acquired());
    // The first guard is still alive here, so the same name is refused, while a different name is
    // acquired on its own.
    InstanceGuard second("Guard test 1");
    EXPECT_FALSE(second.acquired());
    InstanceGuard other("Guard test 2");
    EXPECT_TRUE(other.acquired());
}

TEST(AdjustFormFont, GrowsOnceAndOnlyOnCurrentSystems)
{
    QWidget w;
    QFont f("Liberation Sans");
    f.setPointSize(8);
    w.setFont(f);

    // Version 5 counts as an older system, so the family set above must stay untouched.
    SetOsMajorVersionForTests([] { return 5; });
    AdjustFormFont(&w);
    EXPECT_EQ(w.font().family(), "Liberation Sans");

    SetOsMajorVersionForTests([] { return 6; });
    AdjustFormFont(&w);
    const QFont once = w.font();
    // A second call on the adjusted window must not grow the size again.
    AdjustFormFont(&w);
    EXPECT_EQ(w.font().pointSize(), once.pointSize());
    // Segoe UI is not installed here: the window takes Tahoma at its own size where that font
    // is installed, and keeps its own font where it is not.
    const bool tahomaInstalled = QFontInfo(QFont("Tahoma")).family().compare("Tahoma", Qt::CaseInsensitive) == 0;
    EXPECT_EQ(once.family(), tahomaInstalled ? "Tahoma" : "Liberation Sans");
    EXPECT_EQ(once.pointSize(), 8);
    // An empty function clears the version override set above.
    SetOsMajorVersionForTests({});
}
