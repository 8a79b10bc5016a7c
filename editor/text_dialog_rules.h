#pragma once
// What the text dialog does with its request, without its window: the default font of the
// settings, background and border switches, colours, Default, Reset, the cleaning of the typed
// text on OK, the keys the text refuses, and the font and size lists.
#include "editor/text_edit_request.h"

#include <QString>
#include <QStringList>

class TextDialogRules {
public:
    // Takes the request the editor filled; an empty font name loads the default font.
    void Show(const TextEditRequest& Handed);

    TextEditRequest Request;
    const TextEditRequest& Handed() const { return handed_; }

    // Name, size, the four style flags and the text colour from the settings.
    void LoadDefaultFont();

    bool Background() const { return Request.NoBackground != 1; }
    void SetBackground(bool Ticked) { Request.NoBackground = Ticked ? 0 : 1; }
    // The background colour: the number in the request, white when it is none.
    BgrColor BackgroundColour() const;
    // The colour the background colour dialog starts on: grey when there is no number.
    BgrColor BackgroundDialogColour() const;
    // Only while the background is on; false otherwise.
    bool SetBackgroundColour(int Colour);

    bool Border() const { return Request.BorderColor >= 0; }
    void SetBorder(bool Ticked);
    // Only while the border is on; false otherwise.
    bool SetBorderColour(int Colour);

    void SetTextColour(int Colour) { Request.TextColor = Colour; }
    void SetFontName(const QString& Name) { Request.FontName = Name; }
    // The number in the size box, 10 when it is none.
    void SetSizeText(const QString& Text);
    void SetStyle(int Bit, bool On);
    bool Style(int Bit) const;

    void Default();
    void Reset() { Request = atShow_; }
    // OK: the text cleaned, the style bits from the flags, accepted.
    void Accept(const QString& TypedText);
    // Cancel: the request as the editor gave it, not accepted.
    void Cancel();

    // The text as stored: lines joined by CR LF, without trailing blanks and line breaks, without
    // "|" (which stands for a line break in the play data file), at most 255 characters.
    static QString CleanedText(const QString& TypedText);
    // Whether a typed character is taken by a text of the given length.
    static bool KeyAllowed(QChar Typed, int TextLength);

    QStringList PaletteColours() const;

private:
    void setFlagsFromBits();
    TextEditRequest handed_;
    TextEditRequest atShow_;
};

// The font list of the dialog: the outline fonts, sorted, "Bold" removed from names with exactly
// one blank, trimmed.
QStringList TextDialogFonts();
// The entry of the font list for the name: the last equal one, -1 when none.
int FontListIndex(const QStringList& Fonts, const QString& Name);
// The size to select: the first whose number is at least Size, else the first.
int SizeListIndex(const QStringList& Sizes, int Size);
