#pragma once
// The "Edit default colors" window: the default field colours and the colours of the offense
// and defense symbols, stored in the settings when the user presses OK.
//
// Opened by the main window's "Default &Colors..." command with ShowModal(), which clears
// the black-and-white mode while the window is open and redraws the shown sequence afterwards. OK writes
// the settings rows "Border", "Court", "Threepoi", "Bucket", "Offense" and "Defense" and leaves
// the program's default field and side colours as chosen; Cancel leaves them and the
// settings as they were.
#include "drawing/default_colours_rules.h"
#include "platform/canvas.h"
#include "platform/dialog_form.h"

class ColourPalette;
class ColourSwatch;
class PreviewBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

class DefaultColoursDialog : public DialogForm {
    Q_OBJECT
public:
    explicit DefaultColoursDialog(QWidget* parent = nullptr);

    DefaultColoursRules Rules;

    QTabWidget* PageControl1 = nullptr;
    PreviewBox* Image1 = nullptr;      // field preview
    QLineEdit* Edit1 = nullptr;        // selected slot
    ColourSwatch* Image5 = nullptr;
    QPushButton* BitBtn3 = nullptr;    // "More Colors "
    ColourPalette* Image4 = nullptr;
    PreviewBox* Image3 = nullptr;      // players preview
    QLineEdit* Edit3 = nullptr;        // selected side
    ColourSwatch* Image6 = nullptr;
    QPushButton* BitBtn12 = nullptr;   // "More Colors "
    ColourPalette* Image2 = nullptr;
    QPushButton* BitBtn1 = nullptr;    // "OK"
    QPushButton* BitBtn4 = nullptr;    // "Cancel"
    QPushButton* BitBtn5 = nullptr;    // "Default"
    QPushButton* BitBtn7 = nullptr;    // "Reset"
    QPushButton* BitBtn6 = nullptr;    // "&Help"

    // The pictures last shown in the previews.
    const Canvas& FieldPreview() const { return fieldPicture_; }
    const Canvas& PlayersPreview() const { return playersPicture_; }

    void FormShow() override;
    QString HelpTopic() const override;
    void BitBtn3Click();
    void BitBtn1Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn7Click();

    void reject() override;

private:
    void fillfield();
    void fillrgb();
    void drawcolors();
    void pickColour(BgrColor colour);
    void PageControl1Change();

    Canvas fieldPicture_{FieldPreviewWidth, FieldPreviewHeight};
    Canvas playersPicture_{FieldPreviewWidth, FieldPreviewHeight};
};

extern DefaultColoursDialog* theDefaultColoursDialog;
