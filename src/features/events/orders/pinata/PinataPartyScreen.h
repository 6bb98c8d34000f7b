// The screen "pinataPartyScreen": the bat wallet, three pinatas of rising cost, the bar toward the next gift and the
// drawer of all twelve, and the event's time. Breaking a pinata plays the break overlay; its candies then fly to the
// bar, which fills, and every gift reached is granted in turn, the twelfth with a reward overlay. It keeps the prices
// that it opened with, and leaves by itself if the event is cleared under it.
#pragma once

#include "engine/values/DateTime.h"
#include "features/events/common/EventScreen.h"

#include <array>
#include <vector>

namespace rummage {

class Animator;
class PinataBreakOverlay;
class PinataEventRewardsTrackerElement;
class PinataItem;
class PinataPartyEventProgressElement;
class Text;

class PinataPartyScreen : public EventScreen {
public:
    enum class State {
        ARRIVING,
        ANIM_IN,
        IDLE,
        PROGRESS_FILL,
        SHOW_REWARD_OVERLAY,
        ACTIVE_PINATA_BREAK,
        FADING_OUT,
        PARTICLES_FLY_TO_BAR,
        SHOW_REWARD_SWAP,
    };

    struct CandyReward {
        int min = 0;
        int max = 0;
    };

    static constexpr float PROGRESS_DURATION = 0.5f;
    static constexpr float SHOW_REWARD_SWAP_DURATION = 1;
    static constexpr int FREE_PINATA_CANDIES = 20;
    static constexpr std::string_view REWARD_OVERLAY = "RewardOverlayPinataParty";

    State state() const { return m_state; }
    bool IsInputEnabled() const override;
    /// The candy target of the next gift once the candies reach it; 0 otherwise, and after the last gift.
    int GetReachedGiftPrice() const;

private:
    void OnInit() override;
    void RefreshVisual() override;
    void OnLanguageChanged(const std::string& languageID) override;
    void OnArrived() override;
    void OnLeaving() override;
    bool IsLeaving(const std::string& name) override;
    void OnEventButtonClicked(const std::string& name) override;
    bool ownsButton(std::string_view name) const override;
    bool& showedTutorial() override { return m_tutorialShown; }
    void Update() override;

    void SetState(State state);
    void RunStateFrame();
    void CreatePinataItems();
    void RefreshWallet();
    void RefreshTimer();
    void ShowTutorialHand();
    bool TryExit();
    void EndEventAndLeave();
    bool IsEventGone() const;
    static bool IsTouchOn(const Object& target);

    void OnPinataItemBreakButtonClicked(int pinataNum);
    void OnPinataItemBreakButtonDisabledClicked();
    void OnPinataItemClosed(int candiesCollected, int pinataNum);
    void SetPinatasInteractable(bool interactable);

    void StartProgressFill();
    void RunProgressFill();
    void GrantGift();
    void ClaimGift(int number, const std::vector<Reward>& rewards);

    State m_state = State::ARRIVING;
    float m_timer = 0;
    bool m_tutorialShown = true;
    /// The event that the screen opened with, and its prices then.
    DateTime m_eventStart;
    std::vector<int> m_breakCosts;
    std::vector<CandyReward> m_candyAmount;
    float m_startProgressAmount = 0;
    float m_endProgressAmount = 0;
    int m_lastActivePinataNum = -1;
    int m_lastCandiesCollected = 0;
    /// What the gift being claimed holds, from its reward swap to its grant.
    std::vector<Reward> m_giftRewards;
    float m_particlesFlyDuration = 0;
    float m_inDuration = 0;

    std::array<Ref<PinataItem>, 3> m_pinataItems;
    Ref<PinataEventRewardsTrackerElement> m_tracker;
    Ref<PinataPartyEventProgressElement> m_progress;
    Ref<PinataBreakOverlay> m_breakOverlay;
    Ref<Animator> m_animator;
    Ref<Text> m_walletText;
    Ref<Text> m_timerText;
    Ref<Object> m_walletTooltip;
};

} // namespace rummage
