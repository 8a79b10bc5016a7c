/*
 * Reads one settings key through ReadParam and returns its text, filled flag and colour together
 * as a SettingsRow.
 */
#include "output/settings_row.h"

#include "data/settings_store.h"

SettingsRow ReadSettingsRow(const QString& key)
{
    SettingsRow row;
    ReadParam(key, row.text, row.filled, row.color);
    return row;
}
