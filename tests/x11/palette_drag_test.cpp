// Presses on a symbol palette that follow each other quickly, under a real X server's pointer
// events: a press that comes soon enough after the one before to count as a double click picks
// up the symbol as any press does, and every drag onto the drawing adds its player. A drag with
// another button than the left adds nothing.
#include "editor/drawing_editor_fixture.h"
#include "platform/dataset_condition.h"
#include "x_input.h"

#include <QStyleHints>
#include <optional>

namespace {

constexpr int DropOffset = 10; // the symbol's corner lies this far up and left of the pointer

// The offense palette over numbered "Circle" symbols.
void fillOffensePalette(MainWindow& form)
{
    ClientDataSet& graphics = Datasets().graphicTable;
    for (int n = 1; n <= 5; ++n) {
        graphics.Append();
        graphics.FieldByName("Graphicnr").setAsInteger(n);
        graphics.FieldByName("Type").setAsString("Circle");
        graphics.Post();
    }
    form.offensePalette = FilteredCopy(graphics, Condition::Equal("Type", "Circle"));
    form.showPalettes();
}

} // namespace

TEST_F(DrawingEditorFixture, EveryQuickPressOnAPalettePicksUpItsSymbol)
{
    fillOffensePalette(*form_);
    ASSERT_TRUE(showActive());
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // A gesture is a press on the palette released on the drawing at a point (a drag), or on
    // the palette itself (a click, which drops nothing).
    const std::optional<QPoint> click;
    const QPoint first(150, 200), second(250, 300);
    const struct {
        const char* name;
        std::optional<QPoint> gestures[2];
        int pauseMs; // between the two gestures
    } cases[] = {
        // Qt turns a press into a double click only where the pointer has not moved away since
        // the press before: after a click, not after a drag.
        {"a click, then a drag within the double-click interval", {click, second}, 0},
        {"a click, then a drag after the double-click interval", {click, second}, interval + 300},
        {"two drags within the double-click interval", {first, second}, 0},
        {"two drags after the double-click interval", {first, second}, interval + 300},
    };
    const QWidget* palette = form_->offenseSymbolImage;
    const QPoint symbol = palette->rect().center();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form_->offensePalette->First();
        form_->showPalettes();
        const size_t before = partsOfType("Circle").size();
        const int stepsBefore = steps();
        QList<QPoint> drops;
        // Both gestures in one run, so that the second press keeps its timing.
        QStringList run;
        for (const std::optional<QPoint>& gesture : c.gestures) {
            run += QStringList{"mousemove"} + x_input::at(palette, symbol);
            run += {"mousedown", "1"};
            if (gesture) {
                run += QStringList{"mousemove"} + x_input::at(surface(), *gesture + QPoint(20, 20));
                run += QStringList{"mousemove"} + x_input::at(surface(), *gesture);
                drops.append(*gesture);
            }
            run += {"mouseup", "1"};
            if (&gesture == &c.gestures[0] && c.pauseMs > 0)
                run += {"sleep", QString::number(c.pauseMs / 1000.0, 'f', 3)};
        }
        QString error;
        ASSERT_TRUE(x_input::xdotool(run, &error)) << error.toStdString();
        const std::vector<DrawingPart> circles = partsOfType("Circle");
        ASSERT_EQ(circles.size() - before, size_t(drops.size())) << "players added";
        // Each player lies where its drag ended, numbered on from the palette's first symbol.
        for (int k = 0; k < drops.size(); ++k) {
            const PartFields& added = circles[before + k].f;
            EXPECT_EQ(added.Graphicnr, k + 1) << "player " << k + 1;
            EXPECT_EQ(std::pair(added.x1, added.y1), std::pair(drops[k].x() - DropOffset, drops[k].y() - DropOffset))
                << "player " << k + 1;
        }
        EXPECT_EQ(form_->offensePalette->FieldByName("Graphicnr").AsInteger(), drops.size() + 1);
        EXPECT_EQ(steps(), stepsBefore + drops.size());
    }
}

TEST_F(DrawingEditorFixture, ADragFromAPaletteWithTheRightOrMiddleButtonAddsNothing)
{
    fillOffensePalette(*form_);
    ASSERT_TRUE(showActive());
    const QWidget* palette = form_->offenseSymbolImage;
    const QPoint symbol = palette->rect().center();
    const auto send = [](const QStringList& run) {
        QString error;
        EXPECT_TRUE(x_input::xdotool(run, &error)) << error.toStdString();
    };
    // A drag with the button of that number (1 left, 2 middle, 3 right).
    const auto drag = [&](const QString& button, QPoint drop) {
        send(QStringList{"mousemove"} + x_input::at(palette, symbol) + QStringList{"mousedown", button} +
             QStringList{"mousemove"} + x_input::at(surface(), drop + QPoint(20, 20)) + QStringList{"mousemove"} +
             x_input::at(surface(), drop) + QStringList{"mouseup", button});
    };
    const struct {
        const char* name;
        QString button;
        QPoint shift; // of the case's points, away from what the case before added
    } buttons[] = {{"right", "3", {0, 0}}, {"middle", "2", {0, 60}}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        const QPoint ignored = QPoint(150, 200) + b.shift, clicked = QPoint(300, 100) + b.shift,
                     dropped = QPoint(250, 300) + b.shift;
        form_->offensePalette->First();
        form_->showPalettes();
        const auto before = rows();
        const size_t circlesBefore = partsOfType("Circle").size();
        const int stepsBefore = steps();
        drag(b.button, ignored);
        // A click on the drawing afterwards drops nothing either: the press picked up no symbol.
        send(QStringList{"mousemove"} + x_input::at(surface(), clicked) + QStringList{"click", "1"});
        // A left drag afterwards adds its player: the palette still works, so the test is not blind.
        drag("1", dropped);
        const std::vector<DrawingPart> circles = partsOfType("Circle");
        ASSERT_GT(circles.size(), circlesBefore) << "the left drag added no player";
        EXPECT_EQ(std::pair(circles.back().f.x1, circles.back().f.y1),
                  std::pair(dropped.x() - DropOffset, dropped.y() - DropOffset));
        const auto after = rows();
        EXPECT_EQ(after.size(), before.size() + 1) << "elements added";
        EXPECT_TRUE(after.mid(0, before.size()) == before);
        EXPECT_EQ(after.last().second.Graphicnr, 1) << "the left drag took the palette's first symbol";
        EXPECT_EQ(steps(), stepsBefore + 1);
    }
}
