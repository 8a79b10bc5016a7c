#pragma once
// The output windows open their help topics through the program's one help layer.
#include "platform/help.h"
