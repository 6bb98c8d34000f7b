/*
 * Runs the game in a desktop window until it quits. Each turn fits the display to the window,
 * passes SDL's events on as input, plays a frame, draws it and sleeps until the next is due. The
 * left mouse button stands in for a finger, so the game gets touches from a mouse. Losing focus
 * pauses the game, and the loop then blocks until an event arrives.
 */
#include "engine/render/DesktopLoop.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Video.h"
#include "engine/scene/Time.h"
#include "engine/ui/Display.h"
#include "engine/ui/pointer/Input.h"
#include "engine/ui/pointer/Mouse.h"

#include <SDL.h>

#include <thread>

namespace rummage {
namespace {

using Clock = std::chrono::steady_clock;

/// Seconds. A paused game still needs a frame to fit itself to a new size of window.
constexpr float REFITTING_FRAME = 0.001f;

class DesktopLoop : public Tracked {
public:
    explicit DesktopLoop(Engine& engine) : m_engine(engine)
    {
        Display::hardware().refreshRate = Video::refreshRate();
        Application::OnCopy.Subscribe(this, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
        Application::OnOpenUrl.Subscribe(this, [](const std::string& url) {
            if (SDL_OpenURL(url.c_str()) != 0)
                Log::Warning("[DesktopLoop] Cannot open a link: {}", SDL_GetError());
        });
    }

    void Run()
    {
        while (!Application::isQuitting()) {
            // In the background nothing moves, so it wakes only to redraw or to come back.
            if (Application::isPaused())
                SDL_WaitEvent(nullptr);
            // Compared before Resize, which would hide the difference.
            const bool isResized = Display::size() != Vec2(Video::size());
            Display::Resize(Video::size());
            // Waiting with a null pointer leaves the event in the queue, so it is handled here
            // too.
            for (SDL_Event event; SDL_PollEvent(&event);)
                Handle(event);
            // Asked again, since the events just handled may have paused or resumed the game.
            if (!Application::isPaused())
                PlayFrame();
            else if (isResized)
                m_engine.Frame(REFITTING_FRAME);
            // With an interval of 2, every other frame is played but not drawn. A paused game
            // draws on each waking, as its frame count may stand still.
            if (Application::isPaused() || Time::frameCount() % Application::renderInterval() == 0) {
                Video::Bind();
                Renderer::DrawFrame();
                Video::Present();
            }
            // A game that is quitting has no next frame to wait for.
            if (!Application::isQuitting()) {
                // Measured from the frame's start, so the time spent working counts: at 60 frames
                // a second the next is due 16666 microseconds after it. The lower bound of 1 keeps
                // the division valid.
                std::this_thread::sleep_until(
                    m_frameStart + std::chrono::microseconds(1'000'000 / std::max(Application::targetFrameRate(), 1)));
            }
        }
        Application::OnQuit.Raise();
    }

private:
    void PlayFrame()
    {
        // Swapping in the new start gives the time since the last played frame, which includes any
        // pause between them.
        const Clock::time_point previous = std::exchange(m_frameStart, Clock::now());
        m_engine.Frame(std::chrono::duration<float>(m_frameStart - previous).count());
        SDL_ShowCursor(Mouse::current().isVisible ? SDL_ENABLE : SDL_DISABLE);
        // SDL is told only when the state changes, not on every frame.
        if (Input::isTyping() != static_cast<bool>(SDL_IsTextInputActive()))
            Input::isTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    void Handle(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleButton(event.button);
        case SDL_MOUSEMOTION:
            m_mouse = OnCanvas(event.motion.x, event.motion.y);
            // The position is kept even with no button down, for hovering and the wheel. `void()`
            // gives both branches the same type.
            return m_isFingerDown ? Input::FingerMove(m_mouse) : void();
        case SDL_MOUSEWHEEL: return Input::TurnWheel(m_mouse, event.wheel.preciseY);
        case SDL_KEYDOWN: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Input::Type(event.text.text);
        }
    }

    void HandleWindow(const SDL_WindowEvent& event)
    {
        if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            Application::setPaused(false);
        } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // With the flag cleared, a button release that arrives later is ignored, so a
            // cancelled touch does not end a second time.
            m_isFingerDown = false;
            Input::CancelTouches();
            Application::setPaused(true);
        }
    }

    void HandleButton(const SDL_MouseButtonEvent& event)
    {
        const bool isDown = event.state == SDL_PRESSED;
        // The order matters: another button returns before the exchange and leaves the flag alone.
        // A second press while down finds true == true and is dropped.
        if (event.button != SDL_BUTTON_LEFT || std::exchange(m_isFingerDown, isDown) == isDown)
            return;
        m_mouse = OnCanvas(event.x, event.y);
        isDown ? Input::FingerDown(m_mouse) : Input::FingerUp(m_mouse);
    }

    static void HandleKey(const SDL_KeyboardEvent& event)
    {
        const SDL_Keycode key = event.keysym.sym;
        // Tested before the repeat check, so that holding backspace goes on deleting. Other keys
        // act once per press.
        if (key == SDLK_BACKSPACE)
            Input::PressKey(Input::Key::BACKSPACE);
        else if (event.repeat)
            return;
        else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK)
            Input::PressKey(Input::Key::BACK);
        else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
            Input::PressKey(Input::Key::ENTER);
        else if (key == SDLK_v && (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)))
            Paste();
        else if (const std::string name = NameOf(key); !name.empty())
            Input::PressNamedKey(name, event.keysym.mod & (KMOD_CTRL | KMOD_GUI));
    }

    /// The name that Input gives a letter, digit or arrow; empty for any other key.
    static std::string NameOf(SDL_Keycode key)
    {
        // SDL's codes for these keys are their ASCII characters, so the cast gives the name:
        // SDLK_a becomes "a".
        if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
            return std::string(1, static_cast<char>(key));
        switch (key) {
        case SDLK_LEFT: return "left";
        case SDLK_RIGHT: return "right";
        case SDLK_UP: return "up";
        case SDLK_DOWN: return "down";
        default: return "";
        }
    }

    static void Paste()
    {
        char* text = SDL_GetClipboardText();
        Input::Type(text);
        // SDL allocated the text, so SDL must free it, after Input has taken it.
        SDL_free(text);
    }

    // Events come in window units, which the density turns into pixels first: at density 2, (100,
    // 50) becomes (200, 100).
    static Vec2 OnCanvas(int x, int y) { return Display::PixelToCanvas(Vec2(x, y) * Video::pixelDensity()); }

    Engine& m_engine;
    Clock::time_point m_frameStart = Clock::now();
    // A reference to the shared mouse, so assigning to it moves the pointer for the whole game.
    Vec2& m_mouse = Mouse::current().position;
    bool m_isFingerDown = false;
};

} // namespace

void RunDesktopLoop(Engine& engine)
{
    DesktopLoop(engine).Run();
}

} // namespace rummage
