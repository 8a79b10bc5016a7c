#pragma once
// The main window's zoom of the drawing: part coordinates are handed in and out multiplied by it.
// 1.0 whenever the main window is active; written on the user-interface thread only.
extern double ZoomFactor;
