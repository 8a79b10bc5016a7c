#pragma once
// The "Edit player" window: number label, colours, size, rotation, facing arrow and "Only
// number" of one player symbol, ball or piece of equipment, with a live preview.
//
// The editor fills EditedPart from the part (a symbol of colour 0 given its side's colour) and
// calls ShowModal(). After mrOk EditedPart holds the edited values; after mrCancel it holds
// exactly what the editor put there, so the editor writes nothing and records no "Change" step.
// The window changes no part row itself.
#include "editor/object_dialog.h"
#include "editor/player_dialog_rules.h"
#include "platform/canvas.h"

#include <functional>
#include <optional>

class ColourPalette;
class ColourSwatch;
class PreviewBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class UpDownEdit;

class PlayerDialog : public ObjectDialog {
    Q_OBJECT
public:
    explicit PlayerDialog(QWidget* parent = nullptr);

    PlayerDialogRules Rules;

    PreviewBox* Image1 = nullptr;     // preview and rotation dial
    ColourPalette* Image4 = nullptr;
    QLabel* Label1 = nullptr;         // "Number"
    QLineEdit* Edit1 = nullptr;
    QCheckBox* OnlyNumberCheckbox = nullptr;
    QLabel* Label2 = nullptr;         // "Zoom %"
    UpDownEdit* UpDown1 = nullptr;    // size box with its up-down
    QLabel* Label5 = nullptr;         // "Rotation"
    UpDownEdit* UpDown4 = nullptr;    // rotation box with its up-down
    QCheckBox* CheckBox1 = nullptr;   // "Facing arrow"
    ColourSwatch* Image5 = nullptr;   // symbol colour
    QPushButton* Button1 = nullptr;   // "More Colors..."
    QLabel* Label3 = nullptr;         // "Number color"
    ColourSwatch* Image2 = nullptr;   // number colour
    QPushButton* Button2 = nullptr;   // "More Colors..."

    const Canvas& Preview() const { return picture_; }

    void FormShow() override;
    QString HelpTopic() const override { return "editplayer"; }
    void Bitbtn9Click() override;
    void BitBtn10Click() override;
    void BitBtn3Click();
    void Button2Click();

protected:
    const playertype& editedRecord() const override { return Rules.Part; }
    const playertype& handedRecord() const override { return Rules.Handed(); }

private:
    // Arrows, values the box takes while typing (typed) and the value it takes when left set the
    // record through set; a refused typed text of at least beepFromLength characters beeps.
    void bindNumberBox(UpDownEdit* box, std::function<std::optional<int>(const QString&)> typed,
                       std::function<int(const QString&)> left, std::function<void(int)> set, int beepFromLength);
    void refresh();
    void fillchecks();
    void fillrgb();
    void drawcolors();

    Canvas picture_{PlayerPreviewSize, PlayerPreviewSize};
};
