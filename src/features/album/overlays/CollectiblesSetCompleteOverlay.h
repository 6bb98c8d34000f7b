// A completed set celebrated: its cards with the last one flying in, its bar filling, and its reward, granted with
// the mark that the set is paid in one save. A tap then closes it.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "features/album/AlbumCatalogue.h"
#include "profile/records/Reward.h"

#include <vector>

namespace rummage {

class Animator;
class CollectiblesCardElement;
class RewardReceiveFeedback;

class CollectiblesSetCompleteOverlay : public Component {
public:
    enum class State {
        HIDDEN,
        ANIMATING_IN,
        ANIMATING_LAST_CARD,
        ANIMATING_PROGRESS,
        ANIMATING_REWARD_FEEDBACK,
        ANIMATING_COMPLETE,
        WAITING_TO_CONTINUE,
        ANIMATING_OUT,
        DONE
    };

    static constexpr std::string_view TEMPLATE = "CollectiblesSetCompleteOverlay";
    static constexpr int MAX_CARDS_IN_SET = 9;

    /// A hidden overlay that fills `parent`.
    static Ref<CollectiblesSetCompleteOverlay> Create(Object& parent);

    /// Starts the sequence; `closeCallback` runs once, when it has gone.
    void Animate(const CardsSet& set, Callback<> closeCallback);
    bool isShowing() const { return m_state != State::HIDDEN && m_state != State::DONE; }
    /// Leaves WAITING_TO_CONTINUE.
    void OnButtonClicked();
    State state() const { return m_state; }

private:
    void Init();
    void Update() override;
    void SetState(State state);
    void ShowProgress(float fill);

    State m_state = State::HIDDEN;
    float m_timer = 0;
    float m_lastCardAnimationDuration = 0;
    float m_progressAnimationDuration = 0.33f;
    float m_rewardFeedbackAnimationDuration = 0.33f;
    float m_progressInitialValue = 0;
    CardsSet m_set;
    std::vector<Reward> m_rewards; ///< One roll: shown, flown and granted.
    Callback<> m_closeCallback;
    std::vector<Ref<CollectiblesCardElement>> m_cards;
    Ref<Animator> m_animator;
    Ref<RewardReceiveFeedback> m_rewardFeedback;
};

} // namespace rummage
