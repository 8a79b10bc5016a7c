#pragma once
// The "Edit line" window: kind, colour, thickness, arrow head and curve of one line, with a
// preview of its straight form.
//
// The editor sets the line's end segment with SetPart() and calls ShowModal(). After mrOk
// Part() holds the edited values, to be written to every segment of the chain (each with
// the record's type without its leading "p"); after mrCancel it holds exactly what the editor
// set, so the editor writes nothing and records no "Change" step.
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

    PreviewBox* previewImage = nullptr;        // preview
    QToolButton* kindUpButton = nullptr;       // the kind selector's two arrows
    QToolButton* kindDownButton = nullptr;
    QCheckBox* arrowCheck = nullptr;      // "Arrow"
    QCheckBox* curvedCheck = nullptr;      // "Curved"
    NumberButtons* thicknessButtons = nullptr;
    ColourPalette* palette = nullptr;
    ColourSwatch* colourSwatch = nullptr;
    QPushButton* moreColoursButton = nullptr;      // "More Colors"

    const Canvas& Preview() const { return picture_; }

    void FormShow() override;
    QString HelpTopic() const override { return "editline"; }
    void stepKind(int direction);
    void onMoreColoursClicked();
    void onDefaultClicked() override;
    void onResetClicked() override;

protected:
    const playertype& editedRecord() const override { return Rules.Part; }
    const playertype& handedRecord() const override { return Rules.Handed(); }

private:
    void fillRgb();
    void drawLine();
    void drawColours();

    Canvas picture_{LinePreviewWidth, LinePreviewHeight};
};
