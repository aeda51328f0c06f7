// program.h -- the game's entry: one game after another until Exit.
#pragma once

// gameMain itself is declared with the other platform services, since the
// backends' process entries call it.
#include "platform/platform.h"
