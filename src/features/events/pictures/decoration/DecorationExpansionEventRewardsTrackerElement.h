// The decoration screen's drawer of reward tiers: a card for each, with its reward (a chest for the last), its lock
// and check mark and the connectors between cards. It opens over the screen and scrolls to the tier worked towards.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace rummage {

class Animator;
class RewardElement;
class ScrollView;
class Text;
class TooltipRewards;

class DecorationExpansionEventRewardsTrackerElement : public Component {
public:
    enum class State { OPEN = 0, CLOSED = 1 };

    /// One tier's card; a part that the card lacks stays empty.
    struct TierVisual {
        Ref<Object> root;
        bool isChest = false;
        bool isFirst = false;
        Ref<Object> lockIcon;
        Ref<Object> completeIcon;
        Ref<Object> rewardIncompleteBackground;
        Ref<Object> rewardCompleteBackground;
        Ref<Object> progressIncompleteBackground;
        Ref<Object> progressCompleteBackground;
        Ref<Text> progressText;
        Ref<Object> closedChest;
        Ref<Object> openChest;
        Ref<Object> rewardObject;
        Ref<RewardElement> rewardElement;
        Ref<TooltipRewards> chestTooltipRewards;
        Ref<Object> progressStart;
        Ref<Object> progressEnd;
        Ref<Object> progressStartActive;
        Ref<Object> progressEndActive;
    };

    /// Binds its children, closed, and builds the cards.
    void Init();
    bool isOpen() const { return m_state == State::OPEN; }
    /// Opens it, or closes it when open: both of its buttons do this.
    void OnOpenButtonClicked();
    void CloseRewardDrawer();
    /// Redraws every card for the progress of now.
    void UpdateRewardStatus();
    /// Centres card k, from 1.
    void ScrollToTier(int tierNum);

private:
    void InitProgressRewards();
    void UpdateTierVisual(TierVisual& node, int rewardTier);
    void UpdateTierVisualInternal(TierVisual& node, int rewardIndex, int currentProgressTier, bool initializing);
    void UpdateButtons();
    void StopChestTooltips();

    State m_state = State::CLOSED;
    Ref<Animator> m_rewardAnimator;
    Ref<Object> m_openButton;
    Ref<Object> m_closeButton;
    Ref<ScrollView> m_scrollRect;
    bool m_didInitProgressRewards = false;
    std::vector<TierVisual> m_tierVisuals;
};

} // namespace rummage
