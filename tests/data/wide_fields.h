#pragma once
// Field values that differ from one another and fill their widths, so that a field swapped with
// another or cut short shows in a round trip.
#include "data/play_info.h"

#include <QString>

// A text of exactly the width, beginning with the field's own name.
inline QString filled(const QString& name, int width)
{
    QString text = name;
    for (int i = 0; text.size() < width; ++i)
        text += QChar(u'a' + i % 26);
    return text.left(width);
}

// Descriptive values of a play, each its own and the texts at full width.
inline PlayInfo_type DistinctPlayInfo()
{
    PlayInfo_type info;
    info.Quality = 3;
    info.Nrplayers = 5;
    info.Nrballs = 2;
    info.Agegroup = 4;
    info.Hide = 1;
    info.Subcat1 = filled("Subcat1", 25);
    info.Subcat2 = filled("Subcat2", 25);
    info.Subcat3 = filled("Subcat3", 25);
    info.Createdby = filled("Createdby", 20);
    return info;
}
