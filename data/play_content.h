#pragma once
// One play as a plain value: its descriptive fields and its sequences with their parts. The
// exchange files and the play data file are written from it, and the import reads into it.
#include "data/part_rows.h"
#include "data/play_info.h"

#include <QList>
#include <QString>

struct SequenceContent {
    bool animationOnly = false;
    QString text;
    QString focus;
    QString extra2;
    QList<PartFields> parts;
    bool operator==(const SequenceContent&) const = default;
};

struct PlayContent {
    PlayInfo_type info;
    QList<SequenceContent> sequences;
};

// Every descriptive field of the play's row, the key, intro and dates included; only the key
// when the play has no row.
PlayInfo_type PlayRowInfo(const QString& Playtype, const QString& Category, const QString& Drillname);

// The order of a drawing's parts: as they were added (the order they are drawn in), or by
// ascending part number.
enum class PartOrder { Added, PartNumber };

// The loaded play's sequences 1 to SequenceCount, each with the parts of its drawing.
QList<SequenceContent> LoadedSequences(PartOrder order);
