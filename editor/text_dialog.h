#pragma once
// The "Edit text" window: the text of a text object with its font, size, styles, text colour,
// background and border, shown in a preview memo and a sample.
//
// Editing an existing text: the editor fills TextEditRequest from the part (font name, size =
// thickness, style bits = arrow, text colour = color, border = color2, no background =
// transparent, extra3, background = extra4, accepted 0) and calls ShowModal(). Placing a new
// text: it sets no background 1, extra3 "1", background empty and border -1, leaves the rest as
// the last use left it, and calls ShowModal(). When Accepted is 1 afterwards the request holds
// the cleaned text (at most 255 characters, no "|") and the chosen font and colours; when it is
// 0 the request is as the editor gave it and nothing is to change.
#include "editor/text_dialog_rules.h"
#include "platform/dialog_form.h"

#include <array>

class ColourPalette;
class ColourSwatch;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TextDialog : public DialogForm {
    Q_OBJECT
public:
    explicit TextDialog(QWidget* parent = nullptr);

    TextDialogRules Rules;

    QFrame* MemoFrame = nullptr;          // takes the border colour
    QPlainTextEdit* Memo1 = nullptr;
    QGroupBox* SampleGroup = nullptr;     // "Sample"
    QLabel* SampleLabel = nullptr;        // "AaBbYyZz"
    QComboBox* FontBox = nullptr;
    QComboBox* SizeBox = nullptr;
    std::array<QPushButton*, 4> StyleButtons{};  // "Bold", "Italic", "Underline", "Strikethrough"
    ColourSwatch* TextSwatch = nullptr;
    QPushButton* TextColourButton = nullptr;
    QCheckBox* BackgroundBox = nullptr;   // "Background"
    ColourSwatch* BackgroundSwatch = nullptr;
    QPushButton* BackgroundColourButton = nullptr;
    ColourPalette* Palette = nullptr;
    QCheckBox* BorderBox = nullptr;       // "Border"
    ColourSwatch* BorderSwatch = nullptr;
    QPushButton* BorderColourButton = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* DefaultButton = nullptr;
    QPushButton* ResetButton = nullptr;
    QPushButton* HelpButton = nullptr;

    void FormShow() override;
    QString HelpTopic() const override { return "editsketchtext"; }
    void OkClick();
    void reject() override;

private:
    // Fills the font and size lists and selects the request's font and size.
    void applyfont();
    void fillSizes();
    void ChangedFont();
    void DrawColors();
    void chooseTextColour();
    void chooseBackgroundColour();
    void chooseBorderColour();

    bool settingControls_ = false;
};
