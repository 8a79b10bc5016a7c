#pragma once
// The built-in graphics library (symbol pictures, field previews, line samples) that a fresh
// install writes into the graphics file. The pictures are drawn by the drawing engine, which
// sits above this library; it registers the routine that builds them.
#include <functional>

// Builds the built-in graphics into the graphics file (PlayStore::graphicsFileTable) and
// saves that file.
using GraphicsLibraryBuilder = std::function<void()>;

// Registers the builder (an empty one removes it) and returns the previous one.
GraphicsLibraryBuilder SetGraphicsLibraryBuilder(GraphicsLibraryBuilder builder);
// Runs the registered builder. Without one nothing is built and false is returned; the
// graphics file then stays empty and is made again at the next start.
bool InitGraphics();
