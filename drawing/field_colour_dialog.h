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

    QRadioButton* RadioButton1 = nullptr;  // "Apply to whole play"
    QRadioButton* RadioButton2 = nullptr;  // "Apply to sequence"
    PreviewBox* Image1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;        // "B&&W field"
    QCheckBox* CheckBox2 = nullptr;        // "B&&W field and players"
    QLineEdit* Edit1 = nullptr;
    ColourSwatch* Image5 = nullptr;
    QPushButton* BitBtn3 = nullptr;        // "More Colors "
    ColourPalette* Image4 = nullptr;
    QPushButton* BitBtn1 = nullptr;        // "OK"
    QPushButton* BitBtn4 = nullptr;        // "Cancel"
    QPushButton* BitBtn5 = nullptr;        // "Default"
    QPushButton* BitBtn7 = nullptr;        // "Reset"
    QPushButton* BitBtn6 = nullptr;        // "&Help"

    const Canvas& Preview() const { return picture_; }

    void FormShow() override;
    QString HelpTopic() const override;
    void BitBtn3Click();
    void BitBtn1Click();
    void BitBtn5Click();
    void BitBtn7Click();

    void reject() override;

private:
    void refresh();
    void fillfield();
    void fillrgb();
    void drawcolors();
    void pickColour(BgrColor colour);

    Canvas picture_{FieldPreviewWidth, FieldPreviewHeight};
};

extern FieldColourDialog* theFieldColourDialog;
