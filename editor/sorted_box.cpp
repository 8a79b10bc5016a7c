/*
 * Sorts entries case-insensitively by the user's locale and fills combo boxes with them. A
 * case-sensitive lookup answers the entry count, not -1, when nothing matches.
 */
#include "editor/sorted_box.h"

#include <QCollator>
#include <QComboBox>
#include <QSignalBlocker>
#include <algorithm>

QStringList SortedForList(QStringList items)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The stable sort keeps entries that compare equal, such as "Ab" and "aB", in the order they
    // were given.
    std::stable_sort(items.begin(), items.end(),
                     [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return items;
}

void FillSortedBox(QComboBox* box, const QStringList& items)
{
    // Signals are blocked for the refill, so clearing, adding and deselecting report no change to
    // listeners.
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(SortedForList(items));
    box->setCurrentIndex(-1);
}

int IndexOfEntry(const QComboBox* box, const QString& text)
{
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i) == text)
            return i;
    }
    return box->count();
}
