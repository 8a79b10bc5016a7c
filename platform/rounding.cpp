#include "platform/rounding.h"

#include <cfenv>
#include <cmath>

int64_t Round64(double value)
{
    // nearbyint honours the current rounding mode, which is round-half-even unless someone
    // changed it; make sure of it instead of trusting global state.
    const int previous = std::fegetround();
    if (previous != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    if (previous != FE_TONEAREST)
        std::fesetround(previous);
    return static_cast<int64_t>(r);
}

int Round(double value)
{
    return static_cast<int>(Round64(value));
}

int Trunc(double value)
{
    return static_cast<int>(std::trunc(value));
}
