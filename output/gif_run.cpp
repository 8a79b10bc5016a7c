/*
 * Runs the GIF export window over a copy of the caller's animation settings and reads the GIF
 * frame delays from the stored settings. RunGifExport sends the copy to the given file as a GIF
 * and shows or hides Cancel before the export starts.
 */
#include "output/gif_run.h"

#include "animation/animation_settings.h"
#include "animation/gif_export_form.h"
#include "data/settings_store.h"
#include "platform/message_dlg.h"

#include <QPushButton>

bool RunGifExport(AnimationSettings Settings, const QString& Path, const QString& PlayName, QWidget* Owner,
                  bool CancelShown)
{
    // Settings is passed by value, so these overrides change only this run's copy and never the
    // caller's settings.
    Settings.FileName = Path;
    Settings.AsFlash = false;
    GifExportForm form(Owner);
    form.cancelButton->setVisible(CancelShown);
    return form.Export(Settings, PlayName) == mrOk;
}

GifDelays GifDelaysFromSettings()
{
    auto delay = [](const QString& key, int fallback) {
        const int value = ReadParamNumber(key);
        // A stored value of 0 or less falls back to the default; for example, a "Giflast" of 0
        // gives 500.
        return value > 0 ? value : fallback;
    };
    const GifDelays defaults;
    return {delay("Giffirst", defaults.First), delay("Gifnorma", defaults.Normal),
            delay("Gifsketc", defaults.Sketch), delay("Giflast", defaults.Last)};
}
