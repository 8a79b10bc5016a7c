#pragma once
// Builds the pictures of the built-in graphics library (symbols, balls, equipment, field and
// line entries) with the element renderer, for the graphics file of a fresh install.
#include <QString>

// Picture size of one library graphic.
constexpr int LibraryGraphicWidth = 39;
constexpr int LibraryGraphicHeight = 33;

// Adds the graphic to the graphics file table unless a row with this number and type (letter
// case ignored) exists: drawn in black on white at its place in the picture, stored as a 24-bit
// bitmap for "Opop", "Dpop", "Coach" and "Goal" and as a 1-bit bitmap for every other type.
void AddDefaultGraphic(int Graphicnr, const QString& Type);
// Adds every built-in graphic in its order and saves the graphics file.
void BuildGraphicsLibrary();
// Makes BuildGraphicsLibrary the routine the first-run set-up calls; done once at start-up.
void RegisterGraphicsLibraryBuilder();
