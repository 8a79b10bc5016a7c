/*
 * Start-up and shut-down decisions taken from arguments and stored values passed in, so they can
 * run without any window.
 */
#include "editor/startup_rules.h"

#include "data/folders.h"

#include <algorithm>

namespace {
const QString RootOption = QStringLiteral("-d");
}

QString WithTrailingSlash(const QString& folder)
{
    return folder.endsWith('/') ? folder : folder + '/';
}

QString PlayRootFromArguments(const QStringList& Arguments, const QString& Root)
{
    QString root = Root;
    // The loop stops one short of the end, so every "-d" examined has an argument after it. A
    // later valid "-d" replaces an earlier one, and an unwritable folder is skipped. Example:
    // {"prog", "-d", "plays"} gives "plays/" when that folder can be written.
    for (int i = 1; i + 1 < Arguments.size(); ++i) {
        if (Arguments[i] != RootOption || Arguments[i + 1].isEmpty())
            continue;
        const QString folder = WithTrailingSlash(Arguments[i + 1]);
        if (FolderWritable(folder))
            root = folder;
    }
    return root;
}

bool BackupReminderDue(int StartCounter, bool BackupOn)
{
    // Start 0 never reminds, even though 0 % 25 is 0.
    return BackupOn && StartCounter > 0 && StartCounter % BackupReminderInterval == 0;
}

bool SampleOfferWanted(int CreatedDataFileCount, bool CollectionEmpty, bool SampleFileExists, int StartCounter)
{
    return (CreatedDataFileCount >= FreshInstallFileCount || CollectionEmpty) && SampleFileExists &&
           StartCounter <= LastSampleOfferStart;
}

std::optional<int> RestoredTop(bool Filled, int Number)
{
    // Example: 19 restores 19, -5 restores 0, and 20 or an unfilled key restores none.
    if (!Filled || Number >= KeptTopLimit)
        return std::nullopt;
    return std::max(0, Number);
}

FormtopValue FormtopOfTop(int Top)
{
    // A negative top is kept as it is and is raised to 0 only when restored.
    if (Top < KeptTopLimit)
        return {true, Top};
    return {};
}
