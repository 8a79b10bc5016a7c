#pragma once
// The player bar of exported Flash movies: a strip of the play's width with play, pause, stop
// and info buttons in one colour chosen by the user, shaded from white, and each button in its
// up, over and down states. Painted four times too large and reduced, for smooth edges.
#include "platform/canvas.h"

#include <QImage>
#include <QStringList>
#include <array>

constexpr int PlayerBarWidth = 369;
constexpr int PlayerBarHeight = 30;
constexpr int PlayerButtonSize = 26;

// The buttons of the bar, in the order of their files.
enum class PlayerButton { Play, Pause, Stop, Info };
constexpr int PlayerButtonCount = 4;
// Their states, each a step darker.
enum class PlayerButtonState { Up, Over, Down };
constexpr int PlayerButtonStateCount = 3;

struct PlayerBarPictures {
    QImage bar;  // the whole bar, buttons up
    // buttons[state][button], 26 x 26 each
    std::array<std::array<QImage, PlayerButtonCount>, PlayerButtonStateCount> buttons;
};

// The bar and its buttons in the colour (0x00BBGGRR), 24 bits a pixel.
PlayerBarPictures PaintPlayerBar(BgrColor Color);

// The file names in the temporary folder: "playbar.bmp", then the up, over and down files of
// play, pause, stop and info.
QStringList PlayerBarFileNames();
// The file of a button in a state, in the temporary folder.
QString PlayerButtonFile(PlayerButton Button, PlayerButtonState State);

// Paints the bar in the colour and writes it and the twelve button pictures as 24-bit bitmaps
// into the temporary folder, over files of the same names. IoError naming a file that cannot
// be written.
void MakeFlashButtons(BgrColor Color);
// Deletes those files from the temporary folder; missing ones are passed over.
void DeleteFlashButtons();

// Paints the four buttons of one state onto the large bar, shaded from the gradient picture.
void DrawFlashButtonSet(Canvas& Gradient, Canvas& Bar, BgrColor Color, BgrColor Key, int Offset);
// Within X1..X2, Y1..Y2 (inclusive, clamped to Target) every pixel of Target in the key colour
// takes the colour of Source at the same place.
void CopyKeyedPixels(const Canvas& Source, Canvas& Target, int X1, int Y1, int X2, int Y2, BgrColor Key);
