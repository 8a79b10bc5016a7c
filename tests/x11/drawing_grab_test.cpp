// Select, then grab: a press on the drawing that follows the selecting click quickly enough to
// count as a double click still starts the drag, under a real X server's pointer events.
#include "editor/drawing_editor_fixture.h"
#include "x_input.h"

#include <QStyleHints>

namespace {
constexpr int FixturePlayer = 2; // the "Circle" at (110, 120)
}

TEST_F(DrawingEditorFixture, ASecondPressSoonOrLateAfterSelectingDragsThePlayer)
{
    ASSERT_TRUE(showActive());
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const struct {
        const char* name;
        int pauseMs; // between the selecting click and the grabbing press
        QPoint from, to;
    } cases[] = {
        {"within the double-click interval", 0, {115, 125}, {165, 185}},
        {"after the double-click interval", interval + 300, {115, 125}, {135, 145}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The player's corner lies 5 units up and left of the press; nothing is selected.
        const QPoint corner = c.from - QPoint(5, 5);
        UpdatePart(drawingNr(), FixturePlayer, 3, "Circle", corner.x(), corner.y(), 0, 100, 2, 30, 0, 255, -1, 1, 4000,
                   0, "A", "Arial", "", "");
        editor().freeSelected();
        form_->showPlay();
        // The selecting click, the press and the moves go in one run so that the press keeps
        // its timing.
        QStringList run = QStringList{"mousemove"} + x_input::at(surface(), c.from) + QStringList{"click", "1"};
        if (c.pauseMs > 0)
            run += {"sleep", QString::number(c.pauseMs / 1000.0, 'f', 3)};
        run += {"mousedown", "1"};
        const QPoint half = (c.from + c.to) / 2;
        run += QStringList{"mousemove"} + x_input::at(surface(), half);
        run += QStringList{"mousemove"} + x_input::at(surface(), c.to);
        run += {"mouseup", "1"};
        QString error;
        ASSERT_TRUE(x_input::xdotool(run, &error)) << error.toStdString();
        const QPoint moved = corner + c.to - c.from;
        PartFields player;
        ReadPart(drawingNr(), FixturePlayer, player);
        EXPECT_EQ(std::pair(player.x1, player.y1), std::pair(moved.x(), moved.y()));
        EXPECT_EQ(lastCommand(), "Move player");
    }
}
