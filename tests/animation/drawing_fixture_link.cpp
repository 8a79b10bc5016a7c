// The animation tests build their plays on the drawing tests' fixture.
#include "drawing/drawing_fixture.cpp"
