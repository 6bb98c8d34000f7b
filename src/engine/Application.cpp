/*
 * Keeps what the device and the game tell each other in one PerRun value, so it lasts no longer
 * than the run. Setters that raise an event store the new value first, so a handler that reads it
 * back finds it current; OpenUrl stores nothing.
 */
#include "engine/Application.h"

#include "engine/core/PerRun.h"

namespace rummage::Application {
namespace {

struct State {
    bool paused = false;
    bool quitting = false;
    int targetFrameRate = 60;
    int renderInterval = 1;
    std::string clipboard;
};
PerRun<State> s_state;

} // namespace

bool isPaused()
{
    return s_state->paused;
}

void setPaused(bool paused)
{
    // The exchange stores the new value and hands back the old one; a repeated call ends here and
    // raises nothing.
    if (std::exchange(s_state->paused, paused) == paused)
        return;
    OnFocus.Raise(!paused);
    OnPause.Raise(paused);
}

void Quit()
{
    s_state->quitting = true;
}

bool isQuitting()
{
    return s_state->quitting;
}

int targetFrameRate()
{
    return s_state->targetFrameRate;
}

void setTargetFrameRate(int framesPerSecond)
{
    s_state->targetFrameRate = framesPerSecond;
}

int renderInterval()
{
    return s_state->renderInterval;
}

void setRenderInterval(int frames)
{
    s_state->renderInterval = frames > 1 ? frames : 1;
}

void OpenUrl(const std::string& url)
{
    OnOpenUrl.Raise(url);
}

const std::string& clipboard()
{
    return s_state->clipboard;
}

void setClipboard(const std::string& text)
{
    s_state->clipboard = text;
    OnCopy.Raise(text);
}

} // namespace rummage::Application
