#pragma once
// What the play info dialog does with the descriptive fields of a play, without its window: the
// sub category lists, the rule for the number boxes, and writing the play row on OK.
#include "data/play_info.h"

#include <QString>
#include <QStringList>
#include <array>

// Largest number of players, balls and minimum age.
constexpr int LargestPlayCount = 100;
// The sub category entry that stands for none.
extern const QString NoSubcategory;  // "None"

struct SubcategoryList {
    QStringList entries;
    int selected = 0;
    bool operator==(const SubcategoryList&) const = default;
};

// The entries of a sub category list: the categories of the play's type, the stored sub
// category when it is none of them and, trimmed, neither empty nor "None", then "None"; the
// stored one selected, "None" for an empty one.
SubcategoryList SubcategoryEntries(const QStringList& Categories, const QString& Stored);
// The number a box holds: 0 when it is no number or below 0, 100 when above.
int PlayCountOfText(const QString& Text);

class PlayInfoRules {
public:
    // Reads the play's fields.
    void Open(const QString& Playtype, const QString& Category, const QString& Drillname);
    const PlayInfo_type& Read() const { return read_; }
    // The three lists of the play's type.
    std::array<SubcategoryList, 3> Subcategories() const;
    // Writes the play row: Quality unchanged when Quality is 0 (no button ticked), the three
    // sub category texts as shown, the three numbers by the box rule.
    void Ok(int Quality, const std::array<QString, 3>& Subcats, const std::array<QString, 3>& Counts) const;

private:
    QString playtype_, category_, drillname_;
    PlayInfo_type read_;
};
