// The pearl board, "pearlChallengeRedesign": eighteen slots in three cards that open as purchases add up, a bar and a
// present for each row of three, and the final chest at the top. A purchase plays through before the next tap counts,
// and the board cannot be left while the final chest is on its way. After the end it offers the reminder once. When
// the time runs out while it shows, it turns to its extended look if pearls are left to spend, and otherwise closes.
#pragma once

#include "app/windows/Popup.h"
#include "features/events/challenges/pearl/PearlChallengeRedesignManager.h"

#include <array>

namespace rummage {

class Animator;
class Graphic;
class PearlChallengeRedesignElement;
class ScrollView;
class Text;
class TutorialOverlay;

class PearlChallengeRedesignPopup : public Popup {
public:
    static constexpr float PROGRESS_FILL_DURATION = 0.5f;
    static constexpr float SCROLL_TO_TOP_DURATION = 1.5f;
    static constexpr float SCROLL_TUTORIAL_DELAY = 0.7f;
    static constexpr float FILL_MAX_VALUE = 0.95f;

    /// A purchase, a row's or the chest's show is under way.
    bool isAnimating() const { return m_isAnimating; }

private:
    struct ProgressRow {
        Ref<Graphic> fill;
        Ref<Text> text;
        Ref<Object> presentIcon;
        Ref<Object> presentIconOpen;
        Ref<Object> tooltip;
        Ref<Object> feedbackContainer;
    };

    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnHide() override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

    void OnElementClicked(PearlChallengeRedesignElement& element, int saleNum, bool isLocked);
    Coroutine PlayPurchase(PearlChallengeRedesignElement& element, int saleNum);
    Coroutine FillRow(int rowIndex, float from, float to);
    Coroutine ShowRowReward(int rowIndex);
    void ShowChestRewardOverlay();
    void TryClosePopup(bool canceled);
    bool TryOpenExtendedPopup();
    void OnReminderPopupClosed(bool canceled);
    void ShowTutorialOverlay();
    Coroutine ShowScrollTutorial();
    void ShowLocks();
    void ShowOnlyTooltip(PearlChallengeRedesignElement& element);
    void RefreshWallet();
    void RefreshProgressRows();
    void RefreshLockedTexts();
    void RefreshPhase();
    void FollowTheEnd();
    bool isBusy() const;

    std::array<Ref<PearlChallengeRedesignElement>, 18> m_elements;
    std::array<ProgressRow, 6> m_rows;
    /// The locks of the second card, the third card and the chest.
    std::array<Ref<Object>, 3> m_locks;
    Ref<ScrollView> m_scrollView;
    Ref<TutorialOverlay> m_tutorialOverlay;
    Ref<Object> m_extendedTooltip;
    Ref<Object> m_chestTooltip;
    bool m_isAnimating = false;
    /// The status that the timer and the texts show.
    PearlChallengeStatus m_shownStatus = PearlChallengeStatus::LOCKED;
    /// The event's time ran when that was shown; a board opened after it, to be looked at, stays.
    bool m_wasRunning = false;
    enum class PendingTutorial { NONE, OVERLAY, SCROLL } m_pendingTutorial = PendingTutorial::NONE;
};

} // namespace rummage
