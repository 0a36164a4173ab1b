#pragma once

#include "engine/ui/Widgets.h"

namespace sdk {

/// Turns a text key such as "Sdk.Accept" into the player's language; the host supplies the table.
using Translate = std::function<std::string(const std::string& key)>;

/// A canvas above all of the game's that outlives scene loads and takes every press.
engine::RectTransform* CreateOverlay(std::string name, engine::Color backdrop);

/// A rounded button with a caption, which it returns.
engine::Text* AddOverlayButton(engine::RectTransform* element, std::string caption, engine::Color color,
                               engine::Action onClick);

}  // namespace sdk
