#pragma once
// The "Edit player" window: number label, colours, size, rotation, facing arrow and "Only
// number" of one player symbol, ball or piece of equipment, with a live preview.
//
// The editor sets the part (a symbol of colour 0 given its side's colour) with SetPart() and
// calls ShowModal(). After mrOk Part() holds the edited values; after mrCancel it holds
// exactly what the editor set, so the editor writes nothing and records no "Change" step.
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

    PreviewBox* previewImage = nullptr;     // preview and rotation dial
    ColourPalette* palette = nullptr;
    QLabel* numberLabel = nullptr;         // "Number"
    QLineEdit* numberEdit = nullptr;
    QCheckBox* onlyNumberCheck = nullptr;
    QLabel* zoomLabel = nullptr;         // "Zoom %"
    UpDownEdit* sizeBox = nullptr;    // size box with its up-down
    QLabel* rotationLabel = nullptr;         // "Rotation"
    UpDownEdit* rotationBox = nullptr;    // rotation box with its up-down
    QCheckBox* facingArrowCheck = nullptr;   // "Facing arrow"
    ColourSwatch* symbolSwatch = nullptr;   // symbol colour
    QPushButton* symbolColourButton = nullptr;   // "More Colors..."
    QLabel* numberColourLabel = nullptr;         // "Number color"
    ColourSwatch* numberSwatch = nullptr;   // number colour
    QPushButton* numberColourButton = nullptr;   // "More Colors..."

    const Canvas& Preview() const { return picture_; }

    void FormShow() override;
    QString HelpTopic() const override { return "editplayer"; }
    void onDefaultClicked() override;
    void onResetClicked() override;
    void onSymbolColourClicked();
    void onNumberColourClicked();

protected:
    const playertype& editedRecord() const override { return Rules.Part; }
    const playertype& handedRecord() const override { return Rules.Handed(); }

private:
    // Arrows, values the box takes while typing (typed) and the value it takes when left set the
    // record through set; a refused typed text of at least beepFromLength characters beeps.
    void bindNumberBox(UpDownEdit* box, std::function<std::optional<int>(const QString&)> typed,
                       std::function<int(const QString&)> left, std::function<void(int)> set, int beepFromLength);
    void refresh();
    void fillChecks();
    void fillRgb();
    void drawColours();

    Canvas picture_{PlayerPreviewSize, PlayerPreviewSize};
};
