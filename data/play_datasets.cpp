// Field lists, widths, required fields and orders of the program's tables.
#include "data/play_datasets.h"

#include "platform/errors.h"


namespace {

// These helpers build the field definitions. Only text fields carry a width, and fields are
// optional unless required is passed.
FieldDef text(const QString& name, int size, bool required = false)
{
    return {name, FieldType::Text, size, required};
}

FieldDef integer(const QString& name, bool required = false)
{
    return {name, FieldType::Integer, 0, required};
}

// Small integer fields are never required.
FieldDef smallInt(const QString& name)
{
    return {name, FieldType::SmallInt, 0, false};
}

FieldDef flag(const QString& name, bool required = false)
{
    return {name, FieldType::Boolean, 0, required};
}

FieldDef memo(const QString& name)
{
    return {name, FieldType::Memo, 0, false};
}

// The coordinate fields of a part, 16 bits in the part and undo tables.
FieldDefList smallCoordinates()
{
    // These fields hold 16 bits. A file value that does not fit makes the table raise
    // ProgramError, which ReadPlayDataFile reports as a damaged file.
    return {smallInt("x1"), smallInt("y1"), smallInt("x2"), smallInt("y2")};
}

// The fields of a part after its coordinates, shared by the part and undo tables.
FieldDefList partAttributes()
{
    // This list is shared, so the part and undo tables hold the part fields in the same order
    // after the coordinates.
    return {integer("thickness"), integer("rotation"), integer("arrow"), integer("color"), integer("color2"),
            text("tekst", 255), text("fontname", 255), integer("tagnr"), integer("level"), integer("transparent"),
            text("extra3", 25), text("extra4", 25)};
}

// The table is named before its fields are created.
void define(ClientDataSet& table, const QString& name, const FieldDefList& fields)
{
    table.setName(name);
    table.CreateDataSet(fields);
}

} // namespace

PlayDatasets::PlayDatasets()
{
    // Category and Drillname are required but Playtype is not. No order is set here.
    define(playTable, "PlayDataSet1",
           {text("Playtype", 25), text("Category", 25, true), text("Drillname", 50, true), integer("Playnr"),
            memo("Intro"), integer("Quality"), integer("Nrplayers"), integer("Nrballs"), integer("Agegroup"),
            integer("Hide"), text("Subcat1", 25), text("Subcat2", 25), text("Subcat3", 25), text("Createdby", 20),
            text("Credate", 20), text("Moddate", 20), text("Drilltime", 20), text("Extra1", 50)});

    define(sequenceTable, "SequenceDataSet1",
           {integer("Sequence", true), flag("Animationonly", true), integer("Drawingnr", true), memo("Text"),
            memo("Focus"), text("Extra2", 50)});
    sequenceTable.setIndexFieldNames("Sequence");

    // No order is set here; ReadPlayDataFile sets PartKeyOrder after a read. Type is cut to 8
    // characters, and PartInserter hands that stored text on.
    define(partTable, "PartsDataSet1",
           FieldDefList{integer("Drawingnr", true), integer("Partnr", true), integer("Graphicnr"), text("Type", 8)} +
               smallCoordinates() + partAttributes() + FieldDefList{integer("Selected")});

    define(graphicTable, "GraphDataSet1",
           {integer("Graphicnr"), text("Type", 8), {"Graphic", FieldType::Picture, 0, false}});
    // The same fields serve as the order and as the unique key, as in the setting and per-user
    // tables.
    graphicTable.setIndexFieldNames("Graphicnr;Type");
    graphicTable.setUniqueKey("Graphicnr;Type");

    define(settingTable, "ParamDataSet1", {text("Type", 8), text("Htext", 255), flag("Filled"), integer("Color")});
    settingTable.setIndexFieldNames("Type;Htext");
    settingTable.setUniqueKey("Type;Htext");

    const QString controlKey = "Type;TypeCount;LoginName;ComputerName";
    define(userValueTable, "ControlDataSet1",
           {text("Type", 15, true), integer("TypeCount", true), text("LoginName", 255, true),
            text("ComputerName", 255, true), text("InfoString", 255), text("InfoValue", 255)});
    userValueTable.setIndexFieldNames(controlKey);
    userValueTable.setUniqueKey(controlKey);

    // Each undo row holds the play key, the sequence, the undo step and sub-step, and a full copy
    // of a part's fields, plus a time stamp.
    define(undoTable, "UndoDataSet1",
           FieldDefList{text("Playtype", 25), text("Category", 50), text("Drillname", 50), integer("Sequence"),
                        integer("Undonr"), integer("Undosubnr"), text("Action", 10), text("Command", 100),
                        integer("Drawingnr", true), integer("Partnr", true), integer("Graphicnr"), text("Type", 8)} +
               smallCoordinates() + partAttributes() +
               FieldDefList{{"TST", FieldType::TimeStamp, 0, false}});
    undoTable.setIndexFieldNames("Playtype;Category;Drillname;Sequence;Undonr;Undosubnr");

    const QString swfKey = "Objectnr;Objectname;Sequence";
    define(swfObjectTable, "SWFDataSet1",
           {integer("Objectnr", true), text("Objectname", 20, true), text("Objecttype", 20, true),
            integer("Sequence", true), integer("Graphicnr"), text("Type", 8), integer("x1"), integer("y1"),
            integer("x2"), integer("y2"), integer("Owidth"), integer("Oheight"), integer("x_off"), integer("y_off")});
    // Copies of this table read it in key order.
    swfObjectTable.setIndexFieldNames(swfKey);
    swfObjectTable.setCopyOrder(swfKey);
}

PlayDatasets& Datasets()
{
    // live() is null until the tables have been made, so calls before start-up raise ProgramError
    // and do not get null.
    PlayDatasets* tables = PlayDatasets::live();
    if (!tables)
        throw ProgramError("The play tables are used before the start-up made them.");
    return *tables;
}
