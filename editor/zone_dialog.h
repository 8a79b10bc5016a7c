#pragma once
// The "Edit polygon" / "Edit ellipse" window: a zone tinted over the field or filled solid, with
// an optional border, and a preview of it on a small field in the drawing's colours.
//
// The editor fills EditedPart from the ellipse part or the polygon's closing "ppoly" segment,
// fills the program state's FieldColourChoice with the drawing's field colours and calls
// ShowModal(). After mrOk EditedPart holds the edited values; after mrCancel it holds exactly
// what the editor put there, so the editor writes nothing and records no "Change" step.
#include "editor/object_dialog.h"
#include "editor/zone_dialog_rules.h"
#include "platform/canvas.h"

#include <array>

class ColourPalette;
class ColourSwatch;
class PreviewBox;
class QCheckBox;
class QPushButton;
class QSlider;
class NumberButtons;

class ZoneDialog : public ObjectDialog {
    Q_OBJECT
public:
    explicit ZoneDialog(QWidget* parent = nullptr);

    ZoneDialogRules Rules;

    PreviewBox* Image1 = nullptr;                 // preview
    QCheckBox* SolidCheckBox = nullptr;
    QPushButton* Button1 = nullptr;               // "Clear"
    std::array<QCheckBox*, 3> Channels{};         // CheckBox1 to CheckBox3: "Red", "Green", "Blue"
    std::array<QSlider*, 3> TrackBars{};          // TrackBar1 to TrackBar3
    QCheckBox* CheckBox4 = nullptr;               // "Lock"
    ColourPalette* Image4 = nullptr;
    ColourSwatch* Image5 = nullptr;               // fill colour
    QPushButton* BitBtn3 = nullptr;               // "More Colors" (fill)
    QCheckBox* CheckBox5 = nullptr;               // "Border"
    ColourSwatch* Image2 = nullptr;               // border colour
    QPushButton* BitBtn1 = nullptr;               // "More Colors" (border)
    NumberButtons* GroupBox1 = nullptr;

    const Canvas& Preview() const { return picture_; }

    void FormShow() override;
    QString HelpTopic() const override { return Rules.HelpTopic(); }
    void Image2Click();
    void BitBtn3Click();
    void Bitbtn9Click() override;
    void BitBtn10Click() override;

protected:
    const playertype& editedRecord() const override { return Rules.Part; }
    const playertype& handedRecord() const override { return Rules.Handed(); }

private:
    void fillrgb();
    void drawpolygon();
    void DrawColors();
    // fillrgb and the preview: after every change of the record.
    void refresh();

    Canvas picture_{ZonePreviewWidth, ZonePreviewHeight};
};

extern ZoneDialog* theZoneDialog;
