/*
 * Gives this sport's fixed answers; FlipMirrorsCourt always answers false.
 */
#include "data/sport_hooks.h"

bool FlipMirrorsCourt()
{
    return false;
}
