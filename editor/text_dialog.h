#pragma once
// The "Edit text" window: the text of a text object with its font, size, styles, text colour,
// background and border, shown in a preview memo and a sample.
//
// Editing an existing text: the editor sets the request made from the part (font name, size =
// thickness, style bits = arrow, text colour = color, border = color2, no background =
// transparent, extra3, background = extra4, accepted 0) with SetRequest() and calls
// ShowModal(). Placing a new text: it takes the request the window last handed back, sets no
// background 1, extra3 "1", background empty and border -1, and does the same. When Accepted
// is 1 afterwards Request() holds the cleaned text (at most 255 characters, no "|") and the
// chosen font and colours; when it is 0 the request is as the editor gave it and nothing is to
// change.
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

    QFrame* memoFrame = nullptr;          // takes the border colour
    QPlainTextEdit* textMemo = nullptr;
    QGroupBox* sampleGroup = nullptr;     // "Sample"
    QLabel* sampleLabel = nullptr;        // "AaBbYyZz"
    QComboBox* fontBox = nullptr;
    QComboBox* sizeBox = nullptr;
    std::array<QPushButton*, 4> styleButtons{};  // "Bold", "Italic", "Underline", "Strikethrough"
    ColourSwatch* textSwatch = nullptr;
    QPushButton* textColourButton = nullptr;
    QCheckBox* backgroundCheck = nullptr;   // "Background"
    ColourSwatch* backgroundSwatch = nullptr;
    QPushButton* backgroundColourButton = nullptr;
    ColourPalette* palette = nullptr;
    QCheckBox* borderCheck = nullptr;       // "Border"
    ColourSwatch* borderSwatch = nullptr;
    QPushButton* borderColourButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* defaultButton = nullptr;
    QPushButton* resetButton = nullptr;
    QPushButton* helpButton = nullptr;

    // The request the next showing edits.
    void SetRequest(const TextEditRequest& request) { request_ = request; }
    // The request as set, and after the window closes as it hands it back. It lives as long as
    // the window, for the whole run: a new text starts with the text, font, size, styles and
    // colour of the last one.
    const TextEditRequest& Request() const { return request_; }

    void FormShow() override;
    QString HelpTopic() const override { return "editsketchtext"; }
    void OkClick();
    void reject() override;

private:
    // Fills the font and size lists and selects the request's font and size.
    void applyFont();
    void fillSizes();
    void ChangedFont();
    void drawColours();
    void chooseTextColour();
    void chooseBackgroundColour();
    void chooseBorderColour();

    TextEditRequest request_;
    bool settingControls_ = false;
};
