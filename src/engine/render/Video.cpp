/*
 * Brings up SDL's video subsystem and creates a window with an OpenGL ES context, either visible
 * or hidden. Both ways in end in Create, which sets s_window only once window and context exist.
 * The size, refresh, Bind and Present functions read that pointer, so they need one of the two to
 * have answered true first. Failures go through Fail, which logs the cause and gives the subsystem
 * back.
 */
#include "engine/render/Video.h"

#include "engine/core/Log.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace rummage::Video {
namespace {

constexpr std::string_view NO_DISPLAY = "There is no display to open a window on";
constexpr float LARGEST_DESKTOP_SHARE = 0.92f;
constexpr Size SMALLEST_WINDOW{180, 320};

SDL_Window* s_window = nullptr;

bool Fail(std::string_view what, std::string_view reason)
{
    // Logged before the shutdown, because `reason` may point into SDL's own error buffer, which
    // later SDL calls can overwrite.
    Log::Error("[Video] {}: {}", what, reason);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

bool Create(const std::string& title, Size size, Uint32 flags)
{
    // SDL reads these attributes when it creates the window and context, so they must all be set
    // before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags | SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window))
        return Fail("OpenGL ES 3.0 is not available", SDL_GetError());
    // Creating the context also made it current on this thread. Setting the pointer last keeps
    // isOpen false after a failure.
    s_window = window;
    return true;
}

Size FitToDesktop(Size size)
{
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || size.y <= desktop.h)
        return size;
    // One factor for both sides keeps the proportions: 800x1600 on a usable height of 1000 is
    // scaled by 1000 * 0.92 / 1600 = 0.575, which gives 460x920.
    return Vec2(size) * (desktop.h * LARGEST_DESKTOP_SHARE / size.y);
}

} // namespace

bool OpenWindow(const std::string& title, Size size)
{
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The hint also reflects the SDL_VIDEODRIVER environment variable, so a driver chosen from
    // outside skips both display checks below.
    const bool isDriverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!isDriverChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        return Fail(NO_DISPLAY, "neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Fail(NO_DISPLAY, SDL_GetError());
    // SDL falls back on drivers that show nothing, where the game would seem to hang.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !isDriverChosen)
        return Fail(NO_DISPLAY, "neither X11 nor Wayland answers");
    if (!Create(title, FitToDesktop(size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI))
        return false;
    SDL_SetWindowMinimumSize(s_window, SMALLEST_WINDOW.x, SMALLEST_WINDOW.y);
    SDL_GL_SetSwapInterval(1);
    return true;
}

bool OpenOffscreen()
{
    if (isOpen())
        return true;
    // Override priority wins over a driver set in the environment, to which a plain SDL_SetHint
    // would yield.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // With no event loop, SDL's handlers would swallow the signals that end the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Fail("Cannot draw offscreen", SDL_GetError());
    return Create("", {16, 16}, SDL_WINDOW_HIDDEN);
}

void ShowMessage(const std::string& title, const std::string& message)
{
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), s_window);
}

bool isOpen()
{
    return s_window != nullptr;
}

Size size()
{
    Size pixels{0};
    SDL_GL_GetDrawableSize(s_window, &pixels.x, &pixels.y);
    return pixels;
}

float pixelDensity()
{
    int width = 0;
    SDL_GetWindowSize(s_window, &width, nullptr);
    // A drawable 800 pixels wide in a window 400 units wide gives 2. A width of 0 gives 1 instead
    // of a division by zero.
    return width > 0 ? static_cast<float>(size().x) / width : 1;
}

int refreshRate()
{
    SDL_DisplayMode mode;
    return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(s_window), &mode) == 0 ? mode.refresh_rate : 0;
}

void Bind()
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size().x, size().y);
}

void Present()
{
    // An offscreen window swaps nothing, and its frames would otherwise be drawn only when they are read.
    glFlush();
    SDL_GL_SwapWindow(s_window);
}

} // namespace rummage::Video
