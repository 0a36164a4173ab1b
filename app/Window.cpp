/*
 * Opens a window with an OpenGL 3.3 core context and stands between it and the engine: SDL's
 * events become `Input` calls, and the size of the drawable becomes `Screen`'s. Points change
 * their system on the way, since SDL counts window units down from the top left and the engine
 * counts pixels up from the bottom left. The conversions read `Screen::size()`, so
 * `SyncScreenSize` runs at the end of `Open` and again on window events. Text input flows the
 * other way, from the area that `Input` reports to SDL.
 */
#include "app/Window.h"

#include "app/LeakCheck.h"

#include <numeric>

#include "engine/core/Redraw.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"

namespace app {
namespace {

// Only the height is held against the display. With 1080x1920 and 1040 usable rows the shape is
// 9x16, (1040 - 60) / 16 gives 61 steps, and the window becomes 549x976. The size must not be 0x0,
// which has no divisor to reduce by.
glm::ivec2 FittedToDisplay(glm::ivec2 size) {
    constexpr int kTitleBarHeight = 60;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || size.y + kTitleBarHeight <= usable.h) return size;
    // In whole steps of the shape: a pixel wider than 9:16 would count as a tablet.
    const glm::ivec2 shape = size / std::gcd(size.x, size.y);
    // At least one step, so that a very low display cannot bring the size to zero or below.
    return shape * std::max((usable.h - kTitleBarHeight) / shape.y, 1);
}

std::optional<Key> KeyFor(SDL_Keycode code) {
    // Left and right modifiers count as one key, and the GUI keys count as Control, so that
    // shortcuts work with Command on a Mac.
    constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
        {SDLK_ESCAPE, Key::Escape},       {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
        {SDLK_LSHIFT, Key::Shift},        {SDLK_RSHIFT, Key::Shift},  {SDLK_LCTRL, Key::Control},
        {SDLK_RCTRL, Key::Control},       {SDLK_LGUI, Key::Control},  {SDLK_RGUI, Key::Control}};
    for (const auto& [named, key] : kNamedKeys) {
        if (named == code) return key;
    }
    // SDL's letter codes are the lowercase characters, so 'c' is 2 past 'a' and becomes 'C';
    // digits are their own characters already.
    if (code >= SDLK_a && code <= SDLK_z) return KeyOf(static_cast<char>(code - SDLK_a + 'A'));
    if (code >= SDLK_0 && code <= SDLK_9) return KeyOf(static_cast<char>(code));
    return std::nullopt;
}

/// An input method's text as it stands, with its cursor and selection in characters.
void PushComposition(const char* text, int start, int length) {
    Input::PushComposition({text ? text : "", start, length});
}

}  // namespace

Result<std::unique_ptr<Window>> Window::Open(glm::ivec2 size, bool fitDisplay) {
    // The game draws an input method's composition itself, in the field, however long it grows.
    SDL_SetHint(SDL_HINT_IME_INTERNAL_EDITING, "1");
    // Has SDL send a composition too long for its fixed buffer as `SDL_TEXTEDITING_EXT`, instead
    // of cutting it.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Failure{Concat("Cannot open a display: ", SDL_GetError())};
    // Made only once the subsystem runs, because the destructor quits it. From here on an early
    // return cleans up through the destructor.
    std::unique_ptr<Window> window(new Window);
    // Has to follow the start of the video subsystem, which the display's bounds are asked of.
    if (fitDisplay) size = FittedToDisplay(size);

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    // Without multisampling the renderer draws the scene straight into the window.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window->window_ =
        SDL_CreateWindow("Hue Slide", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window->window_) window->context_ = SDL_GL_CreateContext(window->window_);
    // The context stays null if the window failed too, so this one check covers both steps.
    if (!window->context_) return Failure{Concat("Cannot open a window with OpenGL 3.3: ", SDL_GetError())};

    SDL_GL_SetSwapInterval(1);
    // Until a field is typed into, keys are only keys: no input method should open over play.
    SDL_StopTextInput();
    window->SyncScreenSize();
    return window;
}

// Also runs for a window that `Open` gave up halfway, hence the checks. The context goes before
// the window it was made for, and the subsystem last.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    KeepLibrariesForLeakCheck();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::PumpEvents() {
    // Asked anew at each call, so a change of the setting takes effect with the next pump.
    Platform::Current().keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT:
                // Leaves at once; events queued behind the quit stay unread.
                return false;
            case SDL_WINDOWEVENT:
                // Uncovered, resized or shown again: what the window holds may be gone.
                SyncScreenSize();
                Redraw::Request();
                break;
            case SDL_MOUSEMOTION:
                Input::PushPointerMove(ToScreenPoint(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    Input::PushPointerDown(ToScreenPoint(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    Input::PushPointerUp(ToScreenPoint(event.button.x, event.button.y));
                break;
            case SDL_MOUSEWHEEL:
                // Wheel steps rather than a position, so they are not converted to pixels.
                Input::PushScroll(Vec2(event.wheel.x, event.wheel.y));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Keys without a counterpart are dropped here; what they type still arrives as
                // `SDL_TEXTINPUT`.
                if (const auto key = KeyFor(event.key.keysym.sym))
                    Input::PushKey(*key, event.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                Input::PushText(event.text.text);
                break;
            case SDL_TEXTEDITING:
                PushComposition(event.edit.text, event.edit.start, event.edit.length);
                break;
            case SDL_TEXTEDITING_EXT:
                PushComposition(event.editExt.text, event.editExt.start, event.editExt.length);
                // SDL allocates this text for the receiver of the event, unlike that of
                // `SDL_TEXTEDITING`, which lies within the event. It may go only after the
                // composition has been pushed.
                SDL_free(event.editExt.text);
                break;
        }
    }
    return true;
}

// Starts or stops text input only when the state has to change, so it can be called every frame.
void Window::SyncTextInput() {
    const std::optional<Rect>& area = Input::textInputArea();
    if (!area) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    // Set at every call, since the field may move while it is typed into, and before the start, so
    // that the input method opens in the right place.
    SDL_Rect near = ToWindowRect(*area);
    SDL_SetTextInputRect(&near);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

void Window::SyncScreenSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    Screen::SetSize(width, height);
}

Vec2 Window::ToScreenPoint(int x, int y) const {
    // Mouse positions are in window units, which on a high-density display are larger than pixels.
    int width = 1, height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    // With a window of 400x800 units and a screen of 800x1600 pixels, the mouse at (100, 200) is
    // first flipped to (100, 600), then scaled to (200, 1200).
    return Vec2(x, height - y) * Screen::size() / Vec2(width, height);
}

// The inverse of `ToScreenPoint`, for a whole rectangle: its top edge in the engine, `max().y`,
// becomes SDL's `y`. In a window of 400x800 units on 800x1600 pixels, an area at (200, 1200) of
// 100x40 becomes (100, 180) of 50x20.
SDL_Rect Window::ToWindowRect(const Rect& area) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    // The lower bound of 1 keeps a screen of no size from dividing by zero.
    const Vec2 scale = Vec2(width, height) / glm::max(Screen::size(), Vec2(1));
    const Vec2 topLeft(area.min.x * scale.x, height - area.max().y * scale.y);
    const Vec2 size = area.size * scale;
    return {static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(size.x),
            static_cast<int>(size.y)};
}

}  // namespace app
