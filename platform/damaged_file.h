#pragma once
// Moving a file the program cannot read out of the way, so that a new one can take its name,
// without ever deleting an earlier damaged copy: it may be the one that holds the user's data.
#include <QString>

// The first name of AsideBase + ".bad", AsideBase + ".bad2", AsideBase + ".bad3", ... that
// no file has.
QString FreeDamagedFileName(const QString& AsideBase);
// Renames Path to FreeDamagedFileName (AsideBase) and gives that name. IoError naming Path
// when it cannot be moved.
QString MoveDamagedFileAside(const QString& Path, const QString& AsideBase);
