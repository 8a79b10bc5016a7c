#pragma once
// Formations: arrangements of players, equipment and balls on a field, stored as plays of the
// type "Formation". Saving takes the selected ones of the shown drawing with its field; adding
// puts a stored formation's objects, without its field, into the shown drawing.
#include <QString>

inline const QString FormationPlayType = QStringLiteral("Formation");

// True for the parts a formation keeps: symbols, equipment, balls and the field ("Court").
bool IsFormationKind(const QString& Type);

// Stores as a one-sequence formation the field and the selected formation parts of the drawing
// of Sequence in the loaded play; the loaded-play tables then hold the formation. When the
// store fails, the loaded play is put back as it was and the error is raised again.
void SaveFormation(const QString& Playtype, const QString& Category, const QString& Name, int Sequence);

// The loaded-play tables hold a formation (all of its drawings): the current play is reloaded
// from its file and every formation part but the field is added to the drawing of Sequence,
// selected, with new part and tag numbers, as one undo step "Add formation". On any error the
// current play is reloaded as stored and the error is raised again.
void AddLoadedFormation(const QString& Playtype, const QString& Category, const QString& Drillname, int Sequence);

// Reloads the current play from its file in place of whatever the tables hold.
void ReloadCurrentPlay(const QString& Playtype, const QString& Category, const QString& Drillname);
