#pragma once

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Result.h"

// The front end speaks the engine's vocabulary without qualifying it.
namespace app {
using namespace engine;
}
