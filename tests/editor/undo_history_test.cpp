// The undo history list and its window.
#include "drawing_editor_fixture.h"

#include "editor/undo_history.h"
#include "editor/undo_history_form.h"

#include <QListWidget>
#include <QPushButton>
#include <QTimer>

// Columns are tab-separated: number, elapsed time as mm:ss, action, command. 3,903,000 ms is 65
// min 3 s, shown as 05:03. A zero or negative time leaves the column empty, and a seven-digit
// number is followed by one tab fewer than a three-digit one.
TEST(UndoHistoryLines, NumberTimeActionAndCommandInTheirColumns)
{
    const struct { int number; qint64 ms; QString line; } cases[] = {
        {3, 30'000, "\t3\t\t\t00:30\t\t\tUndo\t\tAdd line"},
        {12, 3'903'000, "\t12\t\t\t05:03\t\t\tUndo\t\tAdd line"}, // hours dropped
        {123, 0, "\t123\t\t\t\t\tUndo\t\tAdd line"},                // no time passed: no time
        {1234567, -5, "\t1234567\t\t\t\tUndo\t\tAdd line"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UndoHistoryLine(c.number, c.ms, "Undo", "Add line"), c.line);
}

TEST(UndoHistoryLines, ChoosingStepsKeepsThemContiguous)
{
    QStringList lines;
    // The list runs newest first, so index 0 is step 5; steps 5 and 4 are already undone and read
    // Redo.
    for (int step = 5; step >= 1; --step)
        lines.append(UndoHistoryLine(step, 0, step >= 4 ? "Redo" : "Undo", "Add player"));
    // The newest undoable step is preselected, step 3 at index 2; once every line reads Redo it is
    // the oldest, step 1 at index 4.
    EXPECT_EQ(PreselectedHistoryLine(lines), 2);
    EXPECT_EQ(HistorySelectionAfterClick(lines, 4), QList<int>({2, 3, 4})); // step 1: undo 3, 2, 1
    EXPECT_EQ(HistorySelectionAfterClick(lines, 0), QList<int>({0, 1}));    // step 5: redo 4, 5
    for (QString& line : lines)
        line.replace("Undo", "Redo");
    EXPECT_EQ(PreselectedHistoryLine(lines), 4);
}

TEST_F(DrawingEditorFixture, HistoryWindowListsTheStepsAndReplaysTheChosenOnes)
{
    form_->preferences().showUndoHistory = true;
    // Three loops, then one undo, leave steps 1 and 2 to undo and step 3 to redo.
    for (int k = 0; k < 3; ++k)
        draw(form_->loopButton, {{20 + 40 * k, 50}, {50 + 40 * k, 80}});
    const auto drawn = rows();
    undo();
    form_->onEditMenuShown();
    ASSERT_TRUE(form_->undoHistoryAction->isEnabled());
    QStringList shown;
    // trigger returns only once the window closes, so the checks and clicks are queued on a zero
    // timer that fires inside the window's event loop.
    QTimer::singleShot(0, [this, &shown] {
        for (int i = 0; i < form_->undoHistoryForm()->stepList->count(); ++i)
            shown.append(form_->undoHistoryForm()->stepList->item(i)->text().section('\t', 1, 1) + " " +
                         form_->undoHistoryForm()->stepList->item(i)->text().section('\t', -3, -3));
        EXPECT_EQ(form_->undoHistoryForm()->undoRedoButton->text(), "Undo");
        EXPECT_TRUE(form_->undoHistoryForm()->stepList->item(1)->isSelected());
        form_->undoHistoryForm()->onStepClicked(2); // step 1: steps 2 and 1 are undone
        form_->undoHistoryForm()->undoRedoButton->click();
    });
    form_->undoHistoryAction->trigger();
    EXPECT_EQ(shown, QStringList({"3 Redo", "2 Undo", "1 Undo"}));
    EXPECT_EQ(parts().size(), 2u) << "only the field and the player are left";

    QTimer::singleShot(0, [this] {
        EXPECT_EQ(form_->undoHistoryForm()->undoRedoButton->text(), "Redo");
        form_->undoHistoryForm()->onStepClicked(0); // step 3: steps 1 to 3 are redone
        form_->undoHistoryForm()->undoRedoButton->click();
    });
    form_->undoHistoryAction->trigger();
    // Redoing through step 3 restores every row drawn before the undo.
    EXPECT_EQ(rows(), drawn);

    QTimer::singleShot(0, [this] { form_->undoHistoryForm()->cancelButton->click(); });
    form_->undoHistoryAction->trigger();
    EXPECT_EQ(rows(), drawn);
}
