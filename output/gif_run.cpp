#include "output/gif_run.h"

#include "animation/animation_settings.h"
#include "animation/gif_export_form.h"
#include "data/settings_store.h"
#include "platform/message_dlg.h"

#include <QPushButton>

bool RunGifExport(const QString& Path, const QString& PlayName, bool CancelShown)
{
    AnimationSettings.FileName = Path;
    AnimationSettings.AsFlash = false;
    GifExportForm local;
    GifExportForm& form = theGifExportForm ? *theGifExportForm : local;
    form.BitBtn2->setVisible(CancelShown);
    const int result = form.Export(PlayName);
    form.BitBtn2->setVisible(true);
    return result == mrOk;
}

GifDelays GifDelaysFromSettings()
{
    auto delay = [](const QString& key, int fallback) {
        const int value = ReadParamNumber(key);
        return value > 0 ? value : fallback;
    };
    const GifDelays defaults;
    return {delay("Giffirst", defaults.First), delay("Gifnorma", defaults.Normal),
            delay("Gifsketc", defaults.Sketch), delay("Giflast", defaults.Last)};
}
