#pragma once
// What the player, line and zone dialogs share: the foot buttons (Escape presses none of them,
// so it leaves the dialog open), and the record they are given and hand back (the edited record
// after OK, the record as the editor gave it after Cancel, so that a cancelled dialog changes
// nothing).
#include "editor/edited_part.h"
#include "platform/color.h"
#include "platform/dialog_form.h"

class QPushButton;
#include <QStringList>

class ObjectDialog : public DialogForm {
    Q_OBJECT
public:
    ObjectDialog(QWidget* parent, int clientWidth, int clientHeight, int buttonTop);

    // The record the next showing edits.
    void SetPart(const playertype& part) { part_ = part; }
    // The record as set; after OK the edited record, after Cancel the record as it was set.
    const playertype& Part() const { return part_; }

    QPushButton* okButton = nullptr;   // "OK"
    QPushButton* cancelButton = nullptr;   // "Cancel"
    QPushButton* defaultButton = nullptr;   // "Default"
    QPushButton* resetButton = nullptr;  // "Reset"
    QPushButton* helpButton = nullptr;  // "&Help"

    void onOkClicked();
    void onCancelClicked() { reject(); }
    virtual void onDefaultClicked() = 0;
    virtual void onResetClicked() = 0;

    void reject() override;

protected:
    // The record as edited, and as the editor handed it in.
    virtual const playertype& editedRecord() const = 0;
    virtual const playertype& handedRecord() const = 0;
    // Opens the colour dialog on Colour with the palette's colours as custom colours.
    bool chooseColour(BgrColor& Colour, const QStringList& PaletteColours);

private:
    playertype part_;
};
