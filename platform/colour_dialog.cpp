#include "platform/colour_dialog.h"

#include <QColorDialog>

namespace {
ColorDialogHook& currentHook()
{
    static ColorDialogHook hook;
    return hook;
}
}  // namespace

ColorDialogHook SetColorDialogHook(ColorDialogHook hook)
{
    ColorDialogHook previous = std::move(currentHook());
    currentHook() = std::move(hook);
    return previous;
}

bool ExecuteColorDialog(QWidget* parent, BgrColor& Colour, const QList<BgrColor>& CustomColours)
{
    const QList<BgrColor> offered = CustomColours.mid(0, CustomColourCount);
    std::optional<BgrColor> chosen;
    if (currentHook()) {
        chosen = currentHook()(Colour, offered);
    } else {
        // The custom colours are kept by Qt for the whole program: set all sixteen each time,
        // white where the list has no entry, so no colour of an earlier play is offered.
        for (int i = 0; i < CustomColourCount; ++i)
            QColorDialog::setCustomColor(i, ToQColor(i < offered.size() ? offered[i] : ColorWhite));
        QColorDialog dialog(ToQColor(Colour), parent);
        dialog.setOption(QColorDialog::DontUseNativeDialog, false);
        if (dialog.exec() == QDialog::Accepted)
            chosen = FromRgb(dialog.selectedColor().rgb());
    }
    if (!chosen)
        return false;
    Colour = *chosen & 0xFFFFFF;
    return true;
}
