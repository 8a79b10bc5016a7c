#pragma once
// Shrinking a picture drawn at a multiple of its size: each halving takes the rounded mean of
// every 2 x 2 block, channel by channel.
#include "platform/canvas.h"

// Writes into Dest the picture of Source shrunk by Factor: factors 2 and 3 halve once, 4 to 7
// twice, 8 three times. The caller sizes Dest to Source's size divided by Factor.
void DownsampleImage(const Canvas& Source, Canvas& Dest, int Factor);
