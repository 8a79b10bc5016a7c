// The Players page of the Edit Drawing tab: the navigators of the three symbol palettes and the
// sequence buttons it shares with the Edit Text tab.
#include "main_window_fixture.h"

#include "platform/dataset_condition.h"

#include <QTabWidget>
#include <QToolButton>

namespace {

class PlayersPage : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        writePlay("Play", "Zone", "Run", plainSequences(3));
        startUp();
    }

    // The navigator button with this hint of each palette, offense first.
    QList<QToolButton*> paletteButtons(const QString& hint) const
    {
        QList<QToolButton*> found;
        for (QToolButton* button : form_->playersPage->findChildren<QToolButton*>())
            if (button->toolTip() == hint)
                found.append(button);
        return found;
    }
};

} // namespace

TEST_F(PlayersPage, EachPaletteMovesToItsFirstPriorNextAndLastSymbol)
{
    // Symbols 1 to 4 of a type of each palette's own, numbered clear of what the library holds.
    const QStringList types = {"TestA", "TestB", "TestC"};
    constexpr int Base = 9000;
    ClientDataSet& graphics = Datasets().graphicTable;
    for (const QString& type : types) {
        for (int n = 1; n <= 4; ++n) {
            graphics.Append();
            graphics.FieldByName("Graphicnr").setAsInteger(Base + 10 * int(types.indexOf(type)) + n);
            graphics.FieldByName("Type").setAsString(type);
            graphics.Post();
        }
    }
    std::unique_ptr<ClientDataSet>* palettes[] = {&form_->offensePalette, &form_->defensePalette,
                                                   &form_->otherPalette};
    for (int p = 0; p < 3; ++p)
        *palettes[p] = FilteredCopy(graphics, Condition::Equal("Type", types[p]));
    form_->pages->setCurrentWidget(form_->drawingPage);

    const struct {
        const char* hint;
        int symbol; // the palette's symbol afterwards
    } steps[] = {
        {"Last record", 4}, {"Next record", 4}, {"Prior record", 3},
        {"First record", 1}, {"Prior record", 1}, {"Next record", 2},
    };
    for (int p = 0; p < 3; ++p) {
        (*palettes[p])->First();
        for (const auto& step : steps) {
            const QList<QToolButton*> buttons = paletteButtons(step.hint);
            ASSERT_EQ(buttons.size(), 3) << step.hint;
            ASSERT_TRUE(buttons[p]->isVisibleTo(form_->playersPage)) << step.hint;
            buttons[p]->click();
            EXPECT_EQ((*palettes[p])->FieldByName("Graphicnr").AsInteger(), Base + 10 * p + step.symbol)
                << types[p].toStdString() << " after " << step.hint;
        }
        // The other palettes stayed where they were.
        const int other = (p + 1) % 3;
        EXPECT_EQ((*palettes[other])->FieldByName("Graphicnr").AsInteger(), Base + 10 * other + (p == 2 ? 2 : 1));
    }
}

TEST_F(PlayersPage, BothTabsAddAndDeleteSequencesWithTheirButtons)
{
    const struct {
        const char* name;
        QWidget* tab;
        QPushButton* button;
        QString caption;
        int added;  // to the count of sequences
        int shown;  // the sequence shown afterwards, from sequence 2
    } cases[] = {
        {"Edit Drawing add", form_->drawingPage, form_->drawingAddSequenceButton, "Add Sequence", 1, 3},
        {"Edit Drawing delete", form_->drawingPage, form_->drawingDeleteSequenceButton, "Delete Sequence", -1, 2},
        {"Edit Text add", form_->textPage, form_->addSequenceButton, "Add Sequence", 1, 3},
        {"Edit Text delete", form_->textPage, form_->deleteSequenceButton, "Delete Sequence", -1, 2},
    };
    form_->show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form_->openSequence(2);
        const int count = SequenceCount();
        form_->pages->setCurrentWidget(c.tab);
        form_->drawingPages->setCurrentWidget(form_->playersPage);
        ASSERT_TRUE(c.button->isVisible() && c.button->isEnabled());
        EXPECT_EQ(c.button->text(), c.caption);
        c.button->click();
        EXPECT_EQ(SequenceCount(), count + c.added);
        EXPECT_EQ(state_.selection.shownSequence, c.shown);
    }
}
