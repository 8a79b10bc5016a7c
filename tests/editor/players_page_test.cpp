// The Players page of the Edit Drawing tab: the navigators of the three symbol palettes and the
// sequence buttons it shares with the Edit Text tab.
#include "main_window_fixture.h"

#include "editor/picture_widget.h"
#include "platform/dataset_condition.h"
#include "platform/message_dlg.h"

#include <QTabWidget>
#include <QToolButton>

namespace {

// Starts the main window on a play written with three plain sequences, so there is a sequence 2 to
// open and room to delete one.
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
        // Tool buttons are matched by exact tooltip text; the tests expect three hits, one per
        // palette.
        for (QToolButton* button : form_->playersPage->findChildren<QToolButton*>())
            if (button->toolTip() == hint)
                found.append(button);
        return found;
    }

    // Each palette over symbols 1 to 4 of a type of its own, numbered clear of what the library
    // holds: symbol n of palette p is Graphicnr PaletteBase + 10 p + n.
    static constexpr int PaletteBase = 9000;
    void useTestPalettes()
    {
        const QStringList types = {"TestA", "TestB", "TestC"};
        ClientDataSet& graphics = Datasets().graphicTable;
        for (const QString& type : types) {
            for (int n = 1; n <= 4; ++n) {
                graphics.Append();
                // For example, symbol 3 of TestB, palette 1, is 9000 + 10 + 3 = 9013.
                graphics.FieldByName("Graphicnr").setAsInteger(PaletteBase + 10 * int(types.indexOf(type)) + n);
                graphics.FieldByName("Type").setAsString(type);
                graphics.Post();
            }
        }
        std::unique_ptr<ClientDataSet>* palettes[] = {&form_->offensePalette, &form_->defensePalette,
                                                       &form_->otherPalette};
        // The form's palettes are replaced by copies filtered to one test type each, so the page's
        // navigators step through four known symbols.
        for (int p = 0; p < 3; ++p)
            *palettes[p] = FilteredCopy(graphics, Condition::Equal("Type", types[p]));
    }
    // The symbol each palette shows, offense first.
    QList<int> shownSymbols() const
    {
        QList<int> shown;
        for (ClientDataSet* palette : {form_->offensePalette.get(), form_->defensePalette.get(), form_->otherPalette.get()})
            shown.append(palette->FieldByName("Graphicnr").AsInteger() - PaletteBase);
        return shown;
    }
};

} // namespace

TEST_F(PlayersPage, EachPaletteMovesToItsFirstPriorNextAndLastSymbol)
{
    useTestPalettes();
    std::unique_ptr<ClientDataSet>* palettes[] = {&form_->offensePalette, &form_->defensePalette,
                                                   &form_->otherPalette};
    form_->pages->setCurrentWidget(form_->drawingPage);

    // Last then Next checks that Next stops on the last symbol, and First then Prior checks that
    // Prior stops on the first. Each palette ends on its symbol 2.
    const struct {
        const char* hint;
        int symbol; // the palette's symbol afterwards
    } steps[] = {
        {"Last record", 4}, {"Next record", 4}, {"Prior record", 3},
        {"First record", 1}, {"Prior record", 1}, {"Next record", 2},
    };
    // Each palette is put on its first row before its steps; the buttons are looked up afresh for
    // every step.
    for (int p = 0; p < 3; ++p) {
        (*palettes[p])->First();
        for (const auto& step : steps) {
            const QList<QToolButton*> buttons = paletteButtons(step.hint);
            ASSERT_EQ(buttons.size(), 3) << step.hint;
            ASSERT_TRUE(buttons[p]->isVisibleTo(form_->playersPage)) << step.hint;
            buttons[p]->click();
            EXPECT_EQ(shownSymbols()[p], 10 * p + step.symbol) << "palette " << p << " after " << step.hint;
        }
        // The other palettes stayed where they were.
        const int other = (p + 1) % 3;
        // The next palette has not been stepped yet and still shows symbol 1. The exception is
        // after the last palette, when palette 0 has already finished on symbol 2.
        EXPECT_EQ(shownSymbols()[other], 10 * other + (p == 2 ? 2 : 1));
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
        // Each case starts from sequence 2. Adding shows the new sequence 3, while deleting shows
        // sequence 2 again with one sequence fewer.
        form_->openSequence(2);
        const int count = SequenceCount();
        form_->pages->setCurrentWidget(c.tab);
        // The players page is chosen in the drawing pages even for the Edit Text cases, and the
        // button under test must be visible and enabled.
        form_->drawingPages->setCurrentWidget(form_->playersPage);
        ASSERT_TRUE(c.button->isVisible() && c.button->isEnabled());
        EXPECT_EQ(c.button->text(), c.caption);
        c.button->click();
        EXPECT_EQ(SequenceCount(), count + c.added);
        EXPECT_EQ(state_.selection.shownSequence, c.shown);
    }
}

TEST_F(PlayersPage, AddingOrDeletingASequenceSendsThePlayerPalettesBackToTheirFirstSymbol)
{
    const struct {
        const char* name;
        QWidget* tab;
        QPushButton* button;
        int answer; // to the delete question, mrNone when none is asked
        bool reset; // the offense and defense palettes back on their first symbol
    } cases[] = {
        {"Edit Drawing add", form_->drawingPage, form_->drawingAddSequenceButton, mrNone, true},
        {"Edit Text add", form_->textPage, form_->addSequenceButton, mrNone, true},
        {"Edit Drawing delete", form_->drawingPage, form_->drawingDeleteSequenceButton, mrOk, true},
        {"Edit Text delete", form_->textPage, form_->deleteSequenceButton, mrOk, true},
        {"delete cancelled", form_->drawingPage, form_->drawingDeleteSequenceButton, mrCancel, false},
    };
    useTestPalettes();
    form_->show();
    form_->pages->setCurrentWidget(form_->drawingPage);
    form_->drawingPages->setCurrentWidget(form_->playersPage);
    // All palettes start on their first symbol, which is recorded in first.
    for (QToolButton* first : paletteButtons("First record"))
        first->click();
    const QList<int> first = shownSymbols();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form_->pages->setCurrentWidget(form_->drawingPage);
        form_->openSequence(2);
        // Each palette two symbols on, as after dropping two numbered players.
        for (int k = 0; k < 2; ++k)
            for (QToolButton* next : paletteButtons("Next record"))
                next->click();
        // Two steps on from the first symbol, or the last symbol if that comes sooner. The other
        // graphics palette is never reset, so it reaches 3 in the first case and then stays on 4,
        // still unlike its first.
        const QList<int> moved = shownSymbols();
        for (int p = 0; p < 3; ++p)
            ASSERT_NE(moved[p], first[p]) << "palette " << p;
        form_->pages->setCurrentWidget(c.tab);
        // Counting shown messages proves that only delete asks a question; answerNext queues the
        // reply before the click.
        const qsizetype asked = messages_.shown().size();
        if (c.answer != mrNone)
            messages_.answerNext(c.answer);
        c.button->click();
        EXPECT_EQ(messages_.shown().size() - asked, c.answer == mrNone ? 0 : 1);
        const QList<int> after = shownSymbols();
        EXPECT_EQ(after[0], c.reset ? first[0] : moved[0]) << "offense";
        EXPECT_EQ(after[1], c.reset ? first[1] : moved[1]) << "defense";
        // The other graphics palette keeps its place in every case, the cancelled delete included.
        EXPECT_EQ(after[2], moved[2]) << "the other graphics";
    }
}

TEST_F(PlayersPage, EachSymbolSitsCentredOverItsNavigator)
{
    form_->show();
    form_->pages->setCurrentWidget(form_->drawingPage);
    form_->drawingPages->setCurrentWidget(form_->playersPage);
    // Pending layout events are processed first so the geometries read below are final.
    QApplication::processEvents();
    const QWidget* pictures[] = {form_->offenseSymbolImage, form_->defenseSymbolImage, form_->otherGraphicImage};
    for (int p = 0; p < 3; ++p) {
        QRect navigator;
        for (const char* hint : {"First record", "Prior record", "Next record", "Last record"})
            navigator |= paletteButtons(hint)[p]->geometry();
        const QRect picture = pictures[p]->geometry();
        EXPECT_LE(std::abs(picture.center().x() - navigator.center().x()), 1)
            << "palette " << p << ": picture " << picture.left() << ".." << picture.right() << ", navigator "
            << navigator.left() << ".." << navigator.right();
        EXPECT_LT(picture.bottom(), navigator.top()) << "palette " << p;
    }
}
