/*
 * Defines the one shared part record that the editor and the object dialogs exchange.
 */
#include "editor/edited_part.h"

playertype EditedPart;
