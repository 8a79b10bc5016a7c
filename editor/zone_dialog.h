#pragma once
// The "Edit polygon" / "Edit ellipse" window: a zone tinted over the field or filled solid, with
// an optional border, and a preview of it on a small field in the drawing's colours.
//
// The editor sets the ellipse part or the polygon's closing "ppoly" segment with SetPart(),
// fills State().fieldColours.chosen (and State().fieldColours.atShow) with the drawing's field colours and calls
// ShowModal(). After mrOk Part() holds the edited values; after mrCancel it holds exactly
// what the editor set, so the editor writes nothing and records no "Change" step.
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

    PreviewBox* previewImage = nullptr;                 // preview
    QCheckBox* solidCheck = nullptr;
    QPushButton* clearButton = nullptr;               // "Clear"
    std::array<QCheckBox*, 3> channelChecks{};         // "Red", "Green", "Blue"
    std::array<QSlider*, 3> channelBars{};          // the shift of each channel
    QCheckBox* lockCheck = nullptr;               // "Lock"
    ColourPalette* palette = nullptr;
    ColourSwatch* fillSwatch = nullptr;               // fill colour
    QPushButton* fillColourButton = nullptr;               // "More Colors" (fill)
    QCheckBox* borderCheck = nullptr;               // "Border"
    ColourSwatch* borderSwatch = nullptr;               // border colour
    QPushButton* borderColourButton = nullptr;               // "More Colors" (border)
    NumberButtons* thicknessButtons = nullptr;

    const Canvas& Preview() const { return picture_; }

    void FormShow() override;
    QString HelpTopic() const override { return Rules.HelpTopic(); }
    void onBorderColourClicked();
    void onFillColourClicked();
    void onDefaultClicked() override;
    void onResetClicked() override;

protected:
    const playertype& editedRecord() const override { return Rules.Part; }
    const playertype& handedRecord() const override { return Rules.Handed(); }

private:
    void fillRgb();
    void drawPolygon();
    void drawColours();
    // fillRgb and the preview: after every change of the record.
    void refresh();

    Canvas picture_{ZonePreviewWidth, ZonePreviewHeight};
};
