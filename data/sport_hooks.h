#pragma once
// Fixed call points where the rules of the sport decide; each gives this sport's answer.

// Whether flipping a drawing upside down also flips its field's court type: not in this sport.
bool FlipMirrorsCourt();
