#pragma once
// The "Edit line" window: kind, colour, thickness, arrow head and curve of one line, with a
// preview of its straight form.
//
// The editor fills EditedPart from the line's end segment and calls ShowModal(). After mrOk
// EditedPart holds the edited values, to be written to every segment of the chain (each with
// the record's type without its leading "p"); after mrCancel it holds exactly what the editor
// put there, so the editor writes nothing and records no "Change" step.
#include "editor/line_dialog_rules.h"
#include "editor/object_dialog.h"
#include "platform/canvas.h"

class ColourPalette;
class ColourSwatch;
class PreviewBox;
class QCheckBox;
class QPushButton;
class QToolButton;
class NumberButtons;

class LineDialog : public ObjectDialog {
    Q_OBJECT
public:
    explicit LineDialog(QWidget* parent = nullptr);

    LineDialogRules Rules;

    PreviewBox* Image1 = nullptr;        // preview
    QToolButton* KindUp = nullptr;       // the kind selector's two arrows
    QToolButton* KindDown = nullptr;
    QCheckBox* CheckBox1 = nullptr;      // "Arrow"
    QCheckBox* CheckBox2 = nullptr;      // "Curved"
    NumberButtons* GroupBox1 = nullptr;
    ColourPalette* Image4 = nullptr;
    ColourSwatch* Image5 = nullptr;
    QPushButton* BitBtn3 = nullptr;      // "More Colors"

    const Canvas& Preview() const { return picture_; }

    void FormShow() override;
    QString HelpTopic() const override { return "editline"; }
    void UpDown1ChangingEx(int direction);
    void BitBtn3Click();
    void Bitbtn9Click() override;
    void BitBtn10Click() override;

protected:
    const playertype& editedRecord() const override { return Rules.Part; }
    const playertype& handedRecord() const override { return Rules.Handed(); }

private:
    void fillrgb();
    void drawline();
    void drawcolors();

    Canvas picture_{LinePreviewWidth, LinePreviewHeight};
};
