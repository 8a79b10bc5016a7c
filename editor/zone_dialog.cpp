#include "editor/zone_dialog.h"

#include "data/program_state.h"
#include "drawing/colour_widgets.h"
#include "editor/number_buttons.h"
#include "platform/dialog_controls.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

ZoneDialog* theZoneDialog = nullptr;

namespace {

constexpr BgrColor Silver = 0xC0C0C0;
constexpr BgrColor FrameGrey = 0x808080;
const char* const ChannelCaptions[] = {"Red", "Green", "Blue"};

QPushButton* moreColours(QWidget* parent, int left, int top)
{
    return MakeButton(parent, "More Colors", left, top, 104, 33);
}

}  // namespace

ZoneDialog::ZoneDialog(QWidget* parent) : ObjectDialog(parent, 379, 359, 320)
{
    Image1 = new PreviewBox(this, 8, 8, ZonePreviewWidth, ZonePreviewHeight);
    SolidCheckBox = MakeCheckBox(this, "Solid", 208, 8);
    Button1 = new QPushButton("Clear", this);
    Button1->setGeometry(264, 8, 105, 25);
    for (int c = 0; c < 3; ++c) {
        Channels[c] = MakeCheckBox(this, ChannelCaptions[c], 208, 40 + 56 * c);
        auto* bar = new QSlider(Qt::Horizontal, this);
        bar->setGeometry(202, 63 + 56 * c, 175, 32);
        bar->setRange(-LargestShift, LargestShift);
        bar->setTickInterval(10);
        bar->setTickPosition(QSlider::TicksBelow);
        TrackBars[c] = bar;
    }
    CheckBox4 = MakeCheckBox(this, "Lock", 208, 208);
    CheckBox4->setChecked(true);
    Image4 = new ColourPalette(this, 208, 40);
    Image5 = new ColourSwatch(this, 208, 216);
    BitBtn3 = moreColours(this, 264, 216);
    CheckBox5 = MakeCheckBox(this, "Border", 8, 260);
    Image2 = new ColourSwatch(this, 8, 280);
    BitBtn1 = moreColours(this, 64, 280);
    GroupBox1 = new NumberButtons(this, "Thickness", 208, 274, 169, 42);

    connect(SolidCheckBox, &QCheckBox::clicked, this, [this](bool on) {
        Rules.SetSolid(on);
        refresh();
    });
    connect(Button1, &QPushButton::clicked, this, [this] {
        Rules.Clear();
        refresh();
    });
    for (int c = 0; c < 3; ++c) {
        const auto channel = ZoneChannel(c);
        connect(Channels[c], &QCheckBox::clicked, this, [this, channel](bool on) {
            Rules.SetChannelKept(channel, on);
            drawpolygon();
        });
        connect(TrackBars[c], &QSlider::valueChanged, this, [this, channel](int position) {
            Rules.Lock = CheckBox4->isChecked();
            Rules.MoveBar(channel, position);
            for (int other = 0; other < 3; ++other) {
                const QSignalBlocker block(TrackBars[other]);
                TrackBars[other]->setValue(Rules.Shift(ZoneChannel(other)));
            }
            drawpolygon();
        });
    }
    connect(CheckBox5, &QCheckBox::clicked, this, [this](bool on) {
        Rules.SetBorder(on);
        refresh();
    });
    connect(GroupBox1, &NumberButtons::clicked, this, [this](int width) {
        Rules.SetBorderWidth(width);
        refresh();
    });
    connect(Image4, &ColourPalette::colourPicked, this, [this](BgrColor colour) {
        Rules.SetFillColour(colour);
        refresh();
    });
    connect(Image2, &ColourSwatch::clicked, this, &ZoneDialog::Image2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &ZoneDialog::Image2Click);
    connect(Image5, &ColourSwatch::clicked, this, &ZoneDialog::BitBtn3Click);
    connect(BitBtn3, &QPushButton::clicked, this, &ZoneDialog::BitBtn3Click);
}

void ZoneDialog::FormShow()
{
    Rules.Show(EditedPart);
    setWindowTitle(Rules.Caption());
    DrawColors();
    refresh();
    BitBtn2->setFocus();
}

void ZoneDialog::refresh()
{
    fillrgb();
    drawpolygon();
}

// Sets every control from the record without letting their handlers change it.
void ZoneDialog::fillrgb()
{
    const bool solid = Rules.Solid();
    {
        const QSignalBlocker block(SolidCheckBox);
        SolidCheckBox->setChecked(solid);
    }
    for (int c = 0; c < 3; ++c) {
        const QSignalBlocker blockBox(Channels[c]);
        const QSignalBlocker blockBar(TrackBars[c]);
        Channels[c]->setChecked(Rules.ChannelKept(ZoneChannel(c)));
        TrackBars[c]->setValue(Rules.Shift(ZoneChannel(c)));
        Channels[c]->setVisible(!solid);
        TrackBars[c]->setVisible(!solid);
    }
    CheckBox4->setVisible(!solid);
    for (QWidget* w : std::initializer_list<QWidget*>{Image4, Image5, BitBtn3})
        w->setVisible(solid);
    if (solid)
        Image5->setColour(Rules.FillColour());

    const bool border = Rules.Border();
    {
        const QSignalBlocker block(CheckBox5);
        CheckBox5->setChecked(border);
    }
    if (border)
        Image2->setColour(Rules.Part.color2, ColorBlack);
    else
        Image2->setColour(Silver, FrameGrey);
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, GroupBox1})
        w->setEnabled(border);
    GroupBox1->tick(Rules.BorderWidthButton());
}

void ZoneDialog::drawpolygon()
{
    DrawZonePreview(picture_, Rules.Part, State().fieldColours.chosen);
    Image1->show(picture_);
}

void ZoneDialog::DrawColors()
{
    Image4->setColours(Rules.PaletteColours());
}

void ZoneDialog::Image2Click()
{
    if (!Rules.Border())
        return;
    BgrColor colour = Rules.Part.color2;
    if (!chooseColour(colour, Image4->colours()))
        return;
    Rules.SetBorderColour(colour);
    refresh();
}

void ZoneDialog::BitBtn3Click()
{
    BgrColor colour = Rules.FillColour();
    if (!chooseColour(colour, Image4->colours()))
        return;
    Rules.SetFillColour(colour);
    refresh();
    DrawColors();
}

void ZoneDialog::Bitbtn9Click()
{
    Rules.Default();
    refresh();
}

void ZoneDialog::BitBtn10Click()
{
    Rules.Reset();
    refresh();
}
