/*
 * Defines the program-wide object AnimationSettings of type animationtype.
 */
#include "animation/animation_settings.h"

animationtype AnimationSettings;
