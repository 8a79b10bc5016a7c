/*
 * Builds the "Edit text" window at fixed positions and sends each control's change into Rules.
 * ChangedFont then redraws every preview from Rules' request. FormShow loads Rules from request_
 * before the controls are filled. OK and the closing paths both copy Rules' request back into
 * request_, so Request() shows the outcome. settingControls_ marks the refills of the font and
 * size lists, whose change signals are then ignored.
 */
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
// The order matches the style buttons, so button i sets and shows StyleBits[i].
constexpr int StyleBits[] = {FontBold, FontItalic, FontUnderline, FontStrikeOut};

QFont fontOf(const TextEditRequest& request, int size)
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
    memoFrame = new QFrame(this);
    memoFrame->setObjectName("MemoFrame");
    memoFrame->setGeometry(8, 8, 316, 130);
    textMemo = new QPlainTextEdit(memoFrame);
    textMemo->setGeometry(3, 3, 310, 124);
    textMemo->setFrameShape(QFrame::NoFrame);
    // Typed characters go through the rules' check: "|" is refused, and so is any character once
    // the memo holds the longest allowed text.
    InstallKeyFilter(textMemo, [this](QChar typed) {
        return TextDialogRules::KeyAllowed(typed, textMemo->toPlainText().size());
    });
    sampleGroup = new QGroupBox("Sample", this);
    sampleGroup->setGeometry(8, 146, 316, 56);
    sampleLabel = new QLabel("AaBbYyZz", sampleGroup);
    // Plain text format keeps the sample from ever being read as markup.
    sampleLabel->setTextFormat(Qt::PlainText);

    MakeLabel(this, "Font", 8, 210);
    fontBox = new QComboBox(this);
    fontBox->setGeometry(8, 226, 208, 26);
    MakeLabel(this, "Size", 224, 210);
    sizeBox = new QComboBox(this);
    sizeBox->setEditable(true);
    sizeBox->setGeometry(224, 226, 100, 26);
    styleButtons = MakeStyleButtons(this, 262);
    MakeLabel(this, "Text color", 8, 298);
    textSwatch = new ColourSwatch(this, 8, 316);
    textColourButton = MakeButton(this, "More Colors...", 64, 316, 104, 33);
    borderCheck = MakeCheckBox(this, "Border", 176, 296);
    borderSwatch = new ColourSwatch(this, 176, 316);
    borderColourButton = MakeButton(this, "More Colors...", 232, 316, 104, 33);
    backgroundCheck = MakeCheckBox(this, "Background", 352, 8);
    backgroundSwatch = new ColourSwatch(this, 352, 32);
    backgroundColourButton = MakeButton(this, "More Colors...", 408, 32, 104, 33);
    palette = new ColourPalette(this, 352, 76);

    const FootButtons buttons = MakeFootButtons(this, 8, 360, 79);
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    defaultButton = buttons.byDefault;
    resetButton = buttons.reset;
    helpButton = buttons.help;

    // Ignored while applyFont or fillSizes refill the lists. A font the user picks refills the
    // sizes for that font before the previews are redrawn.
    connect(fontBox, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        if (settingControls_)
            return;
        Rules.SetFontName(name);
        fillSizes();
        ChangedFont();
    });
    connect(sizeBox, &QComboBox::currentTextChanged, this, [this](const QString& size) {
        if (settingControls_)
            return;
        Rules.SetSizeText(size);
        ChangedFont();
    });
    // The style buttons need no guard: clicked comes only from the user, not from the setChecked
    // calls in applyFont.
    for (int i = 0; i < 4; ++i) {
        connect(styleButtons[i], &QPushButton::clicked, this, [this, i](bool on) {
            Rules.SetStyle(StyleBits[i], on);
            ChangedFont();
        });
    }
    connect(backgroundCheck, &QCheckBox::clicked, this, [this](bool on) {
        Rules.SetBackground(on);
        ChangedFont();
    });
    connect(borderCheck, &QCheckBox::clicked, this, [this](bool on) {
        Rules.SetBorder(on);
        ChangedFont();
    });
    // A palette pick is taken only while Background is on; otherwise nothing is redrawn.
    connect(palette, &ColourPalette::colourPicked, this, [this](BgrColor colour) {
        if (Rules.SetBackgroundColour(colour))
            ChangedFont();
    });
    connect(textSwatch, &ColourSwatch::clicked, this, &TextDialog::chooseTextColour);
    connect(textColourButton, &QPushButton::clicked, this, &TextDialog::chooseTextColour);
    connect(backgroundSwatch, &ColourSwatch::clicked, this, &TextDialog::chooseBackgroundColour);
    connect(backgroundColourButton, &QPushButton::clicked, this, &TextDialog::chooseBackgroundColour);
    connect(borderSwatch, &ColourSwatch::clicked, this, &TextDialog::chooseBorderColour);
    connect(borderColourButton, &QPushButton::clicked, this, &TextDialog::chooseBorderColour);
    connect(okButton, &QPushButton::clicked, this, &TextDialog::OkClick);
    connect(cancelButton, &QPushButton::clicked, this, &TextDialog::reject);
    setCancelButton(cancelButton);
    // Default and Reset change the font in Rules, so the font and size lists and the style buttons
    // are refilled before the previews.
    connect(defaultButton, &QPushButton::clicked, this, [this] {
        Rules.Default();
        applyFont();
        ChangedFont();
    });
    connect(resetButton, &QPushButton::clicked, this, [this] {
        Rules.Reset();
        applyFont();
        ChangedFont();
    });
    connect(helpButton, &QPushButton::clicked, this, &TextDialog::ShowHelp);
}

void TextDialog::FormShow()
{
    // Rules.Show clears Accepted and rebuilds the style flags, so the controls can be filled only
    // after it.
    Rules.Show(request_);
    // Texts come from other coaches' play files: always plain text, never markup.
    QString shown = Rules.Request.Text;
    // The memo works with "\n" line ends; CleanedText turns them back into "\r\n" on OK.
    textMemo->setPlainText(shown.replace("\r\n", "\n"));
    applyFont();
    ChangedFont();
    textMemo->setFocus();
    textMemo->moveCursor(QTextCursor::Start);
}

void TextDialog::applyFont()
{
    settingControls_ = true;
    // The guard here covers only the font list; fillSizes sets it again around the size list.
    FillFontBox(fontBox, Rules.Request.FontName);
    settingControls_ = false;
    fillSizes();
    for (int i = 0; i < 4; ++i)
        styleButtons[i]->setChecked(Rules.Style(StyleBits[i]));
}

void TextDialog::fillSizes()
{
    settingControls_ = true;
    FillSizeBox(fontBox, sizeBox, Rules.Request.Size);
    settingControls_ = false;
    // After the refill, the size list's current entry becomes the request's size, so the size kept
    // is one the list offers. With an empty list the size stays as it was.
    if (sizeBox->count() > 0)
        Rules.SetSizeText(sizeBox->currentText());
}

void TextDialog::ChangedFont()
{
    const TextEditRequest& r = Rules.Request;
    {
        // The boxes are blocked while they are ticked from Rules, so these changes made in code
        // reach no handler.
        const QSignalBlocker blockBackground(backgroundCheck);
        const QSignalBlocker blockBorder(borderCheck);
        backgroundCheck->setChecked(Rules.Background());
        borderCheck->setChecked(Rules.Border());
    }
    const bool background = Rules.Background();
    // Without a background the memo shows white and the swatch silver. The stored background text
    // stays as it is.
    const BgrColor memoBackground = background ? Rules.BackgroundColour() : ColorWhite;
    backgroundSwatch->setColour(background ? memoBackground : Silver);
    for (QWidget* w : std::initializer_list<QWidget*>{backgroundSwatch, backgroundColourButton, palette})
        w->setEnabled(background);
    // With the border off the swatch shows silver with a grey outline, whatever border colour is
    // stored.
    if (Rules.Border())
        borderSwatch->setColour(r.BorderColor, ColorBlack);
    else
        borderSwatch->setColour(Silver, FrameGrey);
    borderColourButton->setEnabled(Rules.Border());
    textSwatch->setColour(r.TextColor);

    // The memo previews the chosen size; the sample always uses size 12.
    textMemo->setFont(fontOf(r, r.Size));
    textMemo->setStyleSheet("QPlainTextEdit {" + colourStyle("color", r.TextColor) +
                         colourStyle("background-color", memoBackground) + "}");
    sampleLabel->setFont(fontOf(r, SampleSize));
    sampleLabel->setStyleSheet(colourStyle("color", r.TextColor));
    sampleLabel->adjustSize();
    const QPoint centre = sampleGroup->rect().center();
    // The sample is centred in its group, shifted 4 pixels down.
    sampleLabel->move(centre.x() - sampleLabel->width() / 2, centre.y() + 4 - sampleLabel->height() / 2);
    // The frame round the memo shows the border colour, or the memo's own background when there is
    // no border, so it then blends in.
    const BgrColor frame = Rules.Border() ? r.BorderColor : memoBackground;
    memoFrame->setStyleSheet("#MemoFrame {" + colourStyle("background-color", frame) + "}");
    // The palette is refreshed last, from the colours Rules now holds.
    drawColours();
}

void TextDialog::drawColours()
{
    palette->setColours(Rules.PaletteColours());
}

void TextDialog::chooseTextColour()
{
    BgrColor colour = Rules.Request.TextColor;
    // The colour dialog starts at the text colour and offers the palette's colours as custom
    // colours. Cancelling it leaves everything unchanged.
    if (!ExecuteColorDialog(this, colour, CustomColours(palette->colours())))
        return;
    Rules.SetTextColour(colour);
    ChangedFont();
}

void TextDialog::chooseBackgroundColour()
{
    BgrColor colour = Rules.BackgroundDialogColour();
    // Nothing opens while Background is off. The dialog starts from the stored background, or grey
    // when none is stored.
    if (!Rules.Background() || !ExecuteColorDialog(this, colour, CustomColours(palette->colours())))
        return;
    Rules.SetBackgroundColour(colour);
    ChangedFont();
}

void TextDialog::chooseBorderColour()
{
    BgrColor colour = Rules.Request.BorderColor;
    // As with the background, nothing opens while Border is off.
    if (!Rules.Border() || !ExecuteColorDialog(this, colour, CustomColours(palette->colours())))
        return;
    Rules.SetBorderColour(colour);
    ChangedFont();
}

void TextDialog::OkClick()
{
    // Accept cleans the memo text and rebuilds StyleBits before the request is handed back.
    Rules.Accept(textMemo->toPlainText());
    request_ = Rules.Request;
    accept();
}

void TextDialog::reject()
{
    // Cancel and the window's own closing go through reject, so the handed request comes back with
    // Accepted 0.
    Rules.Cancel();
    request_ = Rules.Request;
    DialogForm::reject();
}
