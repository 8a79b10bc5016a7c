#pragma once
// The "Field color" window: the field colours of the shown sequence or of the whole play, or
// black and white for the field, or for the field and the players.
//
// The main window's "Field Color..." command fills the program state's FieldColourChoice with the
// shown drawing's field colours and calls ShowModal(). After mrOk its chosen colours are the
// chosen ones (all white for "B&&W field"), the black-and-white mode the "B&&W field and players"
// choice and applyToSequence the "Apply to sequence" choice. After mrCancel the chosen colours
// equal those at show, the mode is as it was and applyToSequence keeps its last OK value:
// the caller then changes nothing, for the sequence and for the whole play alike.
#include "drawing/field_colour_rules.h"
#include "drawing/default_colours_rules.h"
#include "platform/canvas.h"
#include "platform/dialog_form.h"

class ColourPalette;
class ColourSwatch;
class PreviewBox;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FieldColourDialog : public DialogForm {
    Q_OBJECT
public:
    explicit FieldColourDialog(QWidget* parent = nullptr);

    FieldColourRules Rules;

    QRadioButton* wholePlayRadio = nullptr;  // "Apply to whole play"
    QRadioButton* sequenceRadio = nullptr;   // "Apply to sequence"
    PreviewBox* previewBox = nullptr;
    QCheckBox* whiteFieldCheck = nullptr;     // "B&&W field"
    QCheckBox* blackAndWhiteCheck = nullptr;  // "B&&W field and players"
    QLineEdit* slotEdit = nullptr;  // the selected field slot
    ColourSwatch* swatch = nullptr;
    QPushButton* moreButton = nullptr;  // "More Colors "
    ColourPalette* palette = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* defaultButton = nullptr;
    QPushButton* resetButton = nullptr;
    QPushButton* helpButton = nullptr;

    const Canvas& Preview() const { return picture_; }

    void FormShow() override;
    QString HelpTopic() const override;
    void onMoreColoursClicked();
    void onOkClicked();
    void onDefaultClicked();
    void onResetClicked();

    void reject() override;

private:
    void refresh();
    void fillField();
    void fillRgb();
    void drawColours();
    void pickColour(BgrColor colour);

    Canvas picture_{FieldPreviewWidth, FieldPreviewHeight};
};
