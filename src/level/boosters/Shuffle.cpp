/*
 * Tosses the board's items through Board::Shuffle, then runs a cooldown and a rattle of haptic
 * ticks from Update. The two are independent: the cooldown counts seconds and the rattle counts
 * frames, so ticks may go on after the state is READY again.
 */
#include "level/boosters/Shuffle.h"

#include "app/audio/HapticsManager.h"
#include "app/effects/VisualEffectManager.h"
#include "config/Config.h"
#include "engine/scene/Time.h"
#include "level/board/Board.h"
#include "level/goals/Goals.h"

namespace rummage {
namespace {

constexpr int HAPTIC_TICKS = 20;
/// The rattle dies down: with this many ticks left it slows, and then turns light.
constexpr int SLOWER_TICKS = 16;
constexpr int LIGHT_TICKS = 11;

} // namespace

void Shuffle::Init(Board& board)
{
    m_board = board;
    Reset();
}

void Shuffle::SetState(State state)
{
    m_state = state;
    m_timer = 0;
}

bool Shuffle::Use(const Goals& goals, float assistFactor)
{
    if (m_state != State::READY)
        return false;
    m_board->Shuffle(goals.ForBoard(), assistFactor);
    VisualEffectManager::Play("shuffleWhirl", m_board->generationBounds().center());
    SetState(State::COOLDOWN);
    m_hapticsToPlay = HAPTIC_TICKS;
    OnUsed.Raise();
    return true;
}

void Shuffle::Update()
{
    m_timer += Time::deltaTime();
    TickHaptics();
    if (m_state == State::COOLDOWN && m_timer >= Config::instance().GetValue("game.boosts.shuffle.cooldownTime", 1.f))
        SetState(State::READY);
}

void Shuffle::TickHaptics()
{
    // The gap counts down only while ticks are left. A gap of 2 skips one frame and ticks on the
    // second.
    if (m_hapticsToPlay < 1 || m_skipUpdateHaptic-- >= 2)
        return;
    const bool isLight = m_hapticsToPlay-- <= LIGHT_TICKS;
    HapticsManager::Play(isLight ? EHapticType::LIGHT_IMPACT : EHapticType::MEDIUM_IMPACT);
    // Ticks 20 to 17 are followed by a gap of 2, ticks 16 to 12 by 4, and the light ones from 11
    // down by 8.
    m_skipUpdateHaptic = isLight ? 8 : m_hapticsToPlay < SLOWER_TICKS ? 4 : 2;
}

} // namespace rummage
