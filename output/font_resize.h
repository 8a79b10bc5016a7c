#pragma once
// Scaling the font sizes of a rich text for the classic print's font size bar.
#include <QString>

// Every "\fsN" (N half points) becomes "\fs" 2 x (trunc(N/2 x FontSize/10) + 1); a size that is
// no number (a control word that merely begins with "fs") stays as it was.
QString ResizeFont(const QString& Text, int FontSize);
