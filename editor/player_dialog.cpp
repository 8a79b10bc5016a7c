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

constexpr int BoxCharacters = 3;

QPushButton* moreColours(QWidget* parent, int top)
{
    return MakeButton(parent, "More Colors...", 264, top, 104, 33);
}

bool numberKeyAllowed(QChar c)
{
    return NameKeyAllowed(c) || c == u'/' || c == u'\\';
}

}  // namespace

PlayerDialog::PlayerDialog(QWidget* parent) : ObjectDialog(parent, 378, 352, 312)
{
    setWindowTitle("Edit player");
    Image1 = new PreviewBox(this, 20, 8, PlayerPreviewSize, PlayerPreviewSize);
    Image4 = new ColourPalette(this, 208, 8);
    Label1 = MakeLabel(this, "Number", 12, 176);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(12, 192, 61, 21);
    Edit1->setMaxLength(BoxCharacters);
    InstallKeyFilter(Edit1, numberKeyAllowed);
    OnlyNumberCheckbox = MakeCheckBox(this, "Only number", 88, 194);
    Label2 = MakeLabel(this, "Zoom %", 12, 220);
    UpDown1 = new UpDownEdit(this, 12, 236, 45, SmallestSymbolSize, LargestSymbolSize, BoxCharacters);
    Label5 = MakeLabel(this, "Rotation", 12, 264);
    UpDown4 = new UpDownEdit(this, 12, 280, 45, 0, FullCircle, BoxCharacters);
    for (UpDownEdit* box : {UpDown1, UpDown4})
        InstallKeyFilter(box->edit(), NumericKeyAllowed);
    CheckBox1 = MakeCheckBox(this, "Facing arrow", 88, 282);
    Image5 = new ColourSwatch(this, 208, 180);
    Button1 = moreColours(this, 180);
    Label3 = MakeLabel(this, "Number color", 208, 220);
    Image2 = new ColourSwatch(this, 208, 236);
    Button2 = moreColours(this, 236);
    BitBtn2->setFocus();

    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& text) {
        Rules.SetNumberText(text);
        fillrgb();
    });
    connect(OnlyNumberCheckbox, &QCheckBox::clicked, this, [this](bool on) {
        Rules.SetOnlyNumber(on);
        fillrgb();
    });
    bindNumberBox(UpDown1, PlayerDialogRules::TypedSize, PlayerDialogRules::LeftSize,
                  [this](int size) { Rules.SetSize(size); }, 3);
    bindNumberBox(
        UpDown4, PlayerDialogRules::TypedRotation,
        [this](const QString& text) { return PlayerDialogRules::LeftRotation(text, Rules.Part.rotation); },
        [this](int rotation) { Rules.SetRotation(rotation); }, 0);
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool on) {
        Rules.SetFacingArrow(on);
        refresh();
    });
    connect(Image1, &PreviewBox::pressed, this, [this](QPoint at) {
        if (Rules.ClickDial(at))
            refresh();
    });
    connect(Image4, &ColourPalette::colourPicked, this, [this](BgrColor colour) {
        Rules.SetSymbolColour(colour);
        fillrgb();
    });
    connect(Image5, &ColourSwatch::clicked, this, &PlayerDialog::BitBtn3Click);
    connect(Button1, &QPushButton::clicked, this, &PlayerDialog::BitBtn3Click);
    connect(Image2, &ColourSwatch::clicked, this, &PlayerDialog::Button2Click);
    connect(Button2, &QPushButton::clicked, this, &PlayerDialog::Button2Click);
}

void PlayerDialog::bindNumberBox(UpDownEdit* box, std::function<std::optional<int>(const QString&)> typed,
                            std::function<int(const QString&)> left, std::function<void(int)> set,
                            int beepFromLength)
{
    auto take = [this, set](int value) {
        set(value);
        fillrgb();
    };
    connect(box, &UpDownEdit::stepped, this, take);
    connect(box, &UpDownEdit::textTyped, this, [box, typed, take, beepFromLength](const QString& text) {
        if (const std::optional<int> value = typed(text)) {
            box->movePosition(*value);
            take(*value);
        } else if (text.size() >= beepFromLength) {
            QApplication::beep();
        }
    });
    connect(box, &UpDownEdit::left, this, [box, left, take](const QString& text) {
        box->setPosition(left(text));
        take(box->position());
    });
}

void PlayerDialog::FormShow()
{
    Rules.Show(EditedPart);
    const PlayerControls shown = Rules.Controls();
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Edit1, Label3, Image2, Button2})
        w->setVisible(shown.number);
    OnlyNumberCheckbox->setVisible(shown.onlyNumber);
    Label2->setVisible(shown.zoom);
    UpDown1->setVisible(shown.zoom);
    Label5->setVisible(shown.rotation);
    UpDown4->setVisible(shown.rotation);
    CheckBox1->setVisible(shown.facingArrow);
    drawcolors();
    refresh();
    BitBtn2->setFocus();
}

// Sets every control from the record.
void PlayerDialog::refresh()
{
    Edit1->setText(Rules.NumberText());
    UpDown1->setPosition(Rules.Part.y2);
    UpDown4->setPosition(Rules.Part.rotation);
    fillchecks();
    fillrgb();
}

void PlayerDialog::fillchecks()
{
    const QSignalBlocker block1(CheckBox1);
    const QSignalBlocker block2(OnlyNumberCheckbox);
    CheckBox1->setChecked(Rules.FacingArrow());
    OnlyNumberCheckbox->setChecked(Rules.OnlyNumber());
    const bool rotation = Rules.RotationEnabled();
    Label5->setEnabled(rotation);
    UpDown4->setEnabled(rotation);
}

void PlayerDialog::fillrgb()
{
    DrawPlayerPreview(picture_, Rules.Part);
    Image1->show(picture_);
    Image5->setColour(Rules.Part.color);
    Image2->setColour(Rules.Part.color2 < 0 ? ColorBlack : Rules.Part.color2);
}

void PlayerDialog::drawcolors()
{
    Image4->setColours(Rules.PaletteColours());
}

void PlayerDialog::BitBtn3Click()
{
    BgrColor colour = Image5->colour();
    if (!chooseColour(colour, Image4->colours()))
        return;
    Rules.SetSymbolColour(colour);
    fillrgb();
    drawcolors();
}

void PlayerDialog::Button2Click()
{
    BgrColor colour = Image2->colour();
    if (!chooseColour(colour, Image4->colours()))
        return;
    Rules.SetNumberColour(colour);
    fillrgb();
    drawcolors();
}

void PlayerDialog::Bitbtn9Click()
{
    Rules.Default();
    refresh();
}

void PlayerDialog::BitBtn10Click()
{
    Rules.Reset();
    refresh();
}
