/*
 * Drives UpDownEdit and the key filter through real widgets. A click steps by one, while the up
 * arrow is held each step is one larger than the last (101, 102, 104, 107, 111), a release brings
 * the step back to one, and the value stays at its top of 150 whether it is set or stepped.
 * InstallKeyFilter drops characters its test refuses before the edit sees them, while Backspace
 * still works.
 */
#include "platform/key_filter.h"
#include "platform/up_down_edit.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

TEST(UpDownEdit, StepsGrowWhileAnArrowIsHeldAndStayInTheRange)
{
    QWidget window;
    UpDownEdit box(&window, 0, 0, 45, 50, 150, 3);
    box.setPosition(100);
    QList<int> reported;
    QObject::connect(&box, &UpDownEdit::stepped, [&](int value) { reported << value; });
    QToolButton* up = box.findChildren<QToolButton*>().at(0);

    box.step(1);  // a click: one step of one
    EXPECT_EQ(box.text(), "101");
    up->setDown(true);  // held: each step one larger than the last
    for (int i = 0; i < 4; ++i)
        box.step(1);
    EXPECT_EQ(reported, (QList<int>{101, 102, 104, 107, 111}));
    up->setDown(false);
    emit up->released();
    box.step(-1);
    EXPECT_EQ(box.position(), 110);
    box.setPosition(400);
    EXPECT_EQ(box.text(), "150");
    box.step(1);
    EXPECT_EQ(box.position(), 150);
}

TEST(KeyFilter, RefusedCharactersNeverReachTheBox)
{
    QLineEdit edit;
    InstallKeyFilter(&edit, [](QChar c) { return c.isDigit(); });
    QTest::keyClicks(&edit, "1a-2");
    EXPECT_EQ(edit.text(), "12");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "1");
}
