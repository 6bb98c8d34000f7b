/*
 * Gathers frames and unscaled time for at least half a second, shows their quotient and starts
 * over: 31 frames in 0.52 seconds read as 60 FPS.
 */
#include "tools/debugmenu/FpsMeter.h"

#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace rummage {
namespace {

constexpr float PERIOD = 0.5f;

} // namespace

void FpsMeter::OnCreate()
{
    m_text = Bind<Text>("FpsText");
}

void FpsMeter::Update()
{
    m_elapsed += Time::unscaledDeltaTime();
    ++m_frames;
    if (m_elapsed < PERIOD)
        return;
    m_text->setText(fmt::format("{0} FPS", std::lround(m_frames / m_elapsed)));
    m_elapsed = 0;
    m_frames = 0;
}

} // namespace rummage
