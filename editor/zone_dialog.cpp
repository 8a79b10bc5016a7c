/*
 * Lays out the zone dialog's controls and keeps them in step with Rules, which holds the zone part
 * being edited. Most handlers change Rules and then call refresh. refresh writes every control
 * back from Rules with its signals blocked, then redraws the preview. The channel checks and bars
 * redraw only the preview. FormShow loads the part into Rules before the first refresh, and colour
 * choices go through chooseColour, which is offered the palette's colours.
 */
#include "editor/zone_dialog.h"

#include "data/program_state.h"
#include "drawing/colour_widgets.h"
#include "editor/number_buttons.h"
#include "platform/dialog_controls.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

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
    previewImage = new PreviewBox(this, 8, 8, ZonePreviewWidth, ZonePreviewHeight);
    solidCheck = MakeCheckBox(this, "Solid", 208, 8);
    clearButton = new QPushButton("Clear", this);
    clearButton->setGeometry(264, 8, 105, 25);
    for (int c = 0; c < 3; ++c) {
        channelChecks[c] = MakeCheckBox(this, ChannelCaptions[c], 208, 40 + 56 * c);
        auto* bar = new QSlider(Qt::Horizontal, this);
        bar->setGeometry(202, 63 + 56 * c, 175, 32);
        // Each bar runs from -LargestShift to +LargestShift, with a tick mark every 10.
        bar->setRange(-LargestShift, LargestShift);
        bar->setTickInterval(10);
        bar->setTickPosition(QSlider::TicksBelow);
        channelBars[c] = bar;
    }
    lockCheck = MakeCheckBox(this, "Lock", 208, 208);
    // Lock starts ticked, and its state reaches Rules only when a bar moves.
    lockCheck->setChecked(true);
    palette = new ColourPalette(this, 208, 40);
    fillSwatch = new ColourSwatch(this, 208, 216);
    fillColourButton = moreColours(this, 264, 216);
    borderCheck = MakeCheckBox(this, "Border", 8, 260);
    borderSwatch = new ColourSwatch(this, 8, 280);
    borderColourButton = moreColours(this, 64, 280);
    thicknessButtons = new NumberButtons(this, "Thickness", 208, 274, 169, 42);

    connect(solidCheck, &QCheckBox::clicked, this, [this](bool on) {
        Rules.SetSolid(on);
        refresh();
    });
    connect(clearButton, &QPushButton::clicked, this, [this] {
        Rules.Clear();
        refresh();
    });
    for (int c = 0; c < 3; ++c) {
        const auto channel = ZoneChannel(c);
        connect(channelChecks[c], &QCheckBox::clicked, this, [this, channel](bool on) {
            Rules.SetChannelKept(channel, on);
            drawPolygon();
        });
        connect(channelBars[c], &QSlider::valueChanged, this, [this, channel](int position) {
            Rules.Lock = lockCheck->isChecked();
            Rules.MoveBar(channel, position);
            // Every bar is set back from Rules.Shift, so any shift that MoveBar changed on another
            // channel shows up. The blockers keep those setValue calls from running this handler
            // again.
            for (int other = 0; other < 3; ++other) {
                const QSignalBlocker block(channelBars[other]);
                channelBars[other]->setValue(Rules.Shift(ZoneChannel(other)));
            }
            drawPolygon();
        });
    }
    connect(borderCheck, &QCheckBox::clicked, this, [this](bool on) {
        Rules.SetBorder(on);
        refresh();
    });
    connect(thicknessButtons, &NumberButtons::clicked, this, [this](int width) {
        Rules.SetBorderWidth(width);
        refresh();
    });
    connect(palette, &ColourPalette::colourPicked, this, [this](BgrColor colour) {
        Rules.SetFillColour(colour);
        refresh();
    });
    connect(borderSwatch, &ColourSwatch::clicked, this, &ZoneDialog::onBorderColourClicked);
    connect(borderColourButton, &QPushButton::clicked, this, &ZoneDialog::onBorderColourClicked);
    connect(fillSwatch, &ColourSwatch::clicked, this, &ZoneDialog::onFillColourClicked);
    connect(fillColourButton, &QPushButton::clicked, this, &ZoneDialog::onFillColourClicked);
}

void ZoneDialog::FormShow()
{
    // Rules must hold the part before the caption, palette and controls are drawn from it.
    Rules.Show(Part());
    setWindowTitle(Rules.Caption());
    drawColours();
    refresh();
    okButton->setFocus();
}

void ZoneDialog::refresh()
{
    fillRgb();
    drawPolygon();
}

// Sets every control from the record without letting their handlers change it.
void ZoneDialog::fillRgb()
{
    const bool solid = Rules.Solid();
    {
        const QSignalBlocker block(solidCheck);
        solidCheck->setChecked(solid);
    }
    for (int c = 0; c < 3; ++c) {
        const QSignalBlocker blockBox(channelChecks[c]);
        const QSignalBlocker blockBar(channelBars[c]);
        channelChecks[c]->setChecked(Rules.ChannelKept(ZoneChannel(c)));
        channelBars[c]->setValue(Rules.Shift(ZoneChannel(c)));
        // Solid mode hides the channel checks, bars and Lock and shows the palette, fill swatch
        // and its More Colors button instead. The fill swatch colour is updated only in that mode.
        channelChecks[c]->setVisible(!solid);
        channelBars[c]->setVisible(!solid);
    }
    lockCheck->setVisible(!solid);
    for (QWidget* w : std::initializer_list<QWidget*>{palette, fillSwatch, fillColourButton})
        w->setVisible(solid);
    if (solid)
        fillSwatch->setColour(Rules.FillColour());

    const bool border = Rules.Border();
    {
        const QSignalBlocker block(borderCheck);
        borderCheck->setChecked(border);
    }
    // Without a border the swatch shows silver framed in grey, and both the colour button and the
    // thickness buttons are disabled.
    if (border)
        borderSwatch->setColour(Rules.Part.color2, ColorBlack);
    else
        borderSwatch->setColour(Silver, FrameGrey);
    for (QWidget* w : std::initializer_list<QWidget*>{borderColourButton, thicknessButtons})
        w->setEnabled(border);
    // The thickness is ticked even while the buttons are disabled, so they show the right width
    // when the border comes back on.
    thicknessButtons->tick(Rules.BorderWidthButton());
}

void ZoneDialog::drawPolygon()
{
    // The zone is drawn over the field colours currently chosen in the program state.
    DrawZonePreview(picture_, Rules.Part, State().fieldColours.chosen);
    previewImage->show(picture_);
}

void ZoneDialog::drawColours()
{
    palette->setColours(Rules.PaletteColours());
}

void ZoneDialog::onBorderColourClicked()
{
    // The border colour can't be picked while there is no border. The chooser starts on the
    // current colour, and a cancel leaves Rules unchanged.
    if (!Rules.Border())
        return;
    BgrColor colour = Rules.Part.color2;
    if (!chooseColour(colour, palette->colours()))
        return;
    Rules.SetBorderColour(colour);
    refresh();
}

void ZoneDialog::onFillColourClicked()
{
    BgrColor colour = Rules.FillColour();
    if (!chooseColour(colour, palette->colours()))
        return;
    Rules.SetFillColour(colour);
    refresh();
    // Unlike the border colour, a new fill colour also redraws the palette from
    // Rules.PaletteColours.
    drawColours();
}

void ZoneDialog::onDefaultClicked()
{
    // Default replaces the record's values, and refresh then rewrites every control from it.
    Rules.Default();
    refresh();
}

void ZoneDialog::onResetClicked()
{
    // Reset returns to the record as it stood when the dialog was shown.
    Rules.Reset();
    refresh();
}
