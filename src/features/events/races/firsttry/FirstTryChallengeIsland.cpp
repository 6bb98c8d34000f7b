/*
 * Runs an island's small state machine: SetState starts the clip for a state and resets the timer,
 * and Update moves on when the clip's measured length has passed. Init must come first, as it
 * binds the card places and, for the islands between start and grand prize, the animator.
 */
#include "features/events/races/firsttry/FirstTryChallengeIsland.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "engine/values/Format.h"
#include "features/events/races/firsttry/FirstTryChallengeManager.h"

#include <algorithm>

namespace rummage {

// With a target of seven, islands 1 to 6 get an animator. The others keep a null one and zero
// durations, so their states still change but no clip plays.
void FirstTryChallengeIsland::Init(int islandIndex)
{
    SetState(State::IDLE);
    if (islandIndex >= 1 && islandIndex < FirstTryChallengeManager::TIER_TARGET) {
        m_animator = Bind<Animator>("AnimationContainer");
        m_hitAnimDuration = m_animator->LengthOf("FirstTryChallengeIslandFeedback");
        m_hideAnimDuration = m_animator->LengthOf("FirstTryChallengeIslandOut");
    }
    // Place 0 is named differently from the rest, which carry two digits: k = 3 binds
    // "OpponentCardPosition03".
    for (int k = 0; k < PLAYERS_POSITIONS; ++k)
        m_playersPositions[k]
            = Bind(k == 0 ? std::string("PlayerCardPosition") : Format("OpponentCardPosition{0:D2}", k));
}

void FirstTryChallengeIsland::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    if (!m_animator)
        return;
    switch (state) {
    case State::HIT_ANIMATION: m_animator->Play("FirstTryChallengeIslandFeedback"); break;
    case State::HIDE: m_animator->Play("FirstTryChallengeIslandOut"); break;
    case State::HIDEN:
        // Starts the sinking clip at 1 and stops the animator, so the island holds that pose
        // instead of playing the clip.
        m_animator->Play("FirstTryChallengeIslandOut", 1);
        m_animator->setSpeed(0);
        break;
    case State::IDLE: break;
    }
}

void FirstTryChallengeIsland::Hide(bool immediately)
{
    SetState(immediately ? State::HIDEN : State::HIDE);
}

Object& FirstTryChallengeIsland::GetPlayerPlacementAtIndex(int index) const
{
    // An index of 12 gives place 9 and a negative one gives the player's.
    return *m_playersPositions[size_t(std::clamp(index, 0, PLAYERS_POSITIONS - 1))];
}

void FirstTryChallengeIsland::Update()
{
    m_timer += Time::unscaledDeltaTime();
    if (m_state == State::HIDE && m_timer >= m_hideAnimDuration)
        SetState(State::HIDEN);
    else if (m_state == State::HIT_ANIMATION && m_timer >= m_hitAnimDuration)
        SetState(State::IDLE);
}

} // namespace rummage
