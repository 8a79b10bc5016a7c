/*
 * Builds the fixed-size "Field color" window and keeps it in step with the Rules member, which
 * makes every decision. Each change from a box, the preview, the palette or the colour dialog goes
 * to Rules first, and the window then reads back from Rules. refresh updates the boxes, the
 * enabled state and the preview, fillRgb the slot label and swatch, and drawColours the palette.
 * FormShow runs Rules.Show before the first refresh, so the boxes match the stored mode.
 */
#include "drawing/field_colour_dialog.h"

#include "drawing/colour_palette.h"
#include "drawing/colour_widgets.h"
#include "platform/colour_dialog.h"
#include "platform/dialog_controls.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {
constexpr int ClientWidth = 400;
constexpr int ClientHeight = 327;
constexpr int ButtonTop = 288;
}  // namespace

FieldColourDialog::FieldColourDialog(QWidget* parent) : DialogForm(parent)
{
    setWindowTitle("Field color");
    setFixedSize(ClientWidth, ClientHeight);
    previewBox = new PreviewBox(this, 8, 8, FieldPreviewWidth, FieldPreviewHeight);
    wholePlayRadio = new QRadioButton("Apply to whole play", this);
    wholePlayRadio->setGeometry(8, 244, 190, 20);
    sequenceRadio = new QRadioButton("Apply to sequence", this);
    sequenceRadio->setGeometry(8, 264, 190, 20);
    // The whole play is the starting choice; only sequenceRadio is read at OK.
    wholePlayRadio->setChecked(true);
    // In a Qt label "&&" shows a literal ampersand instead of marking a shortcut.
    whiteFieldCheck = new QCheckBox("B&&W field", this);
    whiteFieldCheck->setGeometry(208, 8, 190, 20);
    blackAndWhiteCheck = new QCheckBox("B&&W field and players", this);
    blackAndWhiteCheck->setGeometry(208, 28, 190, 20);
    slotEdit = new QLineEdit(Rules.SlotLabel, this);
    slotEdit->setReadOnly(true);
    slotEdit->setGeometry(208, 52, 160, 24);
    swatch = new ColourSwatch(this, 208, 80);
    moreButton = new QPushButton("More Colors ", this);
    moreButton->setGeometry(264, 80, 104, 33);
    palette = new ColourPalette(this, 208, 118);

    const FootButtons buttons = MakeFootButtons(this, 8, ButtonTop, 79);
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    defaultButton = buttons.byDefault;
    resetButton = buttons.reset;
    helpButton = buttons.help;

    // Rules may untick the other box; refresh reads both boxes back from Rules.
    connect(whiteFieldCheck, &QCheckBox::toggled, this, [this](bool on) {
        Rules.SetWhiteField(on);
        refresh();
    });
    connect(blackAndWhiteCheck, &QCheckBox::toggled, this, [this](bool on) {
        Rules.SetBlackAndWhitePlayers(on);
        refresh();
    });
    // The slot is chosen by the colour of the clicked pixel in picture_, so picture_ must show the
    // current colours.
    connect(previewBox, &PreviewBox::pressed, this, [this](QPoint at) {
        Rules.ClickPreview(picture_.pixel(at.x(), at.y()));
        fillRgb();
    });
    connect(palette, &ColourPalette::colourPicked, this, &FieldColourDialog::pickColour);
    connect(swatch, &ColourSwatch::clicked, this, &FieldColourDialog::onMoreColoursClicked);
    connect(moreButton, &QPushButton::clicked, this, &FieldColourDialog::onMoreColoursClicked);
    connect(okButton, &QPushButton::clicked, this, &FieldColourDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &FieldColourDialog::reject);
    setCancelButton(cancelButton);
    connect(defaultButton, &QPushButton::clicked, this, &FieldColourDialog::onDefaultClicked);
    connect(resetButton, &QPushButton::clicked, this, &FieldColourDialog::onResetClicked);
    connect(helpButton, &QPushButton::clicked, this, &FieldColourDialog::ShowHelp);
}

void FieldColourDialog::FormShow()
{
    Rules.Show();
    refresh();
    drawColours();
}

// Shows the boxes, the enabled state and the pictures as the rules hold them.
void FieldColourDialog::refresh()
{
    {
        // The blockers stop setChecked from firing the toggled handlers again, which would
        // re-enter the rules and refresh.
        const QSignalBlocker block1(whiteFieldCheck);
        const QSignalBlocker block2(blackAndWhiteCheck);
        whiteFieldCheck->setChecked(Rules.WhiteField());
        blackAndWhiteCheck->setChecked(Rules.BlackAndWhitePlayers());
    }
    const bool enabled = Rules.ColourControlsEnabled();
    // The colour controls are disabled while either box is ticked.
    for (QWidget* control : std::initializer_list<QWidget*>{slotEdit, moreButton, swatch, palette})
        control->setEnabled(enabled);
    fillField();
    fillRgb();
}

void FieldColourDialog::fillField()
{
    DrawFieldColourPreview(picture_, Rules.DialogBlackAndWhite);
    previewBox->show(picture_);
}

void FieldColourDialog::fillRgb()
{
    slotEdit->setText(Rules.SlotLabel);
    swatch->setColour(Rules.SelectedColour());
}

void FieldColourDialog::drawColours()
{
    palette->setColours(Rules.PaletteColours());
}

void FieldColourDialog::pickColour(BgrColor colour)
{
    // The preview is redrawn only when Rules accepts the colour. The label and swatch are always
    // reread, so a refused colour shows the slot's old colour again.
    if (Rules.PickColour(colour))
        fillField();
    fillRgb();
}

void FieldColourDialog::onMoreColoursClicked()
{
    if (!Rules.ColourControlsEnabled())
        return;
    BgrColor colour = Rules.SelectedColour();
    // The colour dialog opens on the selected colour; cancelling it changes nothing.
    if (!ExecuteColorDialog(this, colour, CustomColours(Rules.PaletteColours())))
        return;
    pickColour(colour);
    // The palette is redrawn because its custom list holds the working field colours.
    drawColours();
}

void FieldColourDialog::onDefaultClicked()
{
    Rules.Default();
    refresh();
    drawColours();
}

void FieldColourDialog::onResetClicked()
{
    Rules.Reset();
    refresh();
    drawColours();
}

void FieldColourDialog::onOkClicked()
{
    // The radio choice is copied to Rules before Ok commits it.
    Rules.ApplyToSequenceChosen = sequenceRadio->isChecked();
    Rules.Ok();
    accept();
}

void FieldColourDialog::reject()
{
    // Rules restores the colours and mode before the base reject closes the window.
    Rules.Cancel();
    DialogForm::reject();
}

QString FieldColourDialog::HelpTopic() const
{
    return "courtcolor";
}
