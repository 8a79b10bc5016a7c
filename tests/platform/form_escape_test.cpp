// Escape in a window: it presses the window's Cancel button while that button is shown and
// enabled, and nothing else.
#include "platform/form.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(FormEscape, PressesTheCancelButtonOnlyWhileItIsShownAndEnabled)
{
    // Each case states whether setCancelButton is called, how the button is set before Escape
    // arrives, and whether a press is expected.
    const struct {
        const char* name;
        bool bound, shown, enabled;
        bool presses;
    } cases[] = {
        {"no Cancel button for Escape", false, true, true, false},
        {"a Cancel button", true, true, true, true},
        {"a hidden Cancel button", true, false, true, false},
        {"a disabled Cancel button", true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form window;
        // Parented to the window, so the button goes with the window at the end of each pass.
        auto* cancel = new QPushButton("Cancel", &window);
        int clicks = 0;
        // The handler counts presses and rejects the window, so a press shows up both in clicks
        // and in the window closing.
        QObject::connect(cancel, &QPushButton::clicked, &window, [&] {
            ++clicks;
            window.reject();
        });
        if (c.bound)
            window.setCancelButton(cancel);
        window.show();
        // Set after show(), so these are the states in force when Escape is sent.
        cancel->setVisible(c.shown);
        cancel->setEnabled(c.enabled);
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_EQ(clicks, c.presses ? 1 : 0);
        // The window stays visible unless the handler ran reject().
        EXPECT_EQ(window.isVisible(), !c.presses);
    }
}
