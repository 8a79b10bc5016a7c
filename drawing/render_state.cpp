/*
 * Defines the shared flag for smoothing drawn elements, starting off.
 */
#include "drawing/render_state.h"

bool AntialiasElements = false;
