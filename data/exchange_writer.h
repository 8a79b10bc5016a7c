#pragma once
// Writers of the exchange files: a play file (".kdz") of one play, a backup (".bak") of many,
// and the play layout they share with complete play lists.
#include "data/play_content.h"
#include "data/play_key.h"

#include <QList>
#include <QString>
#include <functional>

class TextFileWriter;

// The first line of every exchange file this program writes.
inline const QString ExchangeVersionLine = QStringLiteral("Version  = Dadariru Marvolen 0.7");

// The loaded play under this key as the exchange files carry it: the descriptive fields of its
// play row, intro and dates included, and its sequences with their parts by part number.
PlayContent LoadedPlayForExchange(const PlayKey& key);

// Loads the play from the play store and gives it as LoadedPlayForExchange does; a play the
// store cannot load is reported by it and given without sequences.
PlayContent StoredPlayForExchange(const PlayKey& key);

// Writes the play in the exchange layout, from its "Intro    = " line to its last part line.
void WriteExchangePlay(TextFileWriter& file, const PlayContent& play);

// Writes the loaded play as a play file, replacing the file only once it is complete.
// Raises IoError naming the file.
void SaveKdzFile(const QString& FileName, const PlayKey& key);

// Writes a backup of the plays in the order given: each is loaded from the play store in turn
// (a play that cannot be loaded is reported by the store and written without sequences). The
// new file is complete before it takes the name; with keepPrevious an existing file becomes
// ".bk2" first (an older ".bk2" goes). progress is called after each play with the number
// written. Raises IoError naming the file; the previous file then stays as it was.
void WriteBackupFile(const QString& path, const QList<PlayKey>& plays, bool keepPrevious,
                     const std::function<void(int written)>& progress = {});

// The plays of the collection in the play list's order; with a category given, only the plays
// of that play type and category (compared exactly).
QList<PlayKey> CollectionPlays(const QString& Playtype = QString(), const QString& Category = QString());
