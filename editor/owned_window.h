#pragma once
// A window the main window makes on first use and keeps: its global pointer is set then and
// cleared again when the window goes with its owner.
#include <QObject>

template <class Window, class... Args>
Window* OwnedWindow(Window*& global, Args&&... args)
{
    if (!global) {
        global = new Window(std::forward<Args>(args)...);
        QObject::connect(global, &QObject::destroyed, [&global] { global = nullptr; });
    }
    return global;
}
