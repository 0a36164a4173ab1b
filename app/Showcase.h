#pragma once

namespace app {

/// Loads a still scene that exercises the renderer: lit and translucent meshes with shadows, a line of text
/// in each language, rich text, filled images and a button.
void LoadShowcase();

}  // namespace app
