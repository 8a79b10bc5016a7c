#include "data/graphics_library.h"

namespace {

GraphicsLibraryBuilder& builder()
{
    static GraphicsLibraryBuilder current;
    return current;
}

} // namespace

GraphicsLibraryBuilder SetGraphicsLibraryBuilder(GraphicsLibraryBuilder next)
{
    GraphicsLibraryBuilder previous = std::move(builder());
    builder() = std::move(next);
    return previous;
}

bool GraphicsLibraryBuilderRegistered()
{
    return static_cast<bool>(builder());
}

bool InitGraphics()
{
    if (!builder())
        return false;
    builder()();
    return true;
}
