#pragma once
// The built-in graphics library, field layouts included, that a fresh install writes, as the
// program's start registers it. Registered while the object lives; the builder registered
// before comes back at its end, so that a later test starts without it.
#include "data/graphics_library.h"
#include "drawing/graphics_library_builder.h"

#include <utility>

class BuiltInGraphics {
public:
    BuiltInGraphics() : previous_(SetGraphicsLibraryBuilder({})) { RegisterGraphicsLibraryBuilder(); }
    ~BuiltInGraphics() { SetGraphicsLibraryBuilder(std::move(previous_)); }
    BuiltInGraphics(const BuiltInGraphics&) = delete;
    BuiltInGraphics& operator=(const BuiltInGraphics&) = delete;

private:
    GraphicsLibraryBuilder previous_;
};
