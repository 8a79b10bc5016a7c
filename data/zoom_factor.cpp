/*
 * Holds the one zoom value shared by the drawing code; it starts at 1.0.
 */
#include "data/zoom_factor.h"

double ZoomFactor = 1.0;
