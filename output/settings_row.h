#pragma once
// One row of the settings store read as a value, for the mail windows that read many.
#include <QString>

struct SettingsRow {
    QString text;
    bool filled = false;
    int color = 0;
};

// The key's row; an empty text, false and 0 when the key is missing.
SettingsRow ReadSettingsRow(const QString& key);
