#include "editor/line_dialog.h"

#include "drawing/colour_widgets.h"
#include "editor/number_buttons.h"
#include "platform/dialog_controls.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

QToolButton* kindArrow(QWidget* parent, Qt::ArrowType type, int top)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(type);
    button->setGeometry(168, top, 17, 24);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

LineDialog::LineDialog(QWidget* parent) : ObjectDialog(parent, 378, 265, 224)
{
    setWindowTitle("Edit line");
    Image1 = new PreviewBox(this, 16, 8, LinePreviewWidth, LinePreviewHeight);
    KindUp = kindArrow(this, Qt::UpArrow, 8);
    KindDown = kindArrow(this, Qt::DownArrow, 33);
    CheckBox1 = MakeCheckBox(this, "Arrow", 16, 72);
    CheckBox2 = MakeCheckBox(this, "Curved", 104, 72);
    GroupBox1 = new NumberButtons(this, "Thickness", 16, 104, 169, 57);
    Image4 = new ColourPalette(this, 208, 8);
    Image5 = new ColourSwatch(this, 208, 180);
    BitBtn3 = MakeButton(this, "More Colors", 264, 180, 104, 33);

    connect(KindUp, &QToolButton::clicked, this, [this] { UpDown1ChangingEx(1); });
    connect(KindDown, &QToolButton::clicked, this, [this] { UpDown1ChangingEx(-1); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool on) {
        Rules.SetArrow(on);
        drawline();
    });
    connect(CheckBox2, &QCheckBox::clicked, this, [this](bool on) {
        Rules.SetCurved(on);
        drawline();
    });
    connect(GroupBox1, &NumberButtons::clicked, this, [this](int thickness) {
        Rules.SetThickness(thickness);
        drawline();
    });
    connect(Image4, &ColourPalette::colourPicked, this, [this](BgrColor colour) {
        Rules.SetColour(colour);
        fillrgb();
    });
    connect(Image5, &ColourSwatch::clicked, this, &LineDialog::BitBtn3Click);
    connect(BitBtn3, &QPushButton::clicked, this, &LineDialog::BitBtn3Click);
}

void LineDialog::FormShow()
{
    Rules.Show(EditedPart);
    CheckBox2->show();
    drawcolors();
    fillrgb();
    BitBtn2->setFocus();
}

void LineDialog::UpDown1ChangingEx(int direction)
{
    Rules.StepKind(direction);
    drawline();
}

// Sets the controls from the record, then the preview and the swatch.
void LineDialog::fillrgb()
{
    {
        const QSignalBlocker block1(CheckBox1);
        const QSignalBlocker block2(CheckBox2);
        CheckBox1->setChecked(Rules.Arrow());
        CheckBox2->setChecked(Rules.Curved());
    }
    GroupBox1->tick(Rules.Part.thickness);
    drawline();
    Image5->setColour(Rules.Part.color);
}

void LineDialog::drawline()
{
    DrawLinePreview(picture_, Rules.Part);
    Image1->show(picture_);
}

void LineDialog::drawcolors()
{
    Image4->setColours(Rules.PaletteColours());
}

void LineDialog::BitBtn3Click()
{
    BgrColor colour = Image5->colour();
    if (!chooseColour(colour, Image4->colours()))
        return;
    Rules.SetColour(colour);
    fillrgb();
    drawcolors();
}

void LineDialog::Bitbtn9Click()
{
    Rules.Default();
    fillrgb();
}

void LineDialog::BitBtn10Click()
{
    Rules.Reset();
    fillrgb();
}
