#pragma once
// The Save command for a play: asks for a play file and writes the loaded play into it.
#include "data/exchange_writer.h"

class QWidget;

// Asks for the file (proposed: the play's name without the characters a file name cannot
// hold, in the folder last saved to) and writes the play shown, which is the loaded play, as a
// play file. False when the user cancelled or the file could not be written (which is shown).
bool SavePlayCommand(QWidget* owner, const PlayKey& shown);
