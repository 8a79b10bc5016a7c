/*
 * Builds the player edit window on ObjectDialog and keeps it in step with Rules, which holds the
 * player record being edited. Each control's change goes to a Rules setter, then fillRgb redraws
 * the preview and the swatches, or refresh reloads every control from Rules.Part. FormShow loads
 * the record through Rules.Show, shows only the controls Rules.Controls allows and fills them.
 * Palette, swatch and More Colors picks all end in the same colour setters.
 */
#include "editor/player_dialog.h"

#include "data/name_helpers.h"
#include "drawing/colour_widgets.h"
#include "platform/dialog_controls.h"
#include "platform/key_filter.h"
#include "platform/up_down_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Three characters fit the number box and both up-down boxes; three is also where an invalid size
// starts to beep.
constexpr int BoxCharacters = 3;

QPushButton* moreColours(QWidget* parent, int top)
{
    return MakeButton(parent, "More Colors...", 264, top, 104, 33);
}

bool numberKeyAllowed(QChar c)
{
    // The number box takes the name keys plus both slashes.
    return NameKeyAllowed(c) || c == u'/' || c == u'\\';
}

}  // namespace

PlayerDialog::PlayerDialog(QWidget* parent) : ObjectDialog(parent, 378, 352, 312)
{
    setWindowTitle("Edit player");
    previewImage = new PreviewBox(this, 20, 8, PlayerPreviewSize, PlayerPreviewSize);
    palette = new ColourPalette(this, 208, 8);
    numberLabel = MakeLabel(this, "Number", 12, 176);
    numberEdit = new QLineEdit(this);
    numberEdit->setGeometry(12, 192, 61, 21);
    numberEdit->setMaxLength(BoxCharacters);
    InstallKeyFilter(numberEdit, numberKeyAllowed);
    onlyNumberCheck = MakeCheckBox(this, "Only number", 88, 194);
    zoomLabel = MakeLabel(this, "Zoom %", 12, 220);
    sizeBox = new UpDownEdit(this, 12, 236, 45, SmallestSymbolSize, LargestSymbolSize, BoxCharacters);
    rotationLabel = MakeLabel(this, "Rotation", 12, 264);
    rotationBox = new UpDownEdit(this, 12, 280, 45, 0, FullCircle, BoxCharacters);
    for (UpDownEdit* box : {sizeBox, rotationBox})
        InstallKeyFilter(box->edit(), NumericKeyAllowed);
    facingArrowCheck = MakeCheckBox(this, "Facing arrow", 88, 282);
    symbolSwatch = new ColourSwatch(this, 208, 180);
    symbolColourButton = moreColours(this, 180);
    numberColourLabel = MakeLabel(this, "Number color", 208, 220);
    numberSwatch = new ColourSwatch(this, 208, 236);
    numberColourButton = moreColours(this, 236);
    okButton->setFocus();

    connect(numberEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        Rules.SetNumberText(text);
        fillRgb();
    });
    connect(onlyNumberCheck, &QCheckBox::clicked, this, [this](bool on) {
        Rules.SetOnlyNumber(on);
        fillRgb();
    });
    // An invalid typed size beeps only once it is 3 characters long. The rotation box passes 0, so
    // every invalid rotation text beeps.
    bindNumberBox(sizeBox, PlayerDialogRules::TypedSize, PlayerDialogRules::LeftSize,
                  [this](int size) { Rules.SetSize(size); }, 3);
    bindNumberBox(
        rotationBox, PlayerDialogRules::TypedRotation,
        [this](const QString& text) { return PlayerDialogRules::LeftRotation(text, Rules.Part.rotation); },
        [this](int rotation) { Rules.SetRotation(rotation); }, 0);
    connect(facingArrowCheck, &QCheckBox::clicked, this, [this](bool on) {
        Rules.SetFacingArrow(on);
        refresh();
    });
    connect(previewImage, &PreviewBox::pressed, this, [this](QPoint at) {
        // The controls are reloaded only when ClickDial reports a change.
        if (Rules.ClickDial(at))
            refresh();
    });
    connect(palette, &ColourPalette::colourPicked, this, [this](BgrColor colour) {
        Rules.SetSymbolColour(colour);
        fillRgb();
    });
    connect(symbolSwatch, &ColourSwatch::clicked, this, &PlayerDialog::onSymbolColourClicked);
    connect(symbolColourButton, &QPushButton::clicked, this, &PlayerDialog::onSymbolColourClicked);
    connect(numberSwatch, &ColourSwatch::clicked, this, &PlayerDialog::onNumberColourClicked);
    connect(numberColourButton, &QPushButton::clicked, this, &PlayerDialog::onNumberColourClicked);
}

void PlayerDialog::bindNumberBox(UpDownEdit* box, std::function<std::optional<int>(const QString&)> typed,
                            std::function<int(const QString&)> left, std::function<void(int)> set,
                            int beepFromLength)
{
    // Every accepted value, whether stepped, typed or left, goes through the setter and then
    // redraws.
    auto take = [this, set](int value) {
        set(value);
        fillRgb();
    };
    connect(box, &UpDownEdit::stepped, this, take);
    connect(box, &UpDownEdit::textTyped, this, [box, typed, take, beepFromLength](const QString& text) {
        // A valid typed value is applied at once; an invalid one leaves the record unchanged.
        if (const std::optional<int> value = typed(text)) {
            box->movePosition(*value);
            take(*value);
        } else if (text.size() >= beepFromLength) {
            QApplication::beep();
        }
    });
    connect(box, &UpDownEdit::left, this, [box, left, take](const QString& text) {
        // On leaving, the text is turned into a value. The record then takes the box's position,
        // so the record and the box agree.
        box->setPosition(left(text));
        take(box->position());
    });
}

void PlayerDialog::FormShow()
{
    Rules.Show(Part());
    const PlayerControls shown = Rules.Controls();
    for (QWidget* w : std::initializer_list<QWidget*>{numberLabel, numberEdit, numberColourLabel, numberSwatch, numberColourButton})
        w->setVisible(shown.number);
    onlyNumberCheck->setVisible(shown.onlyNumber);
    zoomLabel->setVisible(shown.zoom);
    sizeBox->setVisible(shown.zoom);
    rotationLabel->setVisible(shown.rotation);
    rotationBox->setVisible(shown.rotation);
    facingArrowCheck->setVisible(shown.facingArrow);
    drawColours();
    refresh();
    okButton->setFocus();
}

// Sets every control from the record.
void PlayerDialog::refresh()
{
    numberEdit->setText(Rules.NumberText());
    sizeBox->setPosition(Rules.Part.y2);
    rotationBox->setPosition(Rules.Part.rotation);
    fillChecks();
    fillRgb();
}

void PlayerDialog::fillChecks()
{
    // Setting the checks from the record emits no signals while the blockers live.
    const QSignalBlocker block1(facingArrowCheck);
    const QSignalBlocker block2(onlyNumberCheck);
    facingArrowCheck->setChecked(Rules.FacingArrow());
    onlyNumberCheck->setChecked(Rules.OnlyNumber());
    // The rotation controls are enabled after the checks are set, following Rules.RotationEnabled.
    const bool rotation = Rules.RotationEnabled();
    rotationLabel->setEnabled(rotation);
    rotationBox->setEnabled(rotation);
}

void PlayerDialog::fillRgb()
{
    DrawPlayerPreview(picture_, Rules.Part);
    previewImage->show(picture_);
    symbolSwatch->setColour(Rules.Part.color);
    // A negative number colour is shown as black on the swatch.
    numberSwatch->setColour(Rules.Part.color2 < 0 ? ColorBlack : Rules.Part.color2);
}

void PlayerDialog::drawColours()
{
    palette->setColours(Rules.PaletteColours());
}

void PlayerDialog::onSymbolColourClicked()
{
    BgrColor colour = symbolSwatch->colour();
    // A cancelled colour choice leaves the record and the palette unchanged.
    if (!chooseColour(colour, palette->colours()))
        return;
    Rules.SetSymbolColour(colour);
    fillRgb();
    // After a pick, the palette is redrawn from Rules.
    drawColours();
}

void PlayerDialog::onNumberColourClicked()
{
    BgrColor colour = numberSwatch->colour();
    if (!chooseColour(colour, palette->colours()))
        return;
    Rules.SetNumberColour(colour);
    fillRgb();
    drawColours();
}

void PlayerDialog::onDefaultClicked()
{
    // After either Default or Reset, refresh reloads every control from Rules.Part.
    Rules.Default();
    refresh();
}

void PlayerDialog::onResetClicked()
{
    Rules.Reset();
    refresh();
}
