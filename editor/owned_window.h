#pragma once
// A window the main window makes on first use and keeps until the main window goes.
#include <memory>
#include <utility>

template <class Window, class... Args>
Window& OwnedWindow(std::unique_ptr<Window>& kept, Args&&... args)
{
    if (!kept)
        kept = std::make_unique<Window>(std::forward<Args>(args)...);
    return *kept;
}
