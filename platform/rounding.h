#pragma once
// Real-to-integer conversion used everywhere in the program: halves go to the even neighbour.
#include <cstdint>

// Nearest integer, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
int Round(double value);
// The same for values beyond the 32-bit range.
int64_t Round64(double value);
// Drops the fraction toward zero.
int Trunc(double value);
