#pragma once
// The key that names one play in the collection: its type, its category and its name.
#include <QString>

struct PlayKey {
    QString Playtype;
    QString Category;
    QString Drillname;
    bool operator==(const PlayKey&) const = default;
};
