#include "editor/text_dialog.h"

#include "editor/font_boxes.h"
#include "drawing/colour_palette.h"
#include "drawing/colour_widgets.h"
#include "platform/canvas.h"
#include "platform/colour_dialog.h"
#include "platform/dialog_controls.h"
#include "platform/key_filter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>

namespace {

constexpr BgrColor Silver = 0xC0C0C0;
constexpr BgrColor FrameGrey = 0x808080;
constexpr int SampleSize = 12;
constexpr int StyleBits[] = {FontBold, FontItalic, FontUnderline, FontStrikeOut};

QFont fontOf(const FontType3& request, int size)
{
    return SampleFont(request.FontName, size, request.Bold, request.Italic, request.Underline, request.StrikeOut);
}

QString colourStyle(const char* what, BgrColor colour)
{
    return QString("%1: %2;").arg(what, ToQColor(colour).name());
}

}  // namespace

TextDialog::TextDialog(QWidget* parent) : DialogForm(parent)
{
    setWindowTitle("Edit text");
    setFixedSize(520, 401);
    MemoFrame = new QFrame(this);
    MemoFrame->setObjectName("MemoFrame");
    MemoFrame->setGeometry(8, 8, 316, 130);
    Memo1 = new QPlainTextEdit(MemoFrame);
    Memo1->setGeometry(3, 3, 310, 124);
    Memo1->setFrameShape(QFrame::NoFrame);
    InstallKeyFilter(Memo1, [this](QChar typed) {
        return TextDialogRules::KeyAllowed(typed, Memo1->toPlainText().size());
    });
    SampleGroup = new QGroupBox("Sample", this);
    SampleGroup->setGeometry(8, 146, 316, 56);
    SampleLabel = new QLabel("AaBbYyZz", SampleGroup);
    SampleLabel->setTextFormat(Qt::PlainText);

    MakeLabel(this, "Font", 8, 210);
    FontBox = new QComboBox(this);
    FontBox->setGeometry(8, 226, 208, 26);
    MakeLabel(this, "Size", 224, 210);
    SizeBox = new QComboBox(this);
    SizeBox->setEditable(true);
    SizeBox->setGeometry(224, 226, 100, 26);
    StyleButtons = MakeStyleButtons(this, 262);
    MakeLabel(this, "Text color", 8, 298);
    TextSwatch = new ColourSwatch(this, 8, 316);
    TextColourButton = MakeButton(this, "More Colors...", 64, 316, 104, 33);
    BorderBox = MakeCheckBox(this, "Border", 176, 296);
    BorderSwatch = new ColourSwatch(this, 176, 316);
    BorderColourButton = MakeButton(this, "More Colors...", 232, 316, 104, 33);
    BackgroundBox = MakeCheckBox(this, "Background", 352, 8);
    BackgroundSwatch = new ColourSwatch(this, 352, 32);
    BackgroundColourButton = MakeButton(this, "More Colors...", 408, 32, 104, 33);
    Palette = new ColourPalette(this, 352, 76);

    const FootButtons buttons = MakeFootButtons(this, 8, 360, 79);
    OkButton = buttons.ok;
    CancelButton = buttons.cancel;
    DefaultButton = buttons.byDefault;
    ResetButton = buttons.reset;
    HelpButton = buttons.help;

    connect(FontBox, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        if (settingControls_)
            return;
        Rules.SetFontName(name);
        fillSizes();
        ChangedFont();
    });
    connect(SizeBox, &QComboBox::currentTextChanged, this, [this](const QString& size) {
        if (settingControls_)
            return;
        Rules.SetSizeText(size);
        ChangedFont();
    });
    for (int i = 0; i < 4; ++i) {
        connect(StyleButtons[i], &QPushButton::clicked, this, [this, i](bool on) {
            Rules.SetStyle(StyleBits[i], on);
            ChangedFont();
        });
    }
    connect(BackgroundBox, &QCheckBox::clicked, this, [this](bool on) {
        Rules.SetBackground(on);
        ChangedFont();
    });
    connect(BorderBox, &QCheckBox::clicked, this, [this](bool on) {
        Rules.SetBorder(on);
        ChangedFont();
    });
    connect(Palette, &ColourPalette::colourPicked, this, [this](BgrColor colour) {
        if (Rules.SetBackgroundColour(colour))
            ChangedFont();
    });
    connect(TextSwatch, &ColourSwatch::clicked, this, &TextDialog::chooseTextColour);
    connect(TextColourButton, &QPushButton::clicked, this, &TextDialog::chooseTextColour);
    connect(BackgroundSwatch, &ColourSwatch::clicked, this, &TextDialog::chooseBackgroundColour);
    connect(BackgroundColourButton, &QPushButton::clicked, this, &TextDialog::chooseBackgroundColour);
    connect(BorderSwatch, &ColourSwatch::clicked, this, &TextDialog::chooseBorderColour);
    connect(BorderColourButton, &QPushButton::clicked, this, &TextDialog::chooseBorderColour);
    connect(OkButton, &QPushButton::clicked, this, &TextDialog::OkClick);
    connect(CancelButton, &QPushButton::clicked, this, &TextDialog::reject);
    connect(DefaultButton, &QPushButton::clicked, this, [this] {
        Rules.Default();
        applyfont();
        ChangedFont();
    });
    connect(ResetButton, &QPushButton::clicked, this, [this] {
        Rules.Reset();
        applyfont();
        ChangedFont();
    });
    connect(HelpButton, &QPushButton::clicked, this, &TextDialog::ShowHelp);
}

void TextDialog::FormShow()
{
    Rules.Show(TextEditRequest);
    // Texts come from other coaches' play files: always plain text, never markup.
    QString shown = Rules.Request.Text;
    Memo1->setPlainText(shown.replace("\r\n", "\n"));
    applyfont();
    ChangedFont();
    Memo1->setFocus();
    Memo1->moveCursor(QTextCursor::Start);
}

void TextDialog::applyfont()
{
    settingControls_ = true;
    FillFontBox(FontBox, Rules.Request.FontName);
    settingControls_ = false;
    fillSizes();
    for (int i = 0; i < 4; ++i)
        StyleButtons[i]->setChecked(Rules.Style(StyleBits[i]));
}

void TextDialog::fillSizes()
{
    settingControls_ = true;
    FillSizeBox(FontBox, SizeBox, Rules.Request.Size);
    settingControls_ = false;
    if (SizeBox->count() > 0)
        Rules.SetSizeText(SizeBox->currentText());
}

void TextDialog::ChangedFont()
{
    const FontType3& r = Rules.Request;
    {
        const QSignalBlocker blockBackground(BackgroundBox);
        const QSignalBlocker blockBorder(BorderBox);
        BackgroundBox->setChecked(Rules.Background());
        BorderBox->setChecked(Rules.Border());
    }
    const bool background = Rules.Background();
    const BgrColor memoBackground = background ? Rules.BackgroundColour() : ColorWhite;
    BackgroundSwatch->setColour(background ? memoBackground : Silver);
    for (QWidget* w : std::initializer_list<QWidget*>{BackgroundSwatch, BackgroundColourButton, Palette})
        w->setEnabled(background);
    if (Rules.Border())
        BorderSwatch->setColour(r.BorderColor, ColorBlack);
    else
        BorderSwatch->setColour(Silver, FrameGrey);
    BorderColourButton->setEnabled(Rules.Border());
    TextSwatch->setColour(r.TextColor);

    Memo1->setFont(fontOf(r, r.Size));
    Memo1->setStyleSheet("QPlainTextEdit {" + colourStyle("color", r.TextColor) +
                         colourStyle("background-color", memoBackground) + "}");
    SampleLabel->setFont(fontOf(r, SampleSize));
    SampleLabel->setStyleSheet(colourStyle("color", r.TextColor));
    SampleLabel->adjustSize();
    const QPoint centre = SampleGroup->rect().center();
    SampleLabel->move(centre.x() - SampleLabel->width() / 2, centre.y() + 4 - SampleLabel->height() / 2);
    const BgrColor frame = Rules.Border() ? r.BorderColor : memoBackground;
    MemoFrame->setStyleSheet("#MemoFrame {" + colourStyle("background-color", frame) + "}");
    DrawColors();
}

void TextDialog::DrawColors()
{
    Palette->setColours(Rules.PaletteColours());
}

void TextDialog::chooseTextColour()
{
    BgrColor colour = Rules.Request.TextColor;
    if (!ExecuteColorDialog(this, colour, CustomColours(Palette->colours())))
        return;
    Rules.SetTextColour(colour);
    ChangedFont();
}

void TextDialog::chooseBackgroundColour()
{
    BgrColor colour = Rules.BackgroundDialogColour();
    if (!Rules.Background() || !ExecuteColorDialog(this, colour, CustomColours(Palette->colours())))
        return;
    Rules.SetBackgroundColour(colour);
    ChangedFont();
}

void TextDialog::chooseBorderColour()
{
    BgrColor colour = Rules.Request.BorderColor;
    if (!Rules.Border() || !ExecuteColorDialog(this, colour, CustomColours(Palette->colours())))
        return;
    Rules.SetBorderColour(colour);
    ChangedFont();
}

void TextDialog::OkClick()
{
    Rules.Accept(Memo1->toPlainText());
    TextEditRequest = Rules.Request;
    accept();
}

void TextDialog::reject()
{
    Rules.Cancel();
    TextEditRequest = Rules.Request;
    DialogForm::reject();
}
