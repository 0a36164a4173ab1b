#pragma once

namespace engine {

/// Whether the frame just stepped looks any different from the one drawn last, so that a screen on which
/// nothing moves is neither drawn nor presented. It compares all that is drawn (cameras, the light, meshes
/// and their materials, sprites, texts in the scene and on the canvases, the screen's size), so it sees
/// a change whatever made it: a tween, a sequence, input, an Update, a text set. Particles in the air
/// always count as a change.
class Redraw {
public:
    /// For a change outside the scene: the window was uncovered, the language or the renderer changed.
    static void Request();
    /// True when the frame must be drawn, which it is then taken to be.
    static bool Take();
    /// The next frame is drawn whatever it shows.
    static void Reset();
};

}  // namespace engine
