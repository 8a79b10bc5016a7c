#pragma once
// Runs the animated GIF export window over the loaded play into a file, with the settings the
// calling window chose; the export windows and the mail's export window share it.
#include <QString>

struct AnimationSettings;
class QWidget;

// True when the GIF was written; false when the user cancelled or the failure was reported.
// The export window is centred over Owner. Without CancelShown it offers no Cancel (a mail
// waits for its document).
bool RunGifExport(AnimationSettings Settings, const QString& Path, const QString& PlayName, QWidget* Owner,
                  bool CancelShown = true);

// The GIF tab's frame delays and their defaults, in hundredths of a second.
struct GifDelays {
    int First = 500;
    int Normal = 10;
    int Sketch = 300;
    int Last = 500;
};
// The delays as the last GIF export left them in the settings; 0 or less reads as the default.
GifDelays GifDelaysFromSettings();
