#pragma once
// Play list files: a short list (".lst") names the plays, a complete list (".clt") carries
// the plays as well, so that it can be given to another user.
#include <QString>

class PlayList;

// True when the file name asks for a complete list: it ends in ".clt" in these letters.
bool IsCompleteListName(const QString& FileName);

// Writes the list under the name, replacing the file only once it is complete. A complete list
// loads each listed play into the play tables in turn (the loaded play is then the last one;
// a play the store cannot load is reported by it and written without sequences).
// Raises IoError naming the file.
void WritePlayListFile(const QString& FileName, const PlayList& list);
