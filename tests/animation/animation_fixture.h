#pragma once
// A fresh data module with the default field colours for each animation test, and the plays
// built in code that the tests load into it.
#include "drawing/drawing_fixture.h"
#include "sample_play.h"

using AnimationFixture = DrawingFixture;
