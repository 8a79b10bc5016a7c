#pragma once
// Questions about plays and the loaded play's sequences, the changes to sequence rows, and
// the emptying of the loaded play and of the undo journal.
#include "data/play_info.h"

#include <QString>
#include <QStringList>

class ClientDataSet;

// The play store holds no drawings of its own: new drawing numbers count up from this base.
constexpr int StoreDrawingNrBase = 0;

// True when a play with this key exists (texts without regard to case); the play row
// becomes the current row of playTable.
bool PlayExists(const QString& Playtype, const QString& Category, const QString& Drillname);
// The distinct play types in the play table's order, "Formation" moved to the end.
void ListPlayTypes(QStringList& List);
// The distinct categories of the plays whose play type is exactly Playtype, in the order
// the plays were added.
void ListCategories(QStringList& List, const QString& Playtype);
// The names of the plays of exactly this play type and category, in the order they were added.
void ListPlayNames(QStringList& List, const QString& Playtype, const QString& Category);
// Fills Playtype through Createdby of Info from the play row; Info stays as it was when the
// play does not exist. Intro, Playnr, Credate, Moddate, Drilltime and Extra1 are not touched.
void ReadPlayInfo(const QString& Playtype, const QString& Category, const QString& Drillname, PlayInfo_type& Info);
// Sets Quality through Createdby of Info in the play row being edited or inserted.
void SetPlayInfoFields(ClientDataSet& table, const PlayInfo_type& Info);
// Stores Quality through Createdby of Info in the play row, adding the row when missing.
void WritePlayInfo(const QString& Playtype, const QString& Category, const QString& Drillname,
                   const PlayInfo_type& Info);

int SequenceCount();
int ShownSequenceCount();
// How many of the first N sequences (in the order added) are shown, not animation-only.
int ShownSequenceNumber(int N);
// The drawing of sequence N, 0 when there is none.
int DrawingOfSequence(int N);
QString SequenceText(int N);
QString SequenceFocus(int N);
QString SequenceExtra2(int N);
bool SequenceAnimationOnly(int N);
void SetSequenceAnimationOnly(int N, bool Flag);
// Adds sequence N unless it exists.
void AddSequence(int N, int Drawingnr, bool Animationonly);
// Deletes sequence N; its parts and the other sequences' numbers stay.
void DeleteSequence(int N);
// The highest drawing number of the sequences, 0 when there are none.
int MaxDrawingNr();

void ClearSequencesAndParts();
void ClearUndoJournal();
