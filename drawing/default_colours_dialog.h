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

    QTabWidget* pages = nullptr;  // "Field" and "Players"
    PreviewBox* fieldPreviewBox = nullptr;
    QLineEdit* slotEdit = nullptr;  // the selected field slot
    ColourSwatch* fieldSwatch = nullptr;
    QPushButton* fieldMoreButton = nullptr;  // "More Colors "
    ColourPalette* fieldPalette = nullptr;
    PreviewBox* playersPreviewBox = nullptr;
    QLineEdit* sideEdit = nullptr;  // the selected side
    ColourSwatch* playersSwatch = nullptr;
    QPushButton* playersMoreButton = nullptr;  // "More Colors "
    ColourPalette* playersPalette = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* defaultButton = nullptr;
    QPushButton* resetButton = nullptr;
    QPushButton* helpButton = nullptr;

    // The pictures last shown in the previews.
    const Canvas& FieldPreview() const { return fieldPicture_; }
    const Canvas& PlayersPreview() const { return playersPicture_; }

    void FormShow() override;
    QString HelpTopic() const override;
    void onMoreColoursClicked();
    void onOkClicked();
    void onCancelClicked();
    void onDefaultClicked();
    void onResetClicked();

    void reject() override;

private:
    void fillField();
    void fillRgb();
    void drawColours();
    void pickColour(BgrColor colour);
    void onPageChanged();

    Canvas fieldPicture_{FieldPreviewWidth, FieldPreviewHeight};
    Canvas playersPicture_{FieldPreviewWidth, FieldPreviewHeight};
};
