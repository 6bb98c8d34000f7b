/*
 * Shows the level's remaining time and picks the one effect that plays around it. Events start the
 * freeze and extra-time states, while Update ends extra time, writes the text and then lets
 * UpdateWarnings choose the warnings from the value just shown. The level already owns any added
 * seconds, so m_timeAdded holds back the part not yet displayed and shrinks to zero. State changes
 * go through SetState, which keeps containers, arrow and clip in step.
 */
#include "gameflow/hud/TimeCounter.h"

#include "app/audio/SoundEffectManager.h"
#include "base/SmoothDamp.h"
#include "config/Config.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/values/Checked.h"
#include "engine/values/Format.h"
#include "level/Level.h"
#include "level/boosters/FreezeTime.h"
#include "level/specials/ExtraTimeItem.h"

#include <algorithm>

namespace rummage {
namespace {

using enum TimeCounter::ETimerState;

/// The frost thaws this long before the freeze ends, as a warning.
constexpr float FREEZE_TIME_EFFECT_STOPPING_DURATION = 3.5f;
/// Of the extra-time clip.
constexpr float COUNT_IN_SHARE = 0.33f;
// In whole seconds as displayed: the mark 30 matches anything from 30 up to, but not including,
// 31.
constexpr int LOW_TIME_MARKS[]{60, 30, 20};
/// Longer than a second, so that each mark warns once.
constexpr float WARNING_COOLDOWN = 1.5f;

// A container is active in the one state it is paired with, and a state may own several, as
// OUT_OF_TIME does. IDLE has none, so it turns them all off.
constexpr std::pair<const char*, TimeCounter::ETimerState> STATE_CONTAINERS[]{
    {"ExtraTimeContainer", EXTRA_TIME},
    {"LowTimeContainer", LOW_TIME},
    {"OutOfTimeContainer", OUT_OF_TIME},
    {"BackgroundColorTint", OUT_OF_TIME},
    {"FreezeTimeContainer", FREEZE},
};

} // namespace

// Fractions are cut off, not rounded, and seconds are padded to two digits: 65.9 gives "1:05".
std::string TimeCounter::FormatTime(float seconds)
{
    const int whole = TruncateToInt(seconds);
    return Format("{0:D1}:{1:D2}", whole / 60, whole % 60);
}

void TimeCounter::Init(Level& level)
{
    m_types = {ItemType::CLOCK};
    m_level = level;
    m_timerText = Bind<Text>("TimerText");
    m_clockAnimator = Bind<Animator>("AnimationContainer");
    m_arrowAnimator = Bind<Animator>("TimerArrow");
    m_extraTimeAnimationDuration = m_clockAnimator->LengthOf("TimerExtraTimeFeedback");

    Level::OnStarted.Subscribe(this, &TimeCounter::Reset);
    Level::OnResumed.Subscribe(this, &TimeCounter::Reset);
    ExtraTimeItem::OnDeactivated.Subscribe(this, [this](ExtraTimeItem&, float timeToAdd) { CountIn(timeToAdd); });
    FreezeTime::OnUsed.Subscribe(this, &TimeCounter::OnFreezeTimeUsed);
    FreezeTime::OnDone.Subscribe(this, [this] { SetState(IDLE); });
    OnInitCallback();
}

// Settings are read again for each level. Seconds still waiting to be counted in are dropped, or
// they would be subtracted from the new level's time.
void TimeCounter::Reset()
{
    const Config& config = Config::instance();
    m_lowTimeWarningEnabled = config.GetValue("game.lowTimeWarning.enabled", false);
    m_outOfTimeWarningEnabled = config.GetValue("game.outOfTimeWarning.enabled", false);
    m_outOfTimeWarningThreshold = config.GetValue("game.outOfTimeWarning.threshold", 5.f);
    m_timeAdded = 0;
    m_clockAnimator->Rebind();
    m_arrowAnimator->Rebind();
    SetState(IDLE);
    StopAllCoroutines();
}

void TimeCounter::SetState(ETimerState state)
{
    m_state = state;
    for (const auto& [container, shownIn] : STATE_CONTAINERS)
        Bind(container)->setActive(shownIn == state);
    m_arrowAnimator->setSpeed(state == FREEZE || state == EXTRA_TIME ? 0 : 1);

    switch (state) {
    case IDLE: m_clockAnimator->Play("Pause"); break;
    case FREEZE: m_clockAnimator->Play("FreezeTime"); break;
    case EXTRA_TIME:
        m_clockAnimator->Play("ExtraTime");
        SoundEffectManager::Play("extraTimeBoosterActivatePhase2");
        m_extraTimeAnimationTimer = m_extraTimeAnimationDuration;
        break;
    case LOW_TIME:
        if (m_lowTimeWarningEnabled) {
            m_clockAnimator->Play("LowTime");
            ReturnToIdleAfter(m_clockAnimator->LengthOf("TimerLowTimeFeedback"));
        }
        break;
    case OUT_OF_TIME:
        if (m_outOfTimeWarningEnabled)
            m_clockAnimator->Play("OutOfTime");
        break;
    }
}

void TimeCounter::ReturnToIdleAfter(float seconds)
{
    After(seconds, [this] { SetState(IDLE); });
}

void TimeCounter::CountIn(float timeToAdd)
{
    m_timeAdded = timeToAdd;
    SetState(EXTRA_TIME);
}

void TimeCounter::OnFreezeTimeUsed()
{
    SetState(FREEZE);
    ReturnToIdleAfter(
        Config::instance().GetValue("game.boosts.freezeTime.duration", 0.f) - FREEZE_TIME_EFFECT_STOPPING_DURATION);
}

void TimeCounter::Update()
{
    // The clip's end is timed on unscaled time, whereas the counting below follows scaled time.
    m_extraTimeAnimationTimer -= Time::unscaledDeltaTime();
    if (m_state == EXTRA_TIME && m_extraTimeAnimationTimer <= 0)
        SetState(IDLE);

    m_timeAdded = SmoothDamp(
        m_timeAdded, 0, m_timeAnimationSmoothing, COUNT_IN_SHARE * m_extraTimeAnimationDuration, Time::deltaTime());
    // Smoothing only creeps towards zero, so the last fraction of a second is dropped at once.
    if (m_timeAdded < 1)
        m_timeAdded = 0;

    // With 40 seconds left and 30 of them not yet counted in, this shows 10 and then climbs to 40.
    const float shown = std::max(m_level->timeRemaining() - m_timeAdded, 0.f);
    m_timerText->setText(FormatTime(shown));
    UpdateWarnings(shown);
}

void TimeCounter::UpdateWarnings(float shown)
{
    m_warningCooldown -= Time::deltaTime();
    // Marks are tested in IDLE alone, so a freeze or an extra-time clip is not cut short by one.
    if (m_state == IDLE && m_warningCooldown <= 0 && std::ranges::count(LOW_TIME_MARKS, TruncateToInt(shown)) > 0) {
        SetState(LOW_TIME);
        m_warningCooldown = WARNING_COOLDOWN;
    }

    // Adding back the held seconds keeps a low display from raising the alarm during a count-in: 4
    // shown with 30 pending is 34, well above a threshold of 5.
    const bool isRunningOut = shown + m_timeAdded <= m_outOfTimeWarningThreshold;
    if (isRunningOut != (m_state == OUT_OF_TIME))
        SetState(isRunningOut ? OUT_OF_TIME : IDLE);
}

} // namespace rummage
