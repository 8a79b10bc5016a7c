#pragma once
// The smoothing preferences every renderer and export reads, read from the settings at start.

struct RenderingPreferences {
    // "Antiexp": draw diagonal and curved symbols through the smoothed path. Pictures that are
    // smoothed as a whole (supersampled) or drawn by the exports switch it off while they draw.
    bool smoothElements = false;
    // "Antiexp2": the supersampling factor of exported pictures, 0 for none; an export that
    // had to use a smaller factor keeps that one.
    int exportAntialias = 0;
};
