#pragma once
// The font and colour tables of a rich text as the RTF-to-HTML converter looks them up. Each
// table is read once, so that a lookup costs no more than the entry it reads, however many
// fonts or colours the table holds and however often the text changes them.
#include <QHash>
#include <QString>
#include <QStringList>

class RtfFontTable {
public:
    explicit RtfFontTable(const QString& table);
    // The first n, counting from 0, for which the table does not hold "\f" + n.
    int count() const { return count_; }
    // The face of font number font - 1: the text after the first blank behind the first
    // "\f" + number + "\" up to the next ";", "Arial" when there is none within reach.
    QString face(int font) const;

private:
    QString table_;
    int count_ = 0;
    QHash<QString, qsizetype> places_; // number as written -> where "\f" + it + "\" first stands
    mutable QHash<int, QString> faces_;
};

class RtfColourTable {
public:
    explicit RtfColourTable(const QString& table);
    // "#RRGGBB" of entry colour (0: the automatic entry before the first ";"); an index
    // beyond the table gives the last entry; a component that is no number gives "#000000".
    QString hex(int colour) const;

private:
    QStringList entries_;
    mutable QHash<int, QString> hexes_;
};
