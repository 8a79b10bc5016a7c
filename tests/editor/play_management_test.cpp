// New plays, copies, renames, templates, formations, added and deleted sequences, flip, mirror
// and field colours, driven through the main window's commands and their windows.
#include "built_in_graphics.h"
#include "main_window_fixture.h"

#include "data/colour_slots.h"
#include "data/loaded_play_rows.h"
#include "data/play_space.h"
#include "data/selection.h"
#include "data/undo_journal.h"
#include "drawing/field_colour_dialog.h"
#include "editor/add_formation_dialog.h"
#include "editor/copy_play_dialog.h"
#include "editor/play_list_tab.h"
#include "editor/formations.h"
#include "editor/move_players.h"
#include "editor/new_play_dialog.h"
#include "editor/play_name_rules.h"
#include "editor/save_formation_dialog.h"
#include "platform/errors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A part is reduced to its type and top-left corner. operator== lets whole lists be compared, and
// operator<< prints a part as "Circle@110,120" in failure output.
struct PartAt {
    QString type;
    int x1;
    int y1;
    bool operator==(const PartAt&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PartAt& p)
{
    return out << p.type.toStdString() << "@" << p.x1 << "," << p.y1;
}

// The parts of a drawing in part number order, the field left out.
QList<PartAt> objectsOf(int drawing)
{
    QList<PartAt> list;
    auto rows = FilteredCopy(Datasets().partTable, OfDrawing(drawing));
    rows->setIndexFieldNames(PartKeyOrder);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const PartFields p = PartFieldsOfRow(*rows);
        // Court parts carry the field layout, so leaving them out keeps the list to placed
        // objects.
        if (p.Type != "Court")
            list.append({p.Type, p.x1, p.y1});
    }
    return list;
}

// Unlike objectsOf, this keeps every field of every part, the court included, in part key order.
QList<PartFields> partsOf(int drawing)
{
    QList<PartFields> list;
    auto rows = FilteredCopy(Datasets().partTable, OfDrawing(drawing));
    rows->setIndexFieldNames(PartKeyOrder);
    for (rows->First(); !rows->Eof(); rows->Next())
        list.append(PartFieldsOfRow(*rows));
    return list;
}

// Counts the undo rows stored for one command name and sequence, which shows how many rows a
// single action recorded.
int undoRows(const QString& command, int sequence)
{
    auto rows = FilteredCopy(Datasets().undoTable,
                             Condition::Equal("Command", command) && Condition::Equal("Sequence", sequence));
    return rows->RecordCount();
}

}  // namespace

class PlayManagement : public MainWindowFixture {
protected:
    // A fresh install with the built-in graphics, field layouts included.
    BuiltInGraphics graphics_;

    // The next copy window gets this target and OK.
    static void answerCopyWindow(const QString& type, const QString& category, const QString& name)
    {
        // An empty type leaves the dialog's type as it opened. onTypeChanged runs before the
        // category text is set, so anything it does to the category box happens first.
        answerModal<CopyPlayDialog>([=](CopyPlayDialog* dialog) {
            if (!type.isEmpty()) {
                dialog->typeBox->setCurrentText(type);
                dialog->onTypeChanged();
            }
            dialog->categoryBox->setEditText(category);
            dialog->nameEdit->setText(name);
            dialog->okButton->click();
            // If OK was refused, the dialog is still open; rejecting it makes the modal call
            // return.
            if (dialog->isVisible())
                dialog->reject();
        });
    }

    // The next new play window gets this key and OK.
    static void answerNewPlay(const QString& type, const QString& category, const QString& name)
    {
        answerModal<NewPlayDialog>([=](NewPlayDialog* dialog) {
            dialog->typeBox->setCurrentText(type);
            dialog->onTypeChanged();
            dialog->categoryBox->setEditText(category);
            dialog->nameEdit->setText(name);
            dialog->okButton->click();
        });
    }
};

// For each layout in fieldList, a new Drill play in "fields" must be created, stored as a file,
// and shown with its category as "Fields". Its one sequence holds a single Court part carrying
// that layout's Graphicnr. The loop steps the dataset with First/Next alongside the counter.
TEST_F(PlayManagement, NewPlayIsMadeFromEachFieldLayoutAndShownInTheBoxes)
{
    writePlay("Play", "Zone", "First", plainSequences(1));
    startUp();
    ClientDataSet& layouts = *form_->fieldList;
    // There must be at least two layouts, so the loop covers more than one.
    ASSERT_GT(layouts.RecordCount(), 1);
    layouts.First();
    for (int i = 0; i < layouts.RecordCount(); ++i) {
        const int court = layouts.FieldByName("Graphicnr").AsInteger();
        const QString name = "Layout " + QString::number(i);
        answerNewPlay("Drill", "fields", name);
        form_->NewPlayClick();
        EXPECT_TRUE(PlayExists("Drill", "Fields", name)) << i;
        EXPECT_TRUE(QFileInfo::exists(playFile("Drill", "Fields", name))) << i;
        EXPECT_EQ(form_->typeBox->currentText(), "Drill");
        EXPECT_EQ(form_->categoryBox->currentText(), "Fields");
        EXPECT_EQ(form_->nameBox->currentText(), name);
        EXPECT_EQ(SequenceCount(), 1);
        const QList<PartFields> parts = partsOf(DrawingOfSequence(1));
        ASSERT_EQ(parts.size(), 1);
        EXPECT_EQ(parts[0].Graphicnr, court) << i;
        EXPECT_EQ(parts[0].Type, "Court");
        layouts.Next();
    }
    EXPECT_EQ(form_->pages->currentWidget(), form_->drawingPage);
}

TEST_F(PlayManagement, FileNewPlayIsOfferedOnEveryPlayTabAndMakesThePlay)
{
    writePlay("Play", "Zone", "First", plainSequences(1));
    startUp();
    const struct {
        QWidget* tab;
        QString name;
    } cases[] = {
        {form_->overviewPage, "From overview"},
        {form_->drawingPage, "From drawing"},
        {form_->textPage, "From text"},
    };
    // On each of the three tabs, the File menu's update must leave New Play offered and enabled.
    // Triggering it creates the play, shows its name and switches to the drawing page.
    for (const auto& c : cases) {
        form_->pages->setCurrentWidget(c.tab);
        // The coach opens the File menu; its own update decides what the item offers.
        emit form_->fileMenu->aboutToShow();
        ASSERT_EQ(form_->newAction->text(), "&New Play...") << c.name.toStdString();
        ASSERT_TRUE(form_->newAction->isVisible() && form_->newAction->isEnabled()) << c.name.toStdString();
        answerNewPlay("Play", "Zone", c.name);
        form_->newAction->trigger();
        EXPECT_TRUE(PlayExists("Play", "Zone", c.name)) << c.name.toStdString();
        EXPECT_EQ(form_->nameBox->currentText(), c.name);
        EXPECT_EQ(form_->pages->currentWidget(), form_->drawingPage);
    }
}

TEST_F(PlayManagement, NewPlayKeysAreCleanedAndCheckedInOrder)
{
    writePlay("Drill", "Zone", "Taken", plainSequences(1));
    writePlay("Drill", "Zone", "Other", plainSequences(1));
    startUp();
    // A file under the new play's name that holds another play.
    ASSERT_TRUE(QFile::copy(playFile("Drill", "Zone", "Other"), playFile("Drill", "Zone", "Stolen")));

    // CleanedKey trims, capitalises the first letter, lowers the rest and drops trailing dots. So
    // "  zONE " gives "Zone" and "my new PLAY..." gives "My new play".
    const TypedKey cleaned = CleanedKey("  zONE ", "my new PLAY...");
    EXPECT_EQ(cleaned.category, "Zone");
    EXPECT_EQ(cleaned.name, "My new play");

    const QString notAllowed = "Play name contains characters which are not allowed";
    // box names the input a refusal points at, and NameBox::None means the key is accepted. The
    // cases cover an empty name, forbidden characters (including a tab and a non-ASCII letter), 51
    // characters against the limit of 50, and then the category faults. "ZONE"/"TAKEN" is refused
    // as existing, so that check ignores case. "Stolen" is refused in the name box because a file
    // of that name exists, even though it holds another play.
    const struct {
        QString category, name;
        NameBox box;
        QString message; // empty: any message of that box
    } cases[] = {
        {"Zone", "My new play", NameBox::None, ""},
        {"Zone", "", NameBox::Name, "Please fill in the new play name"},
        {"Zone", "A|b", NameBox::Name, notAllowed},
        {"Zone", "A*b", NameBox::Name, notAllowed},
        {"Zone", "A\tb", NameBox::Name, notAllowed},
        {"Zone", QString::fromUtf8("Ωmega"), NameBox::Name, notAllowed},
        {"Zone", "X" + QString(50, u'x'), NameBox::Name, "Play name is longer than 50 characters"},
        {"Zo'ne", "Fine", NameBox::Category, "Category name contains characters which are not allowed"},
        {"", "Fine", NameBox::Category, "Please select or fill the category"},
        {"ZONE", "TAKEN", NameBox::Name, "Play name in this category already exists please modify"},
        {"Zone", "Stolen", NameBox::Name, ""},
    };
    for (const auto& c : cases) {
        const NameRefusal fault = CheckNewPlayKey("Drill", c.category, c.name, NameWords{});
        EXPECT_EQ(fault.box, c.box) << c.name.toStdString();
        if (!c.message.isEmpty())
            EXPECT_EQ(fault.message, c.message);
    }
    EXPECT_EQ(CleanedPlayName("..."), "");
}

// With no play stored, startUp opens the new play window with only Abort offered. Aborting warns
// that the program will end, leaves startup unfinished with no play open, and creates no folder
// under data/.
TEST_F(PlayManagement, AbortedFirstPlayEndsTheProgramWithoutAPlay)
{
    bool abortOnly = false;
    answerModal<NewPlayDialog>([&](NewPlayDialog* dialog) {
        abortOnly = dialog->abortButton->isVisible() && !dialog->cancelButton->isVisible();
        dialog->abortButton->click();
    });
    startUp();
    EXPECT_TRUE(abortOnly);
    EXPECT_TRUE(messages_.texts().contains("This will end the Program!"));
    EXPECT_FALSE(form_->startupDone());
    EXPECT_FALSE(form_->playOpen());
    EXPECT_EQ(SortedSubFolders(root_ + "data/").size(), 0);
}

// Before the copy, drawings 1 to 3 are renumbered to 4, 9 and 12 in both the part rows and the
// sequence rows. The copy must number its drawings 1 to 3 again in sequence order, each with its
// source's parts, under "New cat"/"Second", and the original file must remain.
TEST_F(PlayManagement, CopyRenumbersDrawingsIntoANewCategory)
{
    writePlay("Play", "Zone", "First", plainSequences(3));
    startUp();
    // Drawings 4, 9 and 12 in place of 1, 2 and 3.
    const int renumbered[] = {4, 9, 12};
    QList<QList<PartFields>> before;
    for (int k = 3; k >= 1; --k) {
        ClientDataSet& parts = Datasets().partTable;
        // Locate finds a part still on drawing k. After Post gives it the new number it no longer
        // matches, so the loop ends when none are left.
        while (parts.Locate("Drawingnr", {k})) {
            parts.Edit();
            parts.FieldByName("Drawingnr").setAsInteger(renumbered[k - 1]);
            parts.Post();
        }
        Datasets().sequenceTable.Locate("Sequence", {k});
        Datasets().sequenceTable.Edit();
        Datasets().sequenceTable.FieldByName("Drawingnr").setAsInteger(renumbered[k - 1]);
        Datasets().sequenceTable.Post();
    }
    for (int k = 1; k <= 3; ++k)
        before.append(partsOf(renumbered[k - 1]));

    answerCopyWindow("", "new cat", "second");
    form_->copyPlayAction->trigger();

    EXPECT_EQ(form_->categoryBox->currentText(), "New cat");
    EXPECT_EQ(form_->nameBox->currentText(), "Second");
    // "Zone" must still be listed, because First stays there.
    EXPECT_GE(form_->categoryBox->findText("Zone"), 0);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(DrawingOfSequence(k), k);
        EXPECT_EQ(partsOf(k), before[k - 1]) << k;
    }
    EXPECT_TRUE(QFileInfo::exists(playFile("Play", "New cat", "Second")));
    EXPECT_TRUE(QFileInfo::exists(playFile("Play", "Zone", "First")));
}

// "second" is refused because Second exists (the check ignores case), and the dialog stays open.
// The second try moves the play to Drill/Other zone/First. The old file is gone but its previous
// version exists. The play list row for First is rewritten in columns 1 to 3, and Second's row is
// untouched.
TEST_F(PlayManagement, RenameRefusesATakenNameThenMovesThePlayKeepingThePreviousFile)
{
    writePlay("Play", "Zone", "First", plainSequences(1));
    writePlay("Play", "Zone", "Second", plainSequences(1));
    startUp();
    ASSERT_EQ(state_.selection.loaded.Drillname, "First");
    form_->playListTab->AddToGrid("Play", "Zone", "First");
    form_->playListTab->AddToGrid("Play", "Zone", "Second");
    answerModal<CopyPlayDialog>([](CopyPlayDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Rename play");
        dialog->nameEdit->setText("second");
        dialog->okButton->click();
        EXPECT_TRUE(dialog->isVisible());
        dialog->typeBox->setCurrentText("Drill");
        dialog->onTypeChanged();
        dialog->categoryBox->setEditText("Other zone");
        dialog->nameEdit->setText("first");
        dialog->okButton->click();
    });
    form_->renamePlayAction->trigger();
    EXPECT_TRUE(messages_.texts().contains("Play name in this category already exists please modify"));
    const QString old = playFile("Play", "Zone", "First");
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_TRUE(QFileInfo::exists(previousVersion(old)));
    EXPECT_TRUE(QFileInfo::exists(playFile("Drill", "Other zone", "First")));
    EXPECT_EQ(form_->typeBox->currentText(), "Drill");
    EXPECT_EQ(form_->nameBox->currentText(), "First");
    // The play list's row follows the renamed play; the other row stays.
    const QTableWidget* grid = form_->playListTab->grid;
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(0, 1)->text() + "|" + grid->item(0, 2)->text() + "|" + grid->item(0, 3)->text(),
              "Drill|Other zone|First");
    EXPECT_EQ(grid->item(1, 3)->text(), "Second");
}

// growFirstDrawing enlarges the play, and FileSizeLimit caps writes at 100 bytes over the stored
// file, so storing throws ProgramError. Both copy and rename must then leave the original bytes,
// no "Big" play or file, and the loaded parts as they were. The second pass reuses the window
// started in the first and writes First again.
TEST_F(PlayManagement, ACopyOrRenameThatCannotBeStoredLeavesTheOriginal)
{
    for (const bool rename : {false, true}) {
        SCOPED_TRACE(rename ? "rename" : "copy");
        writePlay("Play", "Zone", "First", plainSequences(2));
        const QString file = playFile("Play", "Zone", "First");
        const QByteArray stored = readBytes(file);
        if (!form_->startupDone())
            startUp();
        Store().FillSequenceDataset("Play", "Zone", "First");
        growFirstDrawing();
        const TableRows loaded = CopyRows(Datasets().partTable);
        {
            FileSizeLimit limit(stored.size() + 100);
            if (rename)
                EXPECT_THROW(RenameLoadedPlay("Play", "Zone", "First", "Play", "Zone", "Big"), ProgramError);
            else
                EXPECT_THROW(CopyLoadedPlay("Play", "Zone", "First", "Play", "Zone", "Big"), ProgramError);
        }
        EXPECT_EQ(readBytes(file), stored);
        EXPECT_FALSE(PlayExists("Play", "Zone", "Big"));
        EXPECT_FALSE(QFileInfo::exists(playFile("Play", "Zone", "Big")));
        EXPECT_EQ(CopyRows(Datasets().partTable).rows, loaded.rows);
    }
}

// Loading a Template play shows the new-from-template button. Its dialog creates Play/Base/From
// template with the template's two sequences and keeps the template file.
TEST_F(PlayManagement, ATemplateGivesANewPlayWithItsSequences)
{
    writePlay("Template", "Base", "Attack", plainSequences(2));
    startUp();
    ASSERT_EQ(State().selection.loaded.Playtype, "Template");
    EXPECT_FALSE(form_->newFromTemplateButton->isHidden());
    QString title;
    answerModal<CopyPlayDialog>([&](CopyPlayDialog* dialog) {
        title = dialog->windowTitle();
        dialog->typeBox->setCurrentText("Play");
        dialog->onTypeChanged();
        dialog->categoryBox->setEditText("Base");
        dialog->nameEdit->setText("From template");
        dialog->okButton->click();
    });
    form_->newFromTemplateButton->click();
    EXPECT_EQ(title, "Create a new play from template");
    EXPECT_EQ(form_->typeBox->currentText(), "Play");
    EXPECT_EQ(form_->nameBox->currentText(), "From template");
    EXPECT_EQ(SequenceCount(), 2);
    EXPECT_TRUE(QFileInfo::exists(playFile("Template", "Base", "Attack")));
    EXPECT_TRUE(QFileInfo::exists(playFile("Play", "Base", "From template")));
}

// Parts 2 to 6 of First are selected and saved as "set"/"two", stored as Formation/Set/Two, and
// First stays loaded with its six parts. Second is then loaded through the wanted key and
// fillTypeBox, and "Two" is preselected. Adding it leaves two circles at 110,120 and the ball,
// with no text, and the two selected parts start at part 3. The two "Add formation" undo rows end
// at undo number 1.
TEST_F(PlayManagement, AFormationSavedFromASelectionIsAddedToAnotherPlayAsOneStep)
{
    writePlay("Play", "Zone", "First", {TestSequence{false, "", "", "", true}});
    writePlay("Play", "Zone", "Second", plainSequences(1));
    startUp();
    ASSERT_EQ(state_.selection.loaded.Drillname, "First");
    const int drawing = DrawingOfSequence(1);
    AddPart(drawing, 1, "Ball", 50, 60, 0, 0, 0, 0, 0, 0, -1, 7, 5000, 0, "", "", "", "");
    AddPart(drawing, 0, "Text", 5, 5, 0, 0, 10, 0, 0, 0, -1, 8, 2000, 0, "note", "Arial", "", "");
    for (int part = 2; part <= 6; ++part)
        SetPartSelected(drawing, part, PartSelection::Selected);

    answerModal<SaveFormationDialog>([](SaveFormationDialog* dialog) {
        dialog->categoryBox->setEditText("set");
        dialog->nameEdit->setText("two");
        dialog->okButton->click();
    });
    form_->onSaveSelectionAsFormationClicked();
    EXPECT_EQ(State().selection.loaded.Drillname, "First");
    EXPECT_EQ(partsOf(DrawingOfSequence(1)).size(), 6);

    State().selection.wanted.Playtype = "Play";
    State().selection.wanted.Category = "Zone";
    State().selection.wanted.Drillname = "Second";
    State().selection.selectWanted = true;
    form_->fillTypeBox();
    ASSERT_EQ(State().selection.loaded.Drillname, "Second");
    State().selection.modified = false;
    answerModal<AddFormationDialog>([](AddFormationDialog* dialog) {
        EXPECT_EQ(dialog->formationList->currentItem()->text(), "Two");
        dialog->okButton->click();
    });
    form_->onAddFormationClicked();

    const int target = DrawingOfSequence(1);
    EXPECT_TRUE(QFileInfo::exists(playFile("Formation", "Set", "Two"))) << messages_.texts().join("|").toStdString();
    EXPECT_EQ(objectsOf(target), (QList<PartAt>{{"Circle", 110, 120}, {"Circle", 110, 120}, {"Ball", 50, 60}}));
    auto selected = FilteredCopy(Datasets().partTable, OfDrawing(target) && Condition::Equal("Selected", 1));
    EXPECT_EQ(selected->RecordCount(), 2);
    EXPECT_EQ(selected->FieldByName("Partnr").AsInteger(), 3);
    EXPECT_TRUE(state_.selection.modified);
    EXPECT_EQ(undoRows("Add formation", 1), 2);
    EXPECT_EQ(LastUndoNr("Play", "Zone", "Second", 1), 1);
}

// Pressing OK without choosing a formation must change no part, leave the play unmodified and keep
// sequence 1 shown.
TEST_F(PlayManagement, AddFormationWithNoneChosenAddsNothing)
{
    writePlay("Play", "Zone", "First", plainSequences(1));
    startUp();
    const QList<PartFields> before = partsOf(DrawingOfSequence(1));
    State().selection.modified = false;
    answerModal<AddFormationDialog>([](AddFormationDialog* dialog) { dialog->okButton->click(); });
    form_->addFormationButton->click();
    EXPECT_EQ(partsOf(DrawingOfSequence(1)), before);
    EXPECT_FALSE(state_.selection.modified);
    EXPECT_EQ(state_.selection.shownSequence, 1);
}

// Symbols are 22 units square, so a corner at 89,89 puts the centre at 100,100. A line starting 30
// units from that centre carries the circle to its end, giving corner 200-11=189; at 32 units it
// is not taken. An arrow field of 1 or a pylon stays put. Of two objects, the nearer moves
// (triangle centre 100 against circle 91). Chained segments end at 150,160, giving corner 139,149.
// A dribble keeps the ball's 5-unit offset, and a pass puts the ball at 289,39.
TEST_F(PlayManagement, MovePlayersCarriesEachObjectToTheEndOfItsRun)
{
    struct Segment {
        QString type;
        int xa, ya, xb, yb, arrow;
    };
    const struct {
        const char* name;
        QList<PartAt> objects; // corners; symbols are 22 units square
        QList<Segment> lines;
        QList<PartAt> expected;
    } cases[] = {
        {"30 units from the start", {{"Circle", 89, 89}}, {{"ploop", 130, 100, 200, 100, 0}}, {{"Circle", 189, 89}}},
        {"32 units from the start", {{"Circle", 89, 89}}, {{"ploop", 132, 100, 200, 100, 0}}, {{"Circle", 89, 89}}},
        {"no arrow head", {{"Circle", 89, 89}}, {{"ploop", 100, 100, 200, 100, 1}}, {{"Circle", 89, 89}}},
        {"a pylon stays", {{"Pylon", 89, 89}}, {{"ploop", 100, 100, 200, 100, 0}}, {{"Pylon", 89, 89}}},
        {"the nearer of two", {{"Circle", 80, 89}, {"Triangle", 89, 89}}, {{"pfast", 100, 100, 200, 100, 0}},
         {{"Circle", 80, 89}, {"Triangle", 189, 89}}},
        {"two segments", {{"Circle", 89, 89}}, {{"loop", 100, 100, 150, 100, 0}, {"ploop", 150, 100, 150, 160, 0}},
         {{"Circle", 139, 149}}},
        {"dribble with the ball", {{"Circle", 89, 89}, {"Ball", 94, 89}}, {{"pdribbel", 100, 100, 150, 200, 0}},
         {{"Circle", 139, 189}, {"Ball", 144, 189}}},
        {"a pass", {{"Ball", 89, 89}}, {{"ppass", 100, 100, 300, 50, 0}}, {{"Ball", 289, 39}}},
        {"a broken line keeps the later objects",
         {{"Circle", 89, 89}},
         {{"loop", 100, 100, 150, 100, 0}},
         {{"Circle", 89, 89}}},
    };
    for (const auto& c : cases) {
        ClearSequencesAndParts();
        AddSequence(1, 1, false);
        AddPart(1, 0, "Court", 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, "", "", "", "");
        // The broken line comes first, so the objects after it are read past it.
        for (const Segment& s : c.lines)
            AddPart(1, 0, s.type, s.xa, s.ya, s.xb, s.yb, 2, 0, s.arrow, 0, -1, 9, 6000, 0, "", "", "", "");
        // Each object gets its own tag, counting from 1.
        int tag = 1;
        for (const PartAt& o : c.objects)
            AddPart(1, 1, o.type, o.x1, o.y1, 22, 22, 2, 0, 0, 255, -1, tag++, 4000, 0, "", "Arial", "", "");
        // Each case rebuilds sequence 1 on drawing 1 with a court, then the lines, then the
        // objects. MovePlayers(1, 2) writes drawing 2, whose first part must still be the court.
        MovePlayers(1, 2);
        EXPECT_EQ(objectsOf(2), c.expected) << c.name;
        EXPECT_EQ(partsOf(2).first().Type, "Court") << c.name;
    }
}

// Adding after sequence 2 inserts sequence 3 on a new drawing 5 and moves old 3 and 4 to 4 and 5
// with their drawings. Their undo records follow them, and the new sequence has none. With
// autoMovePlayers on, the new drawing must hold only sequence 2's first object, in its old place.
TEST_F(PlayManagement, ASequenceInsertedInTheMiddleCopiesTheObjectsAndRenumbersLaterOnes)
{
    writePlay("Play", "Zone", "First", {TestSequence{}, TestSequence{false, "", "", "", true}, TestSequence{}, TestSequence{}});
    startUp();
    form_->preferences().autoMovePlayers = true;
    for (int k = 1; k <= 4; ++k)
        RecordAllCourtsUndo("Play", "Zone", "First", k);
    form_->openSequence(2);
    const QList<PartAt> second = objectsOf(DrawingOfSequence(2));
    form_->addSequenceButton->click();

    EXPECT_EQ(SequenceCount(), 5);
    EXPECT_EQ(state_.selection.shownSequence, 3);
    EXPECT_EQ(DrawingOfSequence(3), 5);
    EXPECT_EQ(DrawingOfSequence(4), 3);
    EXPECT_EQ(DrawingOfSequence(5), 4);
    // Lines are not copied; the player stays where he was.
    EXPECT_EQ(objectsOf(5), QList<PartAt>{second.first()});
    EXPECT_FALSE(HasUndo("Play", "Zone", "First", 3));
    EXPECT_TRUE(HasUndo("Play", "Zone", "First", 4));
    EXPECT_TRUE(HasUndo("Play", "Zone", "First", 5));
}

// After the confirmation, sequences 2 and 3 become 1 and 2 and keep drawings 2 and 3. The undo
// record of old sequence 3 now sits under 2, and drawing 1 has no parts left. The new first
// sequence must not be animation only.
TEST_F(PlayManagement, DeletingTheFirstSequenceRenumbersTheRestAndItsUndoSteps)
{
    writePlay("Play", "Zone", "First", {TestSequence{}, TestSequence{true}, TestSequence{}});
    startUp();
    RecordAllCourtsUndo("Play", "Zone", "First", 3);
    form_->openSequence(1);
    form_->deleteSequenceButton->click();
    EXPECT_TRUE(messages_.texts().contains("Delete Sequence\r\rNo restore possible, continue ?"));
    EXPECT_EQ(SequenceCount(), 2);
    EXPECT_EQ(DrawingOfSequence(1), 2);
    EXPECT_FALSE(SequenceAnimationOnly(1));
    EXPECT_EQ(DrawingOfSequence(2), 3);
    EXPECT_TRUE(HasUndo("Play", "Zone", "First", 2));
    EXPECT_FALSE(HasUndo("Play", "Zone", "First", 3));
    EXPECT_TRUE(partsOf(1).isEmpty());
}

// With a single sequence, the button asks about deleting the whole play. The play file is removed,
// and Second is shown and loaded.
TEST_F(PlayManagement, DeletingTheOnlySequenceDeletesThePlay)
{
    writePlay("Play", "Zone", "First", plainSequences(1));
    writePlay("Play", "Zone", "Second", plainSequences(1));
    startUp();
    form_->deleteSequenceButton->click();
    EXPECT_EQ(messages_.texts(), QStringList{"Delete Play\r\rNo restore possible, continue ?"});
    EXPECT_FALSE(QFileInfo::exists(playFile("Play", "Zone", "First")));
    EXPECT_EQ(form_->nameBox->currentText(), "Second");
    EXPECT_EQ(State().selection.loaded.Drillname, "Second");
}

// A circle at 110,120 mirrors to x = PlayWidth - (110 + 20), then flips to y = PlayHeight - (120 +
// 20). Afterwards "Mirror" has one undo row and "Flip" two, no object stays selected, and the play
// is marked modified.
TEST_F(PlayManagement, FlipAndMirrorTurnTheDrawingAsOneStepEach)
{
    // The drawing turns a symbol about its 20-unit box.
    constexpr int SymbolSize = 20;
    writePlay("Play", "Zone", "First", plainSequences(1));
    startUp();
    const int drawing = DrawingOfSequence(1);
    form_->flipDrawing("Mirror");
    EXPECT_EQ(objectsOf(drawing), (QList<PartAt>{{"Circle", PlayWidth - (110 + SymbolSize), 120}}));
    form_->flipDrawing("Flip");
    EXPECT_EQ(objectsOf(drawing), (QList<PartAt>{{"Circle", PlayWidth - (110 + SymbolSize), PlayHeight - (120 + SymbolSize)}}));
    EXPECT_EQ(undoRows("Mirror", 1), 1);
    EXPECT_EQ(undoRows("Flip", 1), 2);
    EXPECT_EQ(SelectedObjectCount(drawing, ""), 0);
    EXPECT_TRUE(state_.selection.modified);
}

// What New Play leaves behind: the changed play stored before the window opens, the new play
// loaded unmodified; a cancelled window leaves the play and its unsaved mark as they were.
TEST_F(PlayManagement, NewPlayStoresTheChangedPlayAndLeavesTheNewOneUnmodified)
{
    writePlay("Play", "Zone", "First", plainSequences(1));
    startUp();
    const QList<PartAt> before = objectsOf(DrawingOfSequence(1));
    // An added circle, not yet stored, is marked as a change.
    AddPart(DrawingOfSequence(1), 0, "Circle", 70, 80, 0, 100, 0, 0, 0, 0, -1, 0, 4000, 0, "", "", "", "");
    state_.selection.markModified();

    // Cancelling New Play keeps First loaded and still modified.
    answerModal<NewPlayDialog>([](NewPlayDialog* dialog) { dialog->cancelButton->click(); });
    emit form_->fileMenu->aboutToShow();
    form_->newAction->trigger();
    EXPECT_EQ(State().selection.loaded.Drillname, "First");
    EXPECT_TRUE(State().selection.modified);

    // Confirming New Play loads Second unmodified, with no objects beside its field.
    answerNewPlay("Play", "Zone", "Second");
    form_->newAction->trigger();
    EXPECT_EQ(State().selection.loaded.Drillname, "Second");
    EXPECT_FALSE(State().selection.modified);
    EXPECT_EQ(objectsOf(DrawingOfSequence(1)), QList<PartAt>{});

    State().selection.wanted.Playtype = "Play";
    State().selection.wanted.Category = "Zone";
    State().selection.wanted.Drillname = "First";
    State().selection.selectWanted = true;
    form_->fillTypeBox();
    ASSERT_EQ(State().selection.loaded.Drillname, "First");
    // Reloading First shows the added circle after its old objects, so the change was written
    // before Second replaced it.
    const QList<PartAt> stored = before + QList<PartAt>{{"Circle", 70, 80}};
    EXPECT_EQ(objectsOf(DrawingOfSequence(1)), stored);
}
