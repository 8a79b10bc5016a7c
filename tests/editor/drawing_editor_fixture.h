#pragma once
// The main window on its Edit Drawing tab with a play whose first sequence holds the field
// (part 1) and a "Circle" at (110, 120) (part 2); pointer and key events go to the real drawing
// picture through QTest.
#include "data/undo_journal.h"
#include "editor/drawing_editor.h"
#include "editor/drawing_parts.h"
#include "editor/picture_widget.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

class DrawingEditorFixture : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        writePlay("Play", "Zone", "Run", plainSequences(2));
        startUp();
        form_->pages->setCurrentIndex(1);
        form_->drawingPages->setCurrentIndex(0);
        form_->showPlay();
        editor().FormKeyUp();
    }

    DrawingEditor& editor() { return *form_->Editor; }
    PictureWidget* surface() { return form_->drawingImage; }

    void press(int x, int y, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {})
    {
        QTest::mousePress(surface(), button, mods, QPoint(x, y));
    }
    void release(int x, int y, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseRelease(surface(), button, mods, QPoint(x, y));
    }
    void click(int x, int y, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {})
    {
        press(x, y, button, mods);
        release(x, y, button, mods);
    }
    void move(int x, int y) { QTest::mouseMove(surface(), QPoint(x, y)); }

    // Draws a line, polygon or ellipse with the tool: a left click at each point after the first
    // moving there, then a right click.
    void draw(QToolButton* tool, const QList<QPoint>& points)
    {
        if (!tool->isChecked())
            tool->click();
        for (const QPoint& p : points) {
            move(p.x(), p.y());
            click(p.x(), p.y());
        }
        click(points.last().x(), points.last().y(), Qt::RightButton);
    }

    static int drawingNr() { return DrawingOfSequence(State().selection.shownSequence); }
    static std::vector<DrawingPart> parts() { return PartsOfDrawing(drawingNr()); }
    static std::vector<DrawingPart> partsOfType(const QString& type)
    {
        std::vector<DrawingPart> found;
        for (const DrawingPart& p : parts())
            if (p.f.Type == type)
                found.push_back(p);
        return found;
    }
    // The drawing's rows without their selection state, to compare drawings.
    static QList<QPair<int, PartFields>> rows()
    {
        QList<QPair<int, PartFields>> list;
        for (const DrawingPart& p : parts())
            list.append({p.Partnr, p.f});
        return list;
    }
    static int steps() { return LastUndoNr("Play", "Zone", "Run", State().selection.shownSequence); }
    static QString lastCommand()
    {
        auto rows = Datasets().undoTable.CloneCursor();
        rows->Last();
        return rows->Eof() && rows->Bof() ? QString() : rows->FieldByName("Command").AsString();
    }
    void undo() { form_->undoAction->trigger(); }
    void redo() { form_->redoAction->trigger(); }

    // Undo and then redo of the newest step give the drawing back exactly.
    void expectUndoRedoRestores()
    {
        form_->preferences().showUndoHistory = true;
        const auto after = rows();
        undo();
        EXPECT_NE(rows(), after);
        redo();
        EXPECT_EQ(rows(), after);
    }
};

inline bool operator==(const QPair<int, PartFields>& a, const QPair<int, PartFields>& b)
{
    return a.first == b.first && a.second == b.second;
}
