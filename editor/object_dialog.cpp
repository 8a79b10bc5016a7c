#include "editor/object_dialog.h"

#include "drawing/colour_palette.h"
#include "platform/colour_dialog.h"
#include "platform/dialog_controls.h"

#include <QPushButton>

namespace {
constexpr int FootButtonPitch = 72;
}

ObjectDialog::ObjectDialog(QWidget* parent, int clientWidth, int clientHeight, int buttonTop)
    : DialogForm(parent, false)
{
    setFixedSize(clientWidth, clientHeight);
    const FootButtons buttons = MakeFootButtons(this, 8, buttonTop, FootButtonPitch);
    BitBtn2 = buttons.ok;
    BitBtn8 = buttons.cancel;
    Bitbtn9 = buttons.byDefault;
    BitBtn10 = buttons.reset;
    BitBtn11 = buttons.help;
    connect(BitBtn2, &QPushButton::clicked, this, &ObjectDialog::BitBtn2Click);
    connect(BitBtn8, &QPushButton::clicked, this, &ObjectDialog::BitBtn8Click);
    connect(Bitbtn9, &QPushButton::clicked, this, [this] { Bitbtn9Click(); });
    connect(BitBtn10, &QPushButton::clicked, this, [this] { BitBtn10Click(); });
    connect(BitBtn11, &QPushButton::clicked, this, &ObjectDialog::ShowHelp);
}

void ObjectDialog::BitBtn2Click()
{
    EditedPart = editedRecord();
    accept();
}

void ObjectDialog::reject()
{
    EditedPart = handedRecord();
    DialogForm::reject();
}

bool ObjectDialog::chooseColour(BgrColor& Colour, const QStringList& PaletteColours)
{
    return ExecuteColorDialog(this, Colour, CustomColours(PaletteColours));
}
