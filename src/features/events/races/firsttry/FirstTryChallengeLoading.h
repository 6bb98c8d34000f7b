// The challenge's matchmaking, once a run: a counter climbs to 100 players while up to 100 cards pop in, and a tap
// sends it away. Runs on unscaled time; a pause ends it at once.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <vector>

namespace rummage {

class Animator;
class FirstTryChallengePlayerCard;
class TextGroup;

class FirstTryChallengeLoading : public Component {
public:
    enum class State { HIDDEN, ANIMATING_IN, LOADING_ANIMATION, IDLE, ANIMATING_OUT };

    /// Once; hides it.
    void Init();
    /// Shows it; `finishedCallback` runs once it has gone.
    void Animate(Callback<> finishedCallback);
    /// Gone at once, or by its out animation.
    void ClaimAndEnd(bool forceNoAnimation);
    State state() const { return m_state; }

private:
    void SetState(State state);
    void InitPlayers();
    void Update() override;
    void OnButtonClicked();
    void OnApplicationPause(bool paused);
    void SetCount(int count);
    void End();

    Ref<Animator> m_mainAnimator;
    Ref<TextGroup> m_playersAmountText;
    Callback<> m_finishedCallback;
    std::vector<Ref<FirstTryChallengePlayerCard>> m_cards;
    State m_state = State::HIDDEN;
    float m_timer = 0;
    float m_loadingDuration = 0;
    bool m_readyToContinue = false;
    int m_lastShownCard = 0;
    bool m_outAnimationStarted = false;
};

} // namespace rummage
