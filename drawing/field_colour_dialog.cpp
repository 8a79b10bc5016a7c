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

TForm23* Form23 = nullptr;

namespace {
constexpr int ClientWidth = 400;
constexpr int ClientHeight = 327;
constexpr int ButtonTop = 288;
}  // namespace

TForm23::TForm23(QWidget* parent) : TDialogForm(parent)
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
    connect(Image4, &ColourPalette::colourPicked, this, &TForm23::pickColour);
    connect(Image5, &ColourSwatch::clicked, this, &TForm23::BitBtn3Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm23::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm23::BitBtn1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm23::reject);
    connect(BitBtn5, &QPushButton::clicked, this, &TForm23::BitBtn5Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TForm23::BitBtn7Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TForm23::ShowHelp);
}

void TForm23::FormShow()
{
    Rules.Show();
    refresh();
    drawcolors();
}

// Shows the boxes, the enabled state and the pictures as the rules hold them.
void TForm23::refresh()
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

void TForm23::fillfield()
{
    DrawFieldColourPreview(picture_, Rules.DialogBlackAndWhite);
    Image1->show(picture_);
}

void TForm23::fillrgb()
{
    Edit1->setText(Rules.SlotLabel);
    Image5->setColour(Rules.SelectedColour());
}

void TForm23::drawcolors()
{
    Image4->setColours(Rules.PaletteColours());
}

void TForm23::pickColour(TColor colour)
{
    if (Rules.PickColour(colour))
        fillfield();
    fillrgb();
}

void TForm23::BitBtn3Click()
{
    if (!Rules.ColourControlsEnabled())
        return;
    TColor colour = Rules.SelectedColour();
    if (!ExecuteColorDialog(this, colour, CustomColours(Rules.PaletteColours())))
        return;
    pickColour(colour);
    drawcolors();
}

void TForm23::BitBtn5Click()
{
    Rules.Default();
    refresh();
    drawcolors();
}

void TForm23::BitBtn7Click()
{
    Rules.Reset();
    refresh();
    drawcolors();
}

void TForm23::BitBtn1Click()
{
    Rules.ApplyToSequenceChosen = RadioButton2->isChecked();
    Rules.Ok();
    accept();
}

void TForm23::reject()
{
    Rules.Cancel();
    TDialogForm::reject();
}

QString TForm23::HelpTopic() const
{
    return "courtcolor";
}
