// The popup "starSalePopup": the event's ladder of tier cards, the time left, the promotion's price and its buy
// button. It brings the cards up to the stars won since the last look, unlocks them one by one after a purchase, and
// after the event counts up the coins won and handles the reminder.
#pragma once

#include "app/windows/Popup.h"
#include "engine/values/DateTime.h"

#include <string>
#include <vector>

namespace rummage {

class Countdown;
class ScrollView;
class SoundEffect;
class StarSaleCard;
class Text;
class TutorialOverlay;

class StarSalePopup : public Popup {
public:
    enum class State {
        INITIAL,
        FADING_IN,
        WAITING_ENTRY_DELAY,
        ANIMATING_PROGRESS,
        ANIMATING_PROMOTION_PURCHASED,
        IDLE
    };

    static constexpr std::string_view CARD_TEMPLATE = "StarSaleCard";
    static constexpr float ENTRY_PROGRESS_ANIMATION_DELAY = 0.1f;
    static constexpr float ENTRY_PROGRESS_CARD_STEP_DELAY = 0.45f;
    static constexpr float PROMOTION_PURCHASED_CARD_STEP_DELAY = 0.15f;
    static constexpr float COINS_AMOUNT_ANIMATION_DURATION = 1;
    static constexpr float SMOOTH_SCROLL_DURATION = 0.5f;

protected:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnHide() override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

private:
    void PopulateCards();
    void ClearCards();
    void SetState(State state);
    void UpdateStateMachine();
    void StepCards(float delay, const std::function<bool(StarSaleCard&)>& step);
    void HideAllCardTooltips();
    void ScrollToCard();
    void ScrollToCard(size_t index);
    void ShowBuyOrClaim();
    /// Counts the coins won up from nought, as the popup shows them after the event.
    void CountCoinsWon();
    void OnEventEnded();
    void UpdateCoinCount();
    void OnPurchaseComplete(bool success);
    void TryClosePopup(bool canceled);
    bool TryOpenExtendedPopup();
    void CloseWith(bool canceled);
    void StopLoop();

    Ref<Object> m_cardsContainer;
    Ref<ScrollView> m_scroll;
    Ref<Countdown> m_countdown;
    Ref<Text> m_amountText;
    Ref<TutorialOverlay> m_tutorial;
    std::vector<Ref<StarSaleCard>> m_cards;
    State m_state = State::INITIAL;
    float m_timer = 0;
    bool m_hasPendingEntryProgressAnimation = false;
    int m_entryProgressCurrentStars = 0;
    bool m_hasPendingPromotionPurchasedAnimation = false;
    size_t m_cardIndex = 0;
    float m_cardStepTimer = 0;
    int m_previousStarsAtPopupOpen = 0;
    int m_scoreLoopEffectCount = 0;
    Ref<SoundEffect> m_soundLoop;
    /// The coin count after the event: seconds run, and its target; below 0 when none runs.
    float m_coinCountTime = -1;
    int m_coinCountTarget = 0;
    bool m_wasScrolling = false;
    bool m_purchaseInProgress = false;
};

} // namespace rummage
