/*
 * Backs the play info dialog without its window. Open keeps the play's key and reads its row into
 * read_. Subcategories builds the three lists from the categories of the stored play type, or of
 * the opened type when the row has none. Ok copies read_, lays the dialog's values over it and
 * writes the row under the opened key. Both of these work from what Open stored, so Open comes
 * first.
 */
#include "editor/play_info_rules.h"

#include "data/play_access.h"
#include "editor/dialog_numbers.h"

const QString NoSubcategory = "None";

SubcategoryList SubcategoryEntries(const QStringList& Categories, const QString& Stored)
{
    SubcategoryList list{Categories, 0};
    const QString trimmed = Stored.trimmed();
    if (!list.entries.contains(Stored) && !trimmed.isEmpty() && trimmed != NoSubcategory)
        list.entries << Stored;
    list.entries << NoSubcategory;
    // Empty or "None" selects the last entry. With categories {"Attack","Defence"} and Stored
    // "Drill", the list is {"Attack","Defence","Drill","None"} and selected is 2.
    list.selected = Stored.isEmpty() || Stored == NoSubcategory ? list.entries.size() - 1 : list.entries.indexOf(Stored);
    return list;
}

int PlayCountOfText(const QString& Text)
{
    // Text that is no number gives 0, "150" gives 100 and "-3" gives 0.
    return std::clamp(NumberOfText(Text).value_or(0), 0, LargestPlayCount);
}

void PlayInfoRules::Open(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    playtype_ = Playtype;
    category_ = Category;
    drillname_ = Drillname;
    // Reset so fields the read does not fill keep nothing from a play opened earlier.
    read_ = PlayInfo_type{};
    ReadPlayInfo(Playtype, Category, Drillname, read_);
}

std::array<SubcategoryList, 3> PlayInfoRules::Subcategories() const
{
    QStringList categories;
    ListCategories(categories, read_.Playtype.isEmpty() ? playtype_ : read_.Playtype);
    return {SubcategoryEntries(categories, read_.Subcat1), SubcategoryEntries(categories, read_.Subcat2),
            SubcategoryEntries(categories, read_.Subcat3)};
}

void PlayInfoRules::Ok(int Quality, const std::array<QString, 3>& Subcats, const std::array<QString, 3>& Counts) const
{
    PlayInfo_type info = read_;
    if (Quality != 0)
        info.Quality = Quality;
    info.Subcat1 = Subcats[0];
    info.Subcat2 = Subcats[1];
    info.Subcat3 = Subcats[2];
    info.Nrplayers = PlayCountOfText(Counts[0]);
    info.Nrballs = PlayCountOfText(Counts[1]);
    info.Agegroup = PlayCountOfText(Counts[2]);
    WritePlayInfo(playtype_, category_, drillname_, info);
}
