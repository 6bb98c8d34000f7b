/*
 * Keeps one set of clocks per run and moves them on frame by frame. Advance caps the frame's
 * length, scales it and adds it to the sums that the getters read; TakeFixedStep then pays the
 * scaled time out in fixed steps, one a call. Real time and the device clock come from the system,
 * unless the engine's options hold a simulated start, when both follow simulatedReal.
 */
#include "engine/scene/Time.h"

#include "engine/Engine.h"
#include "engine/core/PerRun.h"

#include <algorithm>
#include <ctime>

namespace rummage::Time {
namespace {

using std::chrono::steady_clock;
using std::chrono::system_clock;

/// A longer frame is played as this long, so that a stall does not eat the level's timer.
constexpr float MAX_DELTA_TIME = 0.1f;

struct Clocks {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    float unstepped = 0;
    double scaled = 0;
    double unscaled = 0;
    double simulatedReal = 0;
    int64_t frames = 0;
    steady_clock::time_point start = steady_clock::now();
};
PerRun<Clocks> s_clocks;

std::optional<system_clock::time_point> SimulatedStart()
{
    return Engine::IsAlive() ? Engine::instance().options().simulatedNow : std::nullopt;
}

} // namespace

float deltaTime()
{
    return s_clocks->delta;
}

float unscaledDeltaTime()
{
    return s_clocks->unscaledDelta;
}

double time()
{
    return s_clocks->scaled;
}

double unscaledTime()
{
    return s_clocks->unscaled;
}

double realTimeSinceStartup()
{
    if (SimulatedStart())
        return s_clocks->simulatedReal;
    return std::chrono::duration<double>(steady_clock::now() - s_clocks->start).count();
}

int64_t frameCount()
{
    return s_clocks->frames;
}

float timeScale()
{
    return s_clocks->scale;
}

void setTimeScale(float scale)
{
    s_clocks->scale = std::max(0.f, scale);
}

system_clock::time_point deviceClock()
{
    const auto start = SimulatedStart();
    if (!start)
        return system_clock::now();
    // Fractional seconds do not convert to the system clock's whole ticks by themselves, hence the
    // rounding.
    return *start
        + std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(s_clocks->simulatedReal));
}

std::chrono::seconds utcOffset()
{
    if (SimulatedStart())
        return {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

void Advance(float seconds)
{
    Clocks& clocks = *s_clocks;
    clocks.unscaledDelta = std::clamp(seconds, 0.f, MAX_DELTA_TIME);
    clocks.delta = clocks.unscaledDelta * clocks.scale;
    clocks.unstepped += clocks.delta;
    clocks.scaled += clocks.delta;
    clocks.unscaled += clocks.unscaledDelta;
    // Takes the uncapped length: a frame of 0.5 s adds 0.5 here but only 0.1 to the unscaled
    // clock.
    clocks.simulatedReal += seconds;
    ++clocks.frames;
}

bool TakeFixedStep()
{
    // Frames that jitter round the step's length would otherwise take no step and then two.
    constexpr float SLACK = FIXED_DELTA_TIME / 4;
    // A first frame of 0.016 s passes, as 0.016 + 0.0042 exceeds 0.0167, and leaves about -0.0007
    // for the next frame to make up.
    if (s_clocks->unstepped + SLACK < FIXED_DELTA_TIME)
        return false;
    s_clocks->unstepped -= FIXED_DELTA_TIME;
    return true;
}

void Skip(double seconds)
{
    s_clocks->simulatedReal += seconds;
}

} // namespace rummage::Time
