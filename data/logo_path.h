#pragma once
// The logo picture printed and exported in page headers.
#include <QString>

// The logo's path, or an empty text: the file of the setting "Logopath" when it exists, else
// "logo.bmp" in the program folder (never the current folder); an active court pack's own
// "logo.bmp" (in its folder inside the program folder) wins over all of these.
QString LogoPath();
