// The first-try challenge's grand prize: the player's card among up to six other finishers, the player's share in
// coins and how many share it. A tap opens it, another takes it; a pause takes it at once. Runs on unscaled time.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/values/Json.h"
#include "profile/records/Reward.h"

#include <vector>

namespace rummage {

class Animator;
class FirstTryChallengePlayerCard;

class RewardOverlayFirstTryChallengeGrandPrize : public Component {
public:
    enum class State { HIDDEN, ANIMATING_IN, ANIMATING_IDLE, ANIMATING_REWARDS, ANIMATING_OUT };

    static constexpr int NUM_OF_PLAYERS_EACH_ROW = 6;

    /// A hidden one that fills `parent`.
    static Ref<RewardOverlayFirstTryChallengeGrandPrize> Create(Object& parent, std::string_view path);

    void Init();
    /// Shows the share; the claim marks the result as shown in the same save. `finishedCallback` follows its end.
    void Animate(std::vector<Reward> rewards, Callback<> finishedCallback);
    /// Grants the share once, then plays out, or ends at once.
    void ClaimAndEnd(bool forceNoAnimation);
    State state() const { return m_state; }

private:
    void SetState(State state);
    void InitPlayers();
    void Update() override;
    void OnButtonClicked();
    void OnApplicationPause(bool paused);
    void End();

    Ref<Animator> m_mainAnimator;
    Callback<> m_finishedCallback;
    std::vector<Reward> m_reward;
    std::vector<Ref<FirstTryChallengePlayerCard>> m_cardsRow;
    Ref<FirstTryChallengePlayerCard> m_userCard;
    State m_state = State::HIDDEN;
    float m_timer = 0;
    float m_outAnimationTime = 0;
    bool m_readyToContinue = false;
    bool m_readyToSkip = false;
    bool m_isClaimed = false;
    Json m_addedParameters;
};

} // namespace rummage
