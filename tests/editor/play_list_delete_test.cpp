// The Play List tab's "Delete" in the main window over a real store: after the last row goes,
// the row now last is highlighted and its play shown, so that the next Delete removes that row.
#include "editor/play_list_tab.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// The plays are written before startUp so that the store holds them. The window must be exposed
// before rows can be clicked at their on-screen positions.
class PlayListDeleteTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        for (const QString name : {"Alpha", "Beta", "Gamma"})
            writePlay("Play", "Zone", name, plainSequences(1));
        startUp();
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get(), ProgressWaitMs));
    }

    QTableWidget* grid() const { return form_->playListTab->grid; }

    QStringList names() const
    {
        QStringList cells;
        for (int row = 0; row < grid()->rowCount(); ++row)
            cells.append(grid()->item(row, NameColumn)->text());
        return cells;
    }

    // These are the rows the selection model reports as wholly selected, which is what the grid
    // highlights. The current row is checked separately.
    QList<int> highlightedRows() const
    {
        QList<int> rows;
        for (const QModelIndex& index : grid()->selectionModel()->selectedRows())
            rows.append(index.row());
        return rows;
    }

    void clickRow(int row)
    {
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                          grid()->visualItemRect(grid()->item(row, NameColumn)).center());
    }
};

} // namespace

TEST_F(PlayListDeleteTest, DeletingTheLastRowHighlightsAndShowsTheNewLastRowForTheNextDelete)
{
    // Emitting aboutToShow runs the menu's own update, which makes the add-category action visible
    // and enabled before it is triggered.
    emit form_->listMenu->aboutToShow();
    ASSERT_TRUE(form_->addCategoryToListAction->isVisible() && form_->addCategoryToListAction->isEnabled());
    form_->addCategoryToListAction->trigger();
    form_->pages->setCurrentWidget(form_->playListPage);
    ASSERT_EQ(names(), (QStringList{"Alpha", "Beta", "Gamma"}));
    clickRow(2);
    ASSERT_EQ(State().selection.loaded.Drillname, "Gamma");

    // Deleting Gamma must leave Beta as the last row, current, highlighted and loaded. The next
    // Delete then removes Beta and leaves Alpha in that state.
    const struct {
        QStringList rowsLeft;
        QString shown;
    } deletes[] = {{{"Alpha", "Beta"}, "Beta"}, {{"Alpha"}, "Alpha"}};
    for (const auto& d : deletes) {
        SCOPED_TRACE(d.shown.toStdString());
        QTest::mouseClick(form_->playListTab->deleteButton, Qt::LeftButton);
        EXPECT_EQ(names(), d.rowsLeft);
        const int last = int(d.rowsLeft.size()) - 1;
        EXPECT_EQ(grid()->currentRow(), last);
        EXPECT_EQ(highlightedRows(), QList<int>{last});
        EXPECT_EQ(State().selection.loaded.Drillname.toStdString(), d.shown.toStdString());
        EXPECT_EQ(form_->nameBox->currentText().toStdString(), d.shown.toStdString());
    }
    // No message box may appear during the deletes.
    EXPECT_TRUE(messages_.texts().isEmpty()) << messages_.texts().join("|").toStdString();
}
