// The loaded play as a plain value.
#include "data/play_content.h"

#include "data/play_access.h"
#include "data/play_datasets.h"

#include <QHash>
#include <algorithm>

namespace {

struct SequenceRow {
    SequenceContent content;
    int drawing = 0;
};

// The loaded play's sequences by number (the first row of a number, as a lookup by key finds
// it): the table read once, so that taking a play costs the same for each row however many
// rows it has.
QHash<int, SequenceRow> sequencesByNumber()
{
    QHash<int, SequenceRow> sequences;
    for (auto rows = Datasets().sequenceTable.CloneCursor(); !rows->Eof(); rows->Next()) {
        const int number = rows->FieldByName("Sequence").AsInteger();
        if (sequences.contains(number))
            continue;
        SequenceRow row;
        row.content.animationOnly = rows->FieldByName("Animationonly").AsBoolean();
        row.content.text = rows->FieldByName("Text").AsString();
        row.content.focus = rows->FieldByName("Focus").AsString();
        row.content.extra2 = rows->FieldByName("Extra2").AsString();
        row.drawing = rows->FieldByName("Drawingnr").AsInteger();
        sequences.insert(number, row);
    }
    return sequences;
}

struct NumberedPart {
    int partnr;
    PartFields fields;
};

// The parts by drawing, in the order they were added.
QHash<int, QList<NumberedPart>> partsByDrawing()
{
    QHash<int, QList<NumberedPart>> parts;
    auto rows = Datasets().partTable.CloneCursor();
    const PartFieldIndexes at(*rows);
    const int drawingnr = rows->FieldByName("Drawingnr").Index();
    const int partnr = rows->FieldByName("Partnr").Index();
    for (; !rows->Eof(); rows->Next())
        parts[rows->Fields(drawingnr).AsInteger()].append({rows->Fields(partnr).AsInteger(), PartFieldsOfRow(*rows, at)});
    return parts;
}

} // namespace

PlayInfo_type PlayRowInfo(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    PlayInfo_type info;
    ReadPlayInfo(Playtype, Category, Drillname, info);
    info.Playtype = Playtype;
    info.Category = Category;
    info.Drillname = Drillname;
    auto row = Datasets().playTable.CloneCursor();
    if (row->Locate(PlayKeyOrder, {Playtype, Category, Drillname})) {
        info.Intro = row->FieldByName("Intro").AsString();
        info.Credate = row->FieldByName("Credate").AsString();
        info.Moddate = row->FieldByName("Moddate").AsString();
        info.Drilltime = row->FieldByName("Drilltime").AsString();
        info.Extra1 = row->FieldByName("Extra1").AsString();
    }
    return info;
}

QList<SequenceContent> LoadedSequences(PartOrder order)
{
    const QHash<int, SequenceRow> sequences = sequencesByNumber();
    const QHash<int, QList<NumberedPart>> parts = partsByDrawing();
    QList<SequenceContent> out;
    const int count = SequenceCount();
    for (int k = 1; k <= count; ++k) {
        // A missing number is taken as an empty sequence, as the single lookups give it.
        const SequenceRow row = sequences.value(k);
        SequenceContent sequence = row.content;
        QList<NumberedPart> drawing = parts.value(row.drawing);
        if (order == PartOrder::PartNumber)
            std::stable_sort(drawing.begin(), drawing.end(),
                             [](const NumberedPart& a, const NumberedPart& b) { return a.partnr < b.partnr; });
        for (const NumberedPart& part : drawing)
            sequence.parts.append(part.fields);
        out.append(sequence);
    }
    return out;
}
