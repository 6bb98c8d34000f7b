// One island of the first-try challenge's path: ten places for cards, a tap for its tooltip, a bump when the first
// card lands on it, and a sinking once the path has moved past it. Runs on unscaled time.
#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace rummage {

class Animator;

class FirstTryChallengeIsland : public Component {
public:
    enum class State { IDLE, HIT_ANIMATION, HIDE, HIDEN };

    static constexpr int PLAYERS_POSITIONS = 10;

    /// Once; `islandIndex` 0 is the start and TIER_TARGET the grand prize's, neither of which sinks.
    void Init(int islandIndex);
    void SetState(State state);
    /// Sinks it, or shows it sunk at once.
    void Hide(bool immediately);
    void PlayHitAnimation() { SetState(State::HIT_ANIMATION); }
    /// Placement 0 is the player's; the index is held to 0..9.
    Object& GetPlayerPlacementAtIndex(int index) const;
    bool CanPlayTooptip() const { return m_state != State::HIDE && m_state != State::HIDEN; }

private:
    void Update() override;

    State m_state = State::IDLE;
    float m_timer = 0;
    float m_hitAnimDuration = 0;
    float m_hideAnimDuration = 0;
    std::array<Ref<Object>, PLAYERS_POSITIONS> m_playersPositions;
    Ref<Animator> m_animator;
};

} // namespace rummage
