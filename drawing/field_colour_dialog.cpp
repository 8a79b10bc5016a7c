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
    Image1 = new PreviewBox(this, 8, 8, FieldPreviewWidth, FieldPreviewHeight);
    RadioButton1 = new QRadioButton("Apply to whole play", this);
    RadioButton1->setGeometry(8, 244, 190, 20);
    RadioButton2 = new QRadioButton("Apply to sequence", this);
    RadioButton2->setGeometry(8, 264, 190, 20);
    RadioButton1->setChecked(true);
    CheckBox1 = new QCheckBox("B&&W field", this);
    CheckBox1->setGeometry(208, 8, 190, 20);
    CheckBox2 = new QCheckBox("B&&W field and players", this);
    CheckBox2->setGeometry(208, 28, 190, 20);
    Edit1 = new QLineEdit(Rules.SlotLabel, this);
    Edit1->setReadOnly(true);
    Edit1->setGeometry(208, 52, 160, 24);
    Image5 = new ColourSwatch(this, 208, 80);
    BitBtn3 = new QPushButton("More Colors ", this);
    BitBtn3->setGeometry(264, 80, 104, 33);
    Image4 = new ColourPalette(this, 208, 118);

    const FootButtons buttons = MakeFootButtons(this, 8, ButtonTop, 79);
    BitBtn1 = buttons.ok;
    BitBtn4 = buttons.cancel;
    BitBtn5 = buttons.byDefault;
    BitBtn7 = buttons.reset;
    BitBtn6 = buttons.help;

    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        Rules.SetWhiteField(on);
        refresh();
    });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) {
        Rules.SetBlackAndWhitePlayers(on);
        refresh();
    });
    connect(Image1, &PreviewBox::pressed, this, [this](QPoint at) {
        Rules.ClickPreview(picture_.pixel(at.x(), at.y()));
        fillrgb();
    });
    connect(Image4, &ColourPalette::colourPicked, this, &FieldColourDialog::pickColour);
    connect(Image5, &ColourSwatch::clicked, this, &FieldColourDialog::BitBtn3Click);
    connect(BitBtn3, &QPushButton::clicked, this, &FieldColourDialog::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &FieldColourDialog::BitBtn1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &FieldColourDialog::reject);
    connect(BitBtn5, &QPushButton::clicked, this, &FieldColourDialog::BitBtn5Click);
    connect(BitBtn7, &QPushButton::clicked, this, &FieldColourDialog::BitBtn7Click);
    connect(BitBtn6, &QPushButton::clicked, this, &FieldColourDialog::ShowHelp);
}

void FieldColourDialog::FormShow()
{
    Rules.Show();
    refresh();
    drawcolors();
}

// Shows the boxes, the enabled state and the pictures as the rules hold them.
void FieldColourDialog::refresh()
{
    {
        const QSignalBlocker block1(CheckBox1);
        const QSignalBlocker block2(CheckBox2);
        CheckBox1->setChecked(Rules.WhiteField());
        CheckBox2->setChecked(Rules.BlackAndWhitePlayers());
    }
    const bool enabled = Rules.ColourControlsEnabled();
    for (QWidget* control : std::initializer_list<QWidget*>{Edit1, BitBtn3, Image5, Image4})
        control->setEnabled(enabled);
    fillfield();
    fillrgb();
}

void FieldColourDialog::fillfield()
{
    DrawFieldColourPreview(picture_, Rules.DialogBlackAndWhite);
    Image1->show(picture_);
}

void FieldColourDialog::fillrgb()
{
    Edit1->setText(Rules.SlotLabel);
    Image5->setColour(Rules.SelectedColour());
}

void FieldColourDialog::drawcolors()
{
    Image4->setColours(Rules.PaletteColours());
}

void FieldColourDialog::pickColour(BgrColor colour)
{
    if (Rules.PickColour(colour))
        fillfield();
    fillrgb();
}

void FieldColourDialog::BitBtn3Click()
{
    if (!Rules.ColourControlsEnabled())
        return;
    BgrColor colour = Rules.SelectedColour();
    if (!ExecuteColorDialog(this, colour, CustomColours(Rules.PaletteColours())))
        return;
    pickColour(colour);
    drawcolors();
}

void FieldColourDialog::BitBtn5Click()
{
    Rules.Default();
    refresh();
    drawcolors();
}

void FieldColourDialog::BitBtn7Click()
{
    Rules.Reset();
    refresh();
    drawcolors();
}

void FieldColourDialog::BitBtn1Click()
{
    Rules.ApplyToSequenceChosen = RadioButton2->isChecked();
    Rules.Ok();
    accept();
}

void FieldColourDialog::reject()
{
    Rules.Cancel();
    DialogForm::reject();
}

QString FieldColourDialog::HelpTopic() const
{
    return "courtcolor";
}
