#pragma once
// The play list of the Play List tab without its widgets: a title and an ordered list of plays
// (play type, category, name), with the selected row and the list's operations.
#include "data/exchange_writer.h"

#include <QList>
#include <QString>

// The play list columns as the grid shows them.
enum PlayListColumn { NumberColumn = 0, TypeColumn = 1, CategoryColumn = 2, NameColumn = 3 };

class PlayList {
public:
    // Title of a new list, and of a list that was cleared.
    static inline const QString DesignTitle = QStringLiteral("Play list");
    static inline const QString ClearedTitle = QStringLiteral("Play List");

    QString title = DesignTitle;

    const QList<PlayKey>& rows() const { return rows_; }
    int count() const { return int(rows_.size()); }
    bool holdsPlays() const { return !rows_.isEmpty(); }
    // Index of the selected row, -1 when none.
    int selected() const { return selected_; }
    void select(int row);
    const PlayKey* selectedPlay() const;

    // True when a row holds exactly this play (letter case counts).
    bool hasRow(const PlayKey& play) const;
    // Appends the play and selects it.
    void add(const PlayKey& play);
    // Removes the row; the rows below move up.
    void removeAt(int row);
    // Moves the row to another place; the rows in between shift towards the old place and the
    // moved row is selected.
    void move(int from, int to);
    // Sorts by the type, category or name column, ascending, comparing as the locale does and
    // without regard to letter case.
    void sortBy(int column);
    // Removes every row of the play; true when one was removed.
    bool removePlay(const PlayKey& play);
    // Renames every row of the play.
    void renamePlay(const PlayKey& from, const PlayKey& to);
    // Removes every row and gives the list the title of a cleared list.
    void clear();
    // Replaces the rows (the title stays) and selects the last one.
    void setRows(const QList<PlayKey>& rows);

private:
    QList<PlayKey> rows_;
    int selected_ = -1;
};

// The text of a column of a play (number is the row's position from 1).
QString PlayListCell(const PlayKey& play, int row, int column);
