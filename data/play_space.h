#pragma once
// The play space: every drawing is laid out in its units, and a picture of a drawing is its
// size times the scale.
constexpr int PlayWidth = 369;
constexpr int PlayHeight = 465;
