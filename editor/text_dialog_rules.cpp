/*
 * Keeps the text window's state as one TextEditRequest: Show takes the handed request, the setters
 * change it, and Accept or Cancel settle it. The style flags and StyleBits are two forms of the
 * same styles. Show turns bits into flags, and Accept turns flags back into bits. The background
 * is kept as text and the border as a signed number. Free helpers list fonts and find the list
 * entries to select.
 */
#include "editor/text_dialog_rules.h"

#include "data/font_lists.h"
#include "data/settings_store.h"
#include "data/text_routines.h"
#include "drawing/colour_palette.h"
#include "editor/dialog_numbers.h"
#include "platform/canvas.h"

namespace {

constexpr int DefaultTextSize = 10;
constexpr BgrColor Grey = 0x808080;
const QString LineBreak = "\r\n";
const QString PartLineBreakMark = "|";

bool settingFlag(const QString& key)
{
    // Only whether the key is filled counts; its text and number are read and dropped.
    QString text;
    bool filled = false;
    int number = 0;
    ReadParam(key, text, filled, number);
    return filled;
}

}  // namespace

void TextDialogRules::Show(const TextEditRequest& Handed)
{
    // The handed copy is what Cancel restores.
    handed_ = Handed;
    Request = Handed;
    Request.Accepted = 0;
    Request.Bold = Request.Italic = Request.Underline = Request.StrikeOut = 0;
    // With no font name, the font, size, style flags and text colour come from the settings, and
    // StyleBits is not read.
    if (Request.FontName.isEmpty())
        LoadDefaultFont();
    else
        setFlagsFromBits();
    atShow_ = Request;
}

void TextDialogRules::setFlagsFromBits()
{
    Request.Bold = (Request.StyleBits & FontBold) != 0;
    Request.Italic = (Request.StyleBits & FontItalic) != 0;
    Request.Underline = (Request.StyleBits & FontUnderline) != 0;
    Request.StrikeOut = (Request.StyleBits & FontStrikeOut) != 0;
}

void TextDialogRules::LoadDefaultFont()
{
    bool filled = false;
    int number = 0;
    ReadParam("Fname1", Request.FontName, filled, number);
    QString text;
    ReadParam("Fsize", text, filled, Request.Size);
    Request.Bold = settingFlag("Fbold");
    Request.Italic = settingFlag("Fitalic");
    Request.Underline = settingFlag("Funder");
    Request.StrikeOut = settingFlag("Fstrike");
    ReadParam("Fcolor", text, filled, Request.TextColor);
}

BgrColor TextDialogRules::BackgroundColour() const
{
    // A background text that is empty or not a number previews as white; the colour dialog starts
    // from grey instead.
    return NumberOfText(Request.BackgroundColor).value_or(ColorWhite);
}

BgrColor TextDialogRules::BackgroundDialogColour() const
{
    return NumberOfText(Request.BackgroundColor).value_or(Grey);
}

bool TextDialogRules::SetBackgroundColour(int Colour)
{
    if (!Background())
        return false;
    Request.BackgroundColor = QString::number(Colour);
    return true;
}

void TextDialogRules::SetBorder(bool Ticked)
{
    // The sign of BorderColor carries the tick. 0 has no sign, so it becomes -1 first. Example:
    // 255 unticked gives -255 and ticked again 255, while 0 ticked gives 1.
    if (Request.BorderColor == 0)
        Request.BorderColor = -1;
    Request.BorderColor = Ticked ? std::abs(Request.BorderColor) : -std::abs(Request.BorderColor);
}

bool TextDialogRules::SetBorderColour(int Colour)
{
    if (!Border())
        return false;
    Request.BorderColor = Colour;
    return true;
}

void TextDialogRules::SetSizeText(const QString& Text)
{
    // A size text that is not a number, such as an empty edit, becomes 10.
    Request.Size = NumberOfText(Text).value_or(DefaultTextSize);
}

void TextDialogRules::SetStyle(int Bit, bool On)
{
    const uint8_t flag = On ? 1 : 0;
    switch (Bit) {
    case FontBold: Request.Bold = flag; break;
    case FontItalic: Request.Italic = flag; break;
    case FontUnderline: Request.Underline = flag; break;
    case FontStrikeOut: Request.StrikeOut = flag; break;
    default: break;
    }
}

bool TextDialogRules::Style(int Bit) const
{
    switch (Bit) {
    case FontBold: return Request.Bold;
    case FontItalic: return Request.Italic;
    case FontUnderline: return Request.Underline;
    case FontStrikeOut: return Request.StrikeOut;
    default: return false;
    }
}

void TextDialogRules::Default()
{
    LoadDefaultFont();
    Request.NoBackground = 1;
    Request.Extra3 = "1";
    Request.BackgroundColor.clear();
    Request.BorderColor = -1;
}

void TextDialogRules::Accept(const QString& TypedText)
{
    Request.Accepted = 1;
    Request.Text = CleanedText(TypedText);
    // Example: bold and underline on give FontBold | FontUnderline, whatever StyleBits held
    // before.
    Request.StyleBits = (Request.Bold ? FontBold : 0) | (Request.Italic ? FontItalic : 0) |
                        (Request.Underline ? FontUnderline : 0) | (Request.StrikeOut ? FontStrikeOut : 0);
}

void TextDialogRules::Cancel()
{
    // Every change is dropped, including those made by Default.
    Request = handed_;
    Request.Accepted = 0;
}

QString TextDialogRules::CleanedText(const QString& TypedText)
{
    QString text = TypedText;
    // "\r\n" is joined first so it is not doubled. Then every line end becomes "\r\n": "a\rb\nc"
    // gives "a\r\nb\r\nc".
    text.replace("\r\n", "\n").replace('\r', '\n').replace('\n', LineBreak);
    text.remove(PartLineBreakMark);
    // Blank and line-end removal alternate until a pass changes nothing. An empty text skips the
    // loop, since before starts empty.
    for (QString before; before != text;) {
        before = text;
        remove_blanks(before, text);
        const QString withoutBlanks = text;
        remove_enter(withoutBlanks, text);
    }
    // The cut to LongestPartText comes after cleaning, so trimmed blanks do not count against it.
    return text.left(LongestPartText);
}

bool TextDialogRules::KeyAllowed(QChar Typed, int TextLength)
{
    return Typed != PartLineBreakMark.front() && TextLength < LongestPartText;
}

QStringList TextDialogRules::PaletteColours() const
{
    // With no readable background stored, 0 is listed in its place.
    return DialogColourList({Request.TextColor, Request.BorderColor, NumberOfText(Request.BackgroundColor).value_or(0)});
}

QStringList TextDialogFonts()
{
    QStringList fonts;
    ListTrueTypeFonts(QString(), fonts);
    fonts.sort();
    // Renaming comes after sorting. "Arial Bold" becomes "Arial", while names with other space
    // counts are only trimmed. The list can therefore end up out of order or with repeated names.
    for (QString& name : fonts) {
        if (name.count(' ') == 1)
            name.remove("Bold");
        name = name.trimmed();
    }
    return fonts;
}

int FontListIndex(const QStringList& Fonts, const QString& Name)
{
    // The last of any repeated names is chosen; the result is -1 when the name is missing.
    return Fonts.lastIndexOf(Name);
}

int SizeListIndex(const QStringList& Sizes, int Size)
{
    for (int i = 0; i < Sizes.size(); ++i) {
        // The first size at least as large as wanted is chosen. With "8", "10", "12", a size of 11
        // gives 2, and 20 matches none, so 0 is returned. Entries that are not numbers count as 0.
        if (NumberOfText(Sizes[i]).value_or(0) >= Size)
            return i;
    }
    return 0;
}
