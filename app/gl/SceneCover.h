#pragma once

#include <optional>
#include <vector>

#include "app/Prelude.h"
#include "app/gl/PictureOpacity.h"
#include "engine/ui/DrawList.h"

namespace app {

/// The box, in whole window pixels, around what the 3D scene still shows once the canvases' `items` are
/// drawn over a window of `size`: nothing when their opaque pictures cover all of it. A menu page over the
/// scene then costs the scene nothing.
std::optional<Rect> SceneLeftInView(const std::vector<DrawItem>& items, glm::ivec2 size,
                                    PictureOpacity& opacity);

}  // namespace app
