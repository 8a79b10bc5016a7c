#pragma once
// The per-element smoothing of the renderers (the program state's rendering preferences).
#include "data/program_state.h"

// Switches the per-element smoothing off for its lifetime and back to what it was: for
// pictures that are smoothed as a whole (supersampled) or drawn by the exports.
class ElementSmoothingOff {
public:
    ElementSmoothingOff() : saved_(State().rendering.smoothElements) { State().rendering.smoothElements = false; }
    ~ElementSmoothingOff() { State().rendering.smoothElements = saved_; }
    ElementSmoothingOff(const ElementSmoothingOff&) = delete;
    ElementSmoothingOff& operator=(const ElementSmoothingOff&) = delete;

private:
    bool saved_;
};
