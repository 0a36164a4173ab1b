#pragma once

#include <SDL.h>

#include <memory>

#include "app/Prelude.h"

namespace app {

/// The game's window with its OpenGL 3.3 context. It keeps the engine's screen at its size in pixels.
class Window {
public:
    /// With `fitDisplay` a window too tall for the display shrinks, keeping its shape.
    static Result<std::unique_ptr<Window>> Open(glm::ivec2 size, bool fitDisplay);
    ~Window();
    Window(const Window&) = delete;

    /// Feeds the mouse, as the one finger, and the keyboard to the engine. False once the player has quit.
    bool PumpEvents();
    /// Takes text, and shows an input method beside the field, while a field of the frame wants them.
    void SyncTextInput();
    void Present();

private:
    Window() = default;
    void SyncScreenSize();
    Vec2 ToScreenPoint(int x, int y) const;
    SDL_Rect ToWindowRect(const Rect& area) const;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}  // namespace app
