#pragma once
// The pictures of an animation: the still of a sequence (its field, its players where they
// stand, and its lines and texts when asked) and one step of the transition to the next.
#include "animation/anim_part_table.h"
#include "platform/canvas.h"

#include <QString>

// Draws one ball, symbol or piece of equipment at (x, y); any other type draws nothing.
void DrawAnimationPlayer(Canvas& Image, const QString& Type, int x, int y, int graphicnr, int color, int color2, int size,
                         int arrow, int rotation, int transparent, const QString& tekst, double Scale);
// Draws the lines and texts of the drawing of sequence k.
void DrawAnimationLines(Canvas& Image, int k, double Scale);

// The colour the sequence counter is written in over the background: white on a dark field
// (lightness below 85 of 240), else black.
BgrColor CounterColorOn(BgrColor Background);

// The pen width of a picture drawn at the scale: one pixel up to 1.1, then wider.
int AnimationPenWidth(double Scale);
// A blank picture of the play space at the scale, with the pen width of that scale.
Canvas NewAnimationPicture(double Scale);

// The still of sequence k: its field, its paired parts with their facing arrows where they
// stand, and its lines and texts when WithLines.
void DrawAnimationStill(Canvas& Image, const AnimPartTable& Table, int k, bool WithLines, double Scale);
// Step Step of the transition from sequence k: the field and the moving parts, without facing
// arrows, lines or texts.
void DrawAnimationStep(Canvas& Image, const AnimPartTable& Table, int k, int Step, double Scale);
