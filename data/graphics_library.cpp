/*
 * Keeps the one registered graphics builder in a function-local static and runs it when asked.
 */
#include "data/graphics_library.h"

#include <utility>

namespace {

GraphicsLibraryBuilder& builder()
{
    static GraphicsLibraryBuilder current;
    return current;
}

} // namespace

GraphicsLibraryBuilder SetGraphicsLibraryBuilder(GraphicsLibraryBuilder next)
{
    return std::exchange(builder(), std::move(next));
}

bool InitGraphics()
{
    // An empty std::function tests false; calling it would throw std::bad_function_call.
    if (!builder())
        return false;
    builder()();
    return true;
}
