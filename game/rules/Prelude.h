#pragma once

#include "engine/core/Log.h"

// The rules speak the engine's vocabulary without qualifying it, as the rest of the game does.
namespace game {
using namespace engine;
}
