// The play list's operations.
#include "data/play_list.h"

#include <QCollator>

void PlayList::select(int row)
{
    // Any row outside 0 to count - 1 clears the selection to -1.
    selected_ = row >= 0 && row < count() ? row : -1;
}

const PlayKey* PlayList::selectedPlay() const
{
    return selected_ >= 0 && selected_ < count() ? &rows_[selected_] : nullptr;
}

bool PlayList::hasRow(const PlayKey& play) const
{
    return rows_.contains(play);
}

void PlayList::add(const PlayKey& play)
{
    rows_.append(play);
    selected_ = count() - 1;
}

void PlayList::removeAt(int row)
{
    if (row < 0 || row >= count())
        return;
    rows_.removeAt(row);
    // Removing the last row moves the selection up one; emptying the list leaves -1.
    if (selected_ >= count())
        selected_ = count() - 1;
}

void PlayList::move(int from, int to)
{
    if (from < 0 || from >= count() || to < 0 || to >= count())
        return;
    rows_.move(from, to);
    selected_ = to;
}

void PlayList::sortBy(int column)
{
    // The number column is refused, as are columns above NameColumn.
    if (column < TypeColumn || column > NameColumn)
        return;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // An exchange sort, as the list always sorted: each row in turn takes the smallest of the
    // rows after it.
    for (int i = 0; i + 1 < count(); ++i)
        for (int j = i + 1; j < count(); ++j)
            if (collator.compare(PlayListCell(rows_[i], i, column), PlayListCell(rows_[j], j, column)) > 0)
                rows_.swapItemsAt(i, j);
}

bool PlayList::removePlay(const PlayKey& play)
{
    // Every equal row goes, and a selection past the new end moves to the last row.
    const qsizetype removed = rows_.removeAll(play);
    if (selected_ >= count())
        selected_ = count() - 1;
    return removed > 0;
}

void PlayList::renamePlay(const PlayKey& from, const PlayKey& to)
{
    for (PlayKey& row : rows_)
        if (row == from)
            row = to;
}

void PlayList::clear()
{
    rows_.clear();
    selected_ = -1;
    // The cleared title differs from the title of a new list only in the case of "List".
    title = ClearedTitle;
}

void PlayList::setRows(const QList<PlayKey>& rows)
{
    rows_ = rows;
    // An empty row list leaves the selection at -1.
    selected_ = count() - 1;
}

QString PlayListCell(const PlayKey& play, int row, int column)
{
    switch (column) {
    case NumberColumn:
        // Rows count from 1 in the number column, so row 0 shows "1"; an unknown column gives an
        // empty text.
        return QString::number(row + 1);
    case TypeColumn:
        return play.Playtype;
    case CategoryColumn:
        return play.Category;
    case NameColumn:
        return play.Drillname;
    }
    return QString();
}
