#pragma once
// Finding the pictures of an installed court pack. The pack name comes from play files that
// other coaches wrote, so only the name of a pack installed in the program folder is accepted
// and every path found must lie inside that folder.
#include <QString>

// True for a name that can only name an entry of one folder: not empty, no path separators,
// no leading dot, no control characters.
bool IsPlainCourtPackName(const QString& Id);
// The folder of the installed pack (a descriptor Id + ".plg" and a folder Id beside it in the
// program folder, names compared without regard to case), ending with '/'; empty when the
// pack is not installed or its folder leads outside the program folder.
QString InstalledCourtPackFolder(const QString& Id);
// The pack's picture for the court type at the scale: Id-NN-Z.bmp in the pack's folder, found
// without regard to case, with the zoom number Z from the rounded scale (at least 1) down to
// 1. Empty when the pack is not installed or has no such picture.
QString FindCourtPackPicture(const QString& Id, int CourtType, double Scale);
