#pragma once
// What the editor hands to the text dialog and reads back: the text of a "Text" part with its
// font, colours, background and border.
#include "editor/edited_part.h"
#include "platform/color.h"

#include <QString>
#include <cstdint>

// Longest text of a text part.
constexpr int LongestPartText = 255;

struct TextEditRequest {
    QString FontName;        // part fontname; empty: the default font of the settings
    int Size = 0;            // points; part thickness
    uint8_t Bold = 0;        // style flags used inside the window
    uint8_t Italic = 0;
    uint8_t Underline = 0;
    uint8_t StrikeOut = 0;
    BgrColor TextColor = 0;    // part color
    int BorderColor = 0;     // part color2; below 0 no border (its magnitude keeps the colour)
    int StyleBits = 0;       // part arrow: 1 bold, 2 italic, 4 underline, 8 strike-out
    QString Text;            // part tekst, lines joined by CR LF
    int NoBackground = 0;    // part transparent: 1 = no background
    QString Extra3;          // part extra3, passed through
    QString BackgroundColor; // part extra4: a colour as decimal text; empty or no number = white
    uint8_t Accepted = 0;    // 1 after OK, 0 after Cancel
    bool operator==(const TextEditRequest&) const = default;
};

// The request for editing a text part (not accepted yet), and the part's fields from an
// accepted request (its text cut to 255 characters).
TextEditRequest TextRequestOfPart(const PartFields& Part);
void ApplyTextRequest(const TextEditRequest& Request, playertype& Part);
