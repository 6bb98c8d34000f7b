/*
 * Runs the freeze's visuals as a small state machine with one timer, which SetState restarts on
 * each change. FreezeTime::OnUsed starts it, and Update then leads it from APPEARING through
 * VISIBLE and DISAPPEARING to HIDDEN. It times itself from the config and does not listen for the
 * end of the freeze. Level events can cut it short, and disabling the component clears it.
 */
#include "level/boosters/FreezeTimeOverlay.h"

#include "app/audio/HapticsManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/effects/VisualEffectManager.h"
#include "base/Easing.h"
#include "config/Config.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "level/Level.h"
#include "level/boosters/FreezeTime.h"

namespace rummage {
namespace {

constexpr float APPEARING_DURATION = 0.25f;
constexpr float DISAPPEARING_DURATION = 0.5f;

} // namespace

void FreezeTimeOverlay::OnCreate()
{
    m_canvasGroup = object().GetInChildren<CanvasGroup>();
    SetState(State::HIDDEN);
}

void FreezeTimeOverlay::OnEnable()
{
    Level::OnStarted.Subscribe(this, &FreezeTimeOverlay::Clear);
    Level::OnResumed.Subscribe(this, &FreezeTimeOverlay::Clear);
    // Only a fully visible overlay fades out when the level is cleared; in any other state it goes
    // at once.
    Level::OnCleared.Subscribe(this, [this] { m_state == State::VISIBLE ? SetState(State::DISAPPEARING) : Clear(); });
    FreezeTime::OnUsed.Subscribe(this, [this] { SetState(State::APPEARING); });
}

void FreezeTimeOverlay::OnDisable()
{
    Level::OnStarted.Unsubscribe(this);
    Level::OnResumed.Unsubscribe(this);
    Level::OnCleared.Unsubscribe(this);
    FreezeTime::OnUsed.Unsubscribe(this);
    Clear();
}

void FreezeTimeOverlay::Clear()
{
    VisualEffect::Clear(m_visualEffect);
    SoundEffect::Clear(m_soundEffect);
    SetState(State::HIDDEN);
}

void FreezeTimeOverlay::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    if (m_canvasGroup) {
        m_canvasGroup->setActive(state != State::HIDDEN);
        // This is the opacity at which each state's fade begins, so nothing jumps before the next
        // Update.
        m_canvasGroup->setOpacity(state == State::VISIBLE || state == State::DISAPPEARING ? 1 : 0);
    }

    switch (state) {
    case State::HIDDEN: break;
    case State::APPEARING:
        // Ends a loop that may still be playing from an earlier freeze. The start and end sounds
        // are not kept, so Clear stops only the loop.
        SoundEffect::Clear(m_soundEffect);
        SoundEffectManager::Play("freezeTimeStart");
        HapticsManager::Play(EHapticType::HEAVY_IMPACT);
        StartSnow();
        break;
    case State::VISIBLE: m_soundEffect = SoundEffectManager::Play("freezeTimeLoop", {.loop = true}); break;
    case State::DISAPPEARING:
        SoundEffect::Clear(m_soundEffect);
        SoundEffectManager::Play("freezeTimeEnd");
        // The reference is kept after Stop, so that Clear or the next StartSnow can still remove
        // the effect.
        if (m_visualEffect)
            m_visualEffect->Stop();
        break;
    }
}

// Projects two opposite corners of the overlay onto the ground and stretches the snow between
// them. Corners at x -3 and 3, z -5 and 7 give a centre of (0, 1) and a size of 6 by 12. The
// absolute values keep the size positive whichever corner lies further along an axis.
void FreezeTimeOverlay::StartSnow()
{
    const Rect area = object().GetOrAdd<RectTransform>().worldRect();
    const Vec3 near = Camera::main()->ScreenPointToGround(area.min);
    const Vec3 far = Camera::main()->ScreenPointToGround(area.max);
    VisualEffect::Clear(m_visualEffect);
    m_visualEffect = VisualEffectManager::Play("freezeTimeOverlay", (near + far) / 2.f);
    if (m_visualEffect)
        m_visualEffect->setShapeScale({std::abs(far.x - near.x), 1, std::abs(far.z - near.z)});
}

void FreezeTimeOverlay::Update()
{
    m_timer += Time::deltaTime();
    const auto fade = [this](float from, float to, float duration, State next) {
        m_canvasGroup->setOpacity(Easing::Apply(from, to, m_timer, duration, Ease::OUT_QUADRATIC));
        // Checked after the opacity is set, so the next state's own opacity has the last word.
        if (m_timer >= duration)
            SetState(next);
    };
    switch (m_state) {
    case State::HIDDEN: break;
    case State::APPEARING: fade(0, 1, APPEARING_DURATION, State::VISIBLE); break;
    case State::VISIBLE:
        // Leaves room for the fade out: with a duration of 10, this state lasts 9.5 seconds.
        if (m_timer >= Config::instance().GetValue("game.boosts.freezeTime.duration", 0.f) - DISAPPEARING_DURATION)
            SetState(State::DISAPPEARING);
        break;
    case State::DISAPPEARING: fade(1, 0, DISAPPEARING_DURATION, State::HIDDEN); break;
    }
}

} // namespace rummage
