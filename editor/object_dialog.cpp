/*
 * Builds the foot buttons shared by the object dialogs and keeps the record that Part() hands
 * back. OK stores the subclass's edited record before accepting; every reject stores the record as
 * handed in, so a cancelled dialog leaves Part() as it was set.
 */
#include "editor/object_dialog.h"

#include "drawing/colour_palette.h"
#include "platform/colour_dialog.h"
#include "platform/dialog_controls.h"

#include <QPushButton>

namespace {
constexpr int FootButtonPitch = 72;
}

ObjectDialog::ObjectDialog(QWidget* parent, int clientWidth, int clientHeight, int buttonTop)
    : DialogForm(parent)
{
    setFixedSize(clientWidth, clientHeight);
    const FootButtons buttons = MakeFootButtons(this, 8, buttonTop, FootButtonPitch);
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    defaultButton = buttons.byDefault;
    resetButton = buttons.reset;
    helpButton = buttons.help;
    connect(okButton, &QPushButton::clicked, this, &ObjectDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &ObjectDialog::onCancelClicked);
    // The lambdas call the pure virtual handlers, which dispatch to the subclass's overrides.
    connect(defaultButton, &QPushButton::clicked, this, [this] { onDefaultClicked(); });
    connect(resetButton, &QPushButton::clicked, this, [this] { onResetClicked(); });
    connect(helpButton, &QPushButton::clicked, this, &ObjectDialog::ShowHelp);
}

void ObjectDialog::onOkClicked()
{
    // The record is stored before accept, so it is in place when the modal loop returns.
    part_ = editedRecord();
    accept();
}

void ObjectDialog::reject()
{
    // Each rejection, by the Cancel button or any other reject call, restores the handed record.
    part_ = handedRecord();
    DialogForm::reject();
}

bool ObjectDialog::chooseColour(BgrColor& Colour, const QStringList& PaletteColours)
{
    return ExecuteColorDialog(this, Colour, CustomColours(PaletteColours));
}
