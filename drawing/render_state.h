#pragma once
// Globals that every renderer reads besides the program state's zoom: the per-element smoothing.
// The main window writes them on the user-interface thread only.

// The "Antiexp" preference: draw diagonal and curved symbols through the smoothed path.
extern bool AntialiasElements;

// Switches the per-element smoothing off for its lifetime and back to what it was: for
// pictures that are smoothed as a whole (supersampled) or drawn by the exports.
class ElementSmoothingOff {
public:
    ElementSmoothingOff() : saved_(AntialiasElements) { AntialiasElements = false; }
    ~ElementSmoothingOff() { AntialiasElements = saved_; }
    ElementSmoothingOff(const ElementSmoothingOff&) = delete;
    ElementSmoothingOff& operator=(const ElementSmoothingOff&) = delete;

private:
    bool saved_;
};
