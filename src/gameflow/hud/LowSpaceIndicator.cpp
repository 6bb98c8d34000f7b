/*
 * Slides a banner in and out by polling the collector's free slots on each update. SetState starts
 * a phase with its timer at zero and the banner at that phase's first position, and Update eases
 * it from there. A level that starts or resumes reads the settings again and hides the banner at
 * once.
 */
#include "gameflow/hud/LowSpaceIndicator.h"

#include "base/Easing.h"
#include "config/Config.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "level/Level.h"
#include "level/collector/Collector.h"

namespace rummage {
namespace {

constexpr float APPEARING_DURATION = 0.25f;
constexpr float DISAPPEARING_DURATION = 0.25f;

} // namespace

void LowSpaceIndicator::Init(Collector& collector)
{
    m_collector = collector;
    m_visual = Bind<RectTransform>("Visual");
    SetState(State::HIDDEN);
    Level::OnStarted.Subscribe(this, &LowSpaceIndicator::OnLevelStarted);
    Level::OnResumed.Subscribe(this, &LowSpaceIndicator::OnLevelStarted);
}

void LowSpaceIndicator::OnLevelStarted()
{
    m_isSwitchedOn = Config::instance().GetValue("game.lowSpaceIndicator.enabled", false);
    m_threshold = Config::instance().GetValue("game.lowSpaceIndicator.threshold", 1);
    SetState(State::HIDDEN);
}

void LowSpaceIndicator::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    m_visual->setActive(state != State::HIDDEN);
    Place(state == State::SHOWING || state == State::DISAPPEARING ? 1 : 0);
}

// For a banner 80 units high, 0 gives -80, 0.25 gives -60 and 1 gives 0.
void LowSpaceIndicator::Place(float shown)
{
    m_visual->setAnchoredPosition({0, (shown - 1) * m_visual->height()});
}

void LowSpaceIndicator::Update()
{
    m_timer += Time::deltaTime();
    switch (m_state) {
    case State::HIDDEN:
        // With a threshold of 1 it appears at one free slot or none, once the collector has
        // stopped animating. Leaving, at two free slots, does not wait for that.
        if (m_isSwitchedOn && m_collector->free() <= m_threshold && !m_collector->animating())
            SetState(State::APPEARING);
        break;
    case State::APPEARING:
        Place(Easing::Apply(0.f, 1.f, m_timer, APPEARING_DURATION, Easing::OUT_CUBIC));
        if (m_timer >= APPEARING_DURATION)
            SetState(State::SHOWING);
        break;
    case State::SHOWING:
        if (m_collector->free() > m_threshold)
            SetState(State::DISAPPEARING);
        break;
    case State::DISAPPEARING:
        Place(Easing::Apply(1.f, 0.f, m_timer, DISAPPEARING_DURATION, Easing::IN_CUBIC));
        if (m_timer >= DISAPPEARING_DURATION)
            SetState(State::HIDDEN);
        break;
    }
}

} // namespace rummage
