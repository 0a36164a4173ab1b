#pragma once

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

// Game code speaks the engine's vocabulary without qualifying it.
namespace game {
using namespace engine;
}
