/*
 * Reads rows of the Flash export's object list into SwfObject records, and writes one record back.
 * SwfObjectsWhere walks a filtered copy of swfObjectTable and copies each field by name. The other
 * readers only build a condition and pass it on, and FirstSwfObjectOf takes the front of that
 * result. AddSwfObject spreads a record into the field-by-field overload.
 */
#include "animation/swf_objects.h"

#include "data/part_rows.h"
#include "data/play_datasets.h"
#include "data/table_access.h"
#include "platform/dataset_condition.h"

std::vector<SwfObject> SwfObjectsWhere(const Condition& Where)
{
    std::vector<SwfObject> objects;
    for (auto rows = FilteredCopy(Datasets().swfObjectTable, Where); !rows->Eof(); rows->Next()) {
        SwfObject o;
        o.Objectnr = rows->FieldByName("Objectnr").AsInteger();
        o.Objectname = rows->FieldByName("Objectname").AsString();
        o.Objecttype = rows->FieldByName("Objecttype").AsString();
        o.Sequence = rows->FieldByName("Sequence").AsInteger();
        o.Graphicnr = rows->FieldByName("Graphicnr").AsInteger();
        o.Type = rows->FieldByName("Type").AsString();
        o.x1 = rows->FieldByName("x1").AsInteger();
        o.y1 = rows->FieldByName("y1").AsInteger();
        o.x2 = rows->FieldByName("x2").AsInteger();
        o.y2 = rows->FieldByName("y2").AsInteger();
        o.Owidth = rows->FieldByName("Owidth").AsInteger();
        o.Oheight = rows->FieldByName("Oheight").AsInteger();
        o.x_off = rows->FieldByName("x_off").AsInteger();
        o.y_off = rows->FieldByName("y_off").AsInteger();
        objects.push_back(o);
    }
    return objects;
}

std::vector<SwfObject> AllSwfObjects()
{
    // A condition that accepts every record, so reading the whole list goes down the same filtered
    // path.
    return SwfObjectsWhere(Condition::Custom([](const Record&) { return true; }));
}

std::vector<SwfObject> SwfObjectsOf(const QString& Objecttype, int Sequence)
{
    // Both parts must hold, so a row of the right kind in another sequence is left out.
    return SwfObjectsWhere(Condition::Equal("Objecttype", Objecttype) && Condition::Equal("Sequence", Sequence));
}

std::optional<SwfObject> FirstSwfObjectOf(const QString& Objecttype, int Sequence)
{
    std::vector<SwfObject> rows = SwfObjectsOf(Objecttype, Sequence);
    // No matching row gives an empty optional rather than a record of zeros.
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

void AddSwfObject(const SwfObject& o)
{
    // The fields go in the order they are declared in SwfObject.
    AddSwfObject(o.Objectnr, o.Objectname, o.Objecttype, o.Sequence, o.Graphicnr, o.Type, o.x1, o.y1, o.x2, o.y2,
                 o.Owidth, o.Oheight, o.x_off, o.y_off);
}
