/*
 * The "Edit line" window works on a LineDialogRules record. Each control writes into Rules and
 * redraws the preview, while fillRgb copies Rules back into the controls, the preview and the
 * swatch. FormShow hands the editor's record to Rules.Show and then fills every control. A palette
 * pick sets the colour directly. The swatch or "More Colors" opens the colour chooser seeded with
 * the swatch's colour; only when a colour is chosen does it set it and rebuild the palette.
 */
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
    // Both arrows sit in one column at x 168, the up arrow above the down arrow.
    button->setGeometry(168, top, 17, 24);
    // Clicking an arrow leaves keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

LineDialog::LineDialog(QWidget* parent) : ObjectDialog(parent, 378, 265, 224)
{
    setWindowTitle("Edit line");
    previewImage = new PreviewBox(this, 16, 8, LinePreviewWidth, LinePreviewHeight);
    kindUpButton = kindArrow(this, Qt::UpArrow, 8);
    kindDownButton = kindArrow(this, Qt::DownArrow, 33);
    arrowCheck = MakeCheckBox(this, "Arrow", 16, 72);
    curvedCheck = MakeCheckBox(this, "Curved", 104, 72);
    thicknessButtons = new NumberButtons(this, "Thickness", 16, 104, 169, 57);
    palette = new ColourPalette(this, 208, 8);
    colourSwatch = new ColourSwatch(this, 208, 180);
    moreColoursButton = MakeButton(this, "More Colors", 264, 180, 104, 33);

    // Up steps the kind by +1 and down by -1; Rules clamps the position to the five kinds.
    connect(kindUpButton, &QToolButton::clicked, this, [this] { stepKind(1); });
    connect(kindDownButton, &QToolButton::clicked, this, [this] { stepKind(-1); });
    connect(arrowCheck, &QCheckBox::clicked, this, [this](bool on) {
        Rules.SetArrow(on);
        drawLine();
    });
    connect(curvedCheck, &QCheckBox::clicked, this, [this](bool on) {
        Rules.SetCurved(on);
        drawLine();
    });
    connect(thicknessButtons, &NumberButtons::clicked, this, [this](int thickness) {
        Rules.SetThickness(thickness);
        drawLine();
    });
    // fillRgb also redraws the preview and the swatch, so the pick shows at once.
    connect(palette, &ColourPalette::colourPicked, this, [this](BgrColor colour) {
        Rules.SetColour(colour);
        fillRgb();
    });
    connect(colourSwatch, &ColourSwatch::clicked, this, &LineDialog::onMoreColoursClicked);
    connect(moreColoursButton, &QPushButton::clicked, this, &LineDialog::onMoreColoursClicked);
}

void LineDialog::FormShow()
{
    Rules.Show(Part());
    curvedCheck->show();
    // The palette is drawn from the record before fillRgb fills the other controls.
    drawColours();
    fillRgb();
    okButton->setFocus();
}

void LineDialog::stepKind(int direction)
{
    Rules.StepKind(direction);
    drawLine();
}

// Sets the controls from the record, then the preview and the swatch.
void LineDialog::fillRgb()
{
    {
        // The boxes are set from the record with their signals blocked, so no handler writes back
        // into Rules; the blockers end at the closing brace.
        const QSignalBlocker block1(arrowCheck);
        const QSignalBlocker block2(curvedCheck);
        arrowCheck->setChecked(Rules.Arrow());
        curvedCheck->setChecked(Rules.Curved());
    }
    thicknessButtons->tick(Rules.Part.thickness);
    drawLine();
    colourSwatch->setColour(Rules.Part.color);
}

void LineDialog::drawLine()
{
    // The preview is drawn into the member canvas that Preview() exposes, then shown.
    DrawLinePreview(picture_, Rules.Part);
    previewImage->show(picture_);
}

void LineDialog::drawColours()
{
    palette->setColours(Rules.PaletteColours());
}

void LineDialog::onMoreColoursClicked()
{
    BgrColor colour = colourSwatch->colour();
    // If the chooser returns false, nothing changes.
    if (!chooseColour(colour, palette->colours()))
        return;
    Rules.SetColour(colour);
    fillRgb();
    // The palette is rebuilt after the record changes because its list includes the new colour.
    drawColours();
}

void LineDialog::onDefaultClicked()
{
    Rules.Default();
    fillRgb();
}

void LineDialog::onResetClicked()
{
    Rules.Reset();
    fillRgb();
}
