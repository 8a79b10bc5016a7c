/*
 * Checks the table definitions behind the play datasets: field widths, index orders, required
 * fields, integer ranges and the row order of cloned cursors. addCategoryRow posts one row with
 * play key fields plus drawing and part numbers; here it serves the undo journal.
 */
#include "data1_fixture.h"
#include "platform/errors.h"

namespace {

using PlayDatasetsTest = Data1Fixture;

void addCategoryRow(ClientDataSet& table, const QString& category)
{
    table.Append();
    table.FieldByName("Playtype").setAsString("Offense");
    table.FieldByName("Category").setAsString(category);
    table.FieldByName("Drillname").setAsString("Pick");
    table.FieldByName("Drawingnr").setAsInteger(1); // required in the undo journal
    table.FieldByName("Partnr").setAsInteger(1);
    table.Post();
}

// Posting cuts an over-long category to the field's width instead of failing. The width is 25
// characters in the play table and 50 in the undo journal, so 30 characters fit whole only in the
// undo journal.
TEST_F(PlayDatasetsTest, CategoryIsCutPerTable)
{
    const QString thirty = "abcdefghijklmnopqrstuvwxyz1234";
    ClientDataSet& plays = Datasets().playTable;
    plays.Append();
    plays.FieldByName("Playtype").setAsString("Offense");
    plays.FieldByName("Category").setAsString(thirty);
    plays.FieldByName("Drillname").setAsString("Pick");
    plays.Post();
    EXPECT_EQ(plays.FieldByName("Category").AsString(), thirty.left(25));

    addCategoryRow(Datasets().undoTable, thirty);
    EXPECT_EQ(Datasets().undoTable.FieldByName("Category").AsString(), thirty);
    addCategoryRow(Datasets().undoTable, thirty + thirty);
    EXPECT_EQ(Datasets().undoTable.FieldByName("Category").AsString(), (thirty + thirty).left(50));
}

TEST_F(PlayDatasetsTest, TablesStartOpenAndEmptyWithTheirOrders)
{
    // Each table starts empty. Play and part tables have no index order; the others have the key
    // orders shown.
    const struct { ClientDataSet* table; QString order; } tables[] = {
        {&Datasets().playTable, ""},
        {&Datasets().sequenceTable, "Sequence"},
        {&Datasets().partTable, ""},
        {&Datasets().graphicTable, "Graphicnr;Type"},
        {&Datasets().settingTable, "Type;Htext"},
        {&Datasets().userValueTable, "Type;TypeCount;LoginName;ComputerName"},
        {&Datasets().undoTable, "Playtype;Category;Drillname;Sequence;Undonr;Undosubnr"},
        {&Datasets().swfObjectTable, "Objectnr;Objectname;Sequence"},
    };
    for (const auto& t : tables) {
        EXPECT_TRUE(t.table->IsEmpty()) << t.table->Name().toStdString();
        EXPECT_EQ(t.table->IndexFieldNames(), t.order) << t.table->Name().toStdString();
    }
    QStringList partFields;
    for (const FieldDef& def : Datasets().partTable.FieldDefs())
        partFields << def.name;
    // The join checks the order of the part fields as well as their names.
    EXPECT_EQ(partFields.join(','), "Drawingnr,Partnr,Graphicnr,Type,x1,y1,x2,y2,thickness,rotation,arrow,color,"
                                    "color2,tekst,fontname,tagnr,level,transparent,extra3,extra4,Selected");
    EXPECT_EQ(Datasets().undoTable.FieldCount(), 29);
}

// Part coordinates take 16 bits, so 32768, one above 32767, makes Post throw ProgramError and the
// table stays empty. The swf table holds 70000.
TEST_F(PlayDatasetsTest, PartCoordinatesAre16BitAndSwfCoordinates32Bit)
{
    ClientDataSet& parts = Datasets().partTable;
    parts.Append();
    parts.FieldByName("Drawingnr").setAsInteger(1);
    parts.FieldByName("Partnr").setAsInteger(1);
    parts.FieldByName("y2").setAsInteger(32768);
    EXPECT_THROW(parts.Post(), ProgramError);
    EXPECT_TRUE(parts.IsEmpty());

    ClientDataSet& swf = Datasets().swfObjectTable;
    swf.Append();
    swf.FieldByName("Objectnr").setAsInteger(1);
    swf.FieldByName("Objectname").setAsString("img");
    swf.FieldByName("Objecttype").setAsString("bitmap");
    swf.FieldByName("Sequence").setAsInteger(1);
    swf.FieldByName("y2").setAsInteger(70000);
    swf.Post();
    EXPECT_EQ(swf.FieldByName("y2").AsInteger(), 70000);
}

// Required fields are listed in definition order; the graphic and setting tables have none.
TEST_F(PlayDatasetsTest, RequiredFieldsOfEachTable)
{
    const struct { ClientDataSet* table; QStringList required; } tables[] = {
        {&Datasets().playTable, {"Category", "Drillname"}},
        {&Datasets().sequenceTable, {"Sequence", "Animationonly", "Drawingnr"}},
        {&Datasets().partTable, {"Drawingnr", "Partnr"}},
        {&Datasets().userValueTable, {"Type", "TypeCount", "LoginName", "ComputerName"}},
        {&Datasets().undoTable, {"Drawingnr", "Partnr"}},
        {&Datasets().swfObjectTable, {"Objectnr", "Objectname", "Objecttype", "Sequence"}},
        {&Datasets().graphicTable, {}},
        {&Datasets().settingTable, {}},
    };
    for (const auto& t : tables) {
        QStringList required;
        for (const FieldDef& def : t.table->FieldDefs())
            if (def.required)
                required << def.name;
        EXPECT_EQ(required, t.required) << t.table->Name().toStdString();
    }
}

// A clone walks the parts in adding order, 2/1, 1/2, 1/1, though the table is indexed by key. The
// table itself stays on the located 1/2 row, and First under the index goes to 1/1.
TEST_F(PlayDatasetsTest, ReadingCopiesOfPartsKeepTheOrderOfAddingAfterLoading)
{
    ClientDataSet& parts = Datasets().partTable;
    const int rows[][2] = {{2, 1}, {1, 2}, {1, 1}};
    for (const auto& r : rows) {
        parts.Append();
        parts.FieldByName("Drawingnr").setAsInteger(r[0]);
        parts.FieldByName("Partnr").setAsInteger(r[1]);
        parts.Post();
    }
    parts.setIndexFieldNames(PartKeyOrder);
    ASSERT_TRUE(parts.Locate(PartKeyOrder, {1, 2}));
    auto copy = parts.CloneCursor();
    QStringList seen;
    for (; !copy->Eof(); copy->Next())
        seen << copy->FieldByName("Drawingnr").AsString() + "/" + copy->FieldByName("Partnr").AsString();
    EXPECT_EQ(seen, (QStringList{"2/1", "1/2", "1/1"}));
    EXPECT_EQ(parts.FieldByName("Partnr").AsInteger(), 2);
    parts.First();
    EXPECT_EQ(parts.FieldByName("Partnr").AsInteger(), 1);
}

// Swf rows added as 3, 1, 2 come back sorted, since the swf table carries its key order.
TEST_F(PlayDatasetsTest, SwfCopiesReadInKeyOrder)
{
    ClientDataSet& swf = Datasets().swfObjectTable;
    for (int nr : {3, 1, 2}) {
        swf.Append();
        swf.FieldByName("Objectnr").setAsInteger(nr);
        swf.FieldByName("Objectname").setAsString("o");
        swf.FieldByName("Objecttype").setAsString("t");
        swf.FieldByName("Sequence").setAsInteger(1);
        swf.Post();
    }
    auto copy = swf.CloneCursor();
    QStringList seen;
    for (; !copy->Eof(); copy->Next())
        seen << copy->FieldByName("Objectnr").AsString();
    EXPECT_EQ(seen, (QStringList{"1", "2", "3"}));
}

} // namespace
