#pragma once
// The platform's colour dialog, fully open, with sixteen custom colours offered by the caller.
// Tests replace the dialog by a hook that answers at once.
#include "platform/color.h"

#include <QList>
#include <functional>
#include <optional>

class QWidget;

// Most custom colours the dialog offers.
constexpr int CustomColourCount = 16;

// Opens the dialog on Colour with the first sixteen of CustomColours; true with the chosen
// colour in Colour when the user accepts, false with Colour unchanged otherwise.
bool ExecuteColorDialog(QWidget* parent, BgrColor& Colour, const QList<BgrColor>& CustomColours);

// Test seam: while a hook is set, no dialog shows; the hook gets the start colour and the
// custom colours and gives the chosen colour, or nothing for a cancelled dialog.
using ColorDialogHook = std::function<std::optional<BgrColor>(BgrColor start, const QList<BgrColor>& custom)>;
// Sets the hook (an empty one restores the real dialog) and returns the previous one.
ColorDialogHook SetColorDialogHook(ColorDialogHook hook);
