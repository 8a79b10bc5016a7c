#pragma once
// What the player, line and zone dialogs share: the foot buttons, Escape that does not close,
// and the hand-back of EditedPart (the edited record after OK, the record as the editor gave
// it after Cancel, so that a cancelled dialog changes nothing).
#include "editor/edited_part.h"
#include "platform/color.h"
#include "platform/dialog_form.h"

class QPushButton;
#include <QStringList>

class ObjectDialog : public DialogForm {
    Q_OBJECT
public:
    ObjectDialog(QWidget* parent, int clientWidth, int clientHeight, int buttonTop);

    QPushButton* BitBtn2 = nullptr;   // "OK"
    QPushButton* BitBtn8 = nullptr;   // "Cancel"
    QPushButton* Bitbtn9 = nullptr;   // "Default"
    QPushButton* BitBtn10 = nullptr;  // "Reset"
    QPushButton* BitBtn11 = nullptr;  // "&Help"

    void BitBtn2Click();
    void BitBtn8Click() { reject(); }
    virtual void Bitbtn9Click() = 0;
    virtual void BitBtn10Click() = 0;

    void reject() override;

protected:
    // The record as edited, and as the editor handed it in.
    virtual const playertype& editedRecord() const = 0;
    virtual const playertype& handedRecord() const = 0;
    // Opens the colour dialog on Colour with the palette's colours as custom colours.
    bool chooseColour(BgrColor& Colour, const QStringList& PaletteColours);
};
