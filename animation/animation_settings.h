#pragma once
// The settings of one animation export: the window that exports holds them and hands them to
// the animation renderer, the GIF writer and the Flash export.
#include "platform/color.h"

#include <QString>

struct AnimationSettings {
    QString FileName;          // the file to write
    bool Transparent = false;  // later frames of a sequence hold only what changed
    bool LoopForever = false;  // set together with Loops 0; nothing reads it
    int Loops = 1;             // 0 repeats forever, n plays n times
    int FirstDelay = 500;      // display times in hundredths of a second
    int NormalDelay = 10;
    int SketchDelay = 300;
    int LastDelay = 500;
    bool AsFlash = false;      // a Flash movie is wanted (the Flash export's own window makes it)
    bool PlayerButtons = false;
    BgrColor ButtonColor = 0;
    bool Antialias = false;
    int AntialiasFactor = 0;   // 8, 4 or 2; 0 or less for none. Lowered in place when it fails.
};

