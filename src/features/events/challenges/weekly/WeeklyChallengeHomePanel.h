// The weekly challenge's panel on the home panel. After a won level it flies the level's goal items into its bar,
// fills it, claims every tier that became full while the prize swaps, and carries the rest into the next tier. The
// first time, it unlocks in front of the panel's buttons and leads into the tiers popup.
#pragma once

#include "home/HomePanelWidget.h"

namespace rummage {

class RewardReceiveFeedback;
class WeeklyChallengeProgress;

class WeeklyChallengeHomePanel : public HomePanelWidget {
public:
    /// Seconds for which a prize that has just been won stays in view.
    static constexpr float REWARD_DURATION = 2;

    void Init() override;
    void Refresh() override;
    bool isGoingToShowPopupOrScreen() const override;
    /// Destroys a label in flight.
    void ResetButton() override;

    /// Its step of the intro: counts the last level's goal items in, and claims full tiers.
    void Animate();
    bool animating() const { return m_animating; }
    bool isGoingToShowFTUE() const;
    /// The unlock, after which the tiers popup opens.
    void ShowFTUE();
    /// While the unlock plays, the panel takes no input.
    static bool isShowingFTUE();
    /// False makes the unlock due again in this run, while the player has yet to see it.
    static void setShowingFTUEStarted(bool started);

private:
    void Update() override;
    void OnDisable() override;
    bool IsFeatureActive() const;
    bool HasAnimation() const;
    void OnClicked();
    Coroutine FlyLabel(int amount);
    Coroutine AnimateBar();
    Coroutine FillBar();
    Coroutine ClaimTier();
    Coroutine PlayFTUE();
    /// Puts the panel back in its place and ends the showing, whether it played through or was stopped.
    void EndFTUE();
    /// The home panel's layer for the first unlock, made on its first use.
    Object& FrontPanel() const;

    Ref<WeeklyChallengeProgress> m_progress;
    Ref<Object> m_unlockedContainer;
    Ref<Object> m_lockedContainer;
    Ref<Object> m_offlineContainer;
    Ref<Object> m_label;
    Ref<RewardReceiveFeedback> m_rewardFeedback;
    /// Where the panel stood before its first unlock lifted it over the buttons; empty outside the showing.
    Ref<Object> m_placeBeforeFTUE;
    float m_rewardDuration = 0;
    bool m_animating = false;
    bool m_isSwapping = false;
};

} // namespace rummage
