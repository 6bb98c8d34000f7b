// The popup "foodTruckSalePopup": the two cards of the step on offer, free or for sale, the step dots, the bottom bar
// with a ticket a step, the decorations that each step adds to the truck, and the final reward. It acts only on the
// sale it was opened on: once that has ended, its buttons take and buy nothing, and it closes when no step is under
// way.
#pragma once

#include "app/windows/Popup.h"
#include "features/sales/offers/foodtruck/FoodTruckSaleManager.h"
#include "profile/records/Reward.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace rummage {

class Animator;
class Button;
class RewardElement;
class Countdown;
class Text;

class FoodTruckSalePopup : public Popup {
public:
    using ESet = FoodTruckSaleManager::ESet;
    /// Reward containers a card: container n lays out n rewards.
    static constexpr int MAX_REWARD_CONTAINERS = 10;
    /// Dots, tickets, decorations and final rewards.
    static constexpr int MAX_PROGRESS_STEPS = 7;

    /// The decorations (0 to 6) of each step, for a ladder of `steps` steps, in this sale's order.
    const std::vector<std::vector<int>>& DecorationsOf(int steps) const;

protected:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;
    Object& animatingElement() const override { return *m_frame; }

private:
    struct Card {
        std::string root;
        std::array<Ref<Object>, MAX_REWARD_CONTAINERS> containers;
        Ref<Button> freeButton;
        Ref<Button> buyButton;
        Ref<Text> priceText;
    };

    void BindCard(Card& card, ESet set);
    /// Shuffles the default layouts with the sale's seed.
    void FillAnimationsList();
    void Refresh();
    void RefreshCards();
    void RefreshCard(Card& card, ESet set);
    void RefreshProgressBar();
    void RefreshBottomBar();

    void OnFreeSetSelected(ESet set);
    void OnBuySet(ESet set);
    void ProvideFinalReward();
    /// Shows what a card gave, from a free step or a purchase; the free step is taken and granted at the claim.
    void ProvideSaleReward(ESet set, bool claimWithoutEvent, std::vector<Reward> rewards);
    /// A card whose payment clears once its sale has ended takes no step: the popup closes, and what the store paid
    /// is shown over the home screen.
    void ShowPaidPastTheEnd(std::vector<Reward> rewards);
    /// The step's sequence once its rewards are claimed: cards back, dot, ticket, decorations, bottom bar.
    void PlayStepTaken();
    /// The sale shown still takes steps, and nothing else is under way.
    bool isShownSaleSelling() const;
    float TicketLength(int ticket) const;

    Ref<Object> m_frame;
    Ref<Countdown> m_countdown;
    std::array<Card, 2> m_cards;
    Ref<Animator> m_saleCardsContainerAnimator;
    Ref<Animator> m_progressAnimator;
    std::array<Ref<Object>, MAX_PROGRESS_STEPS> m_dotsProgress;
    std::array<Ref<Animator>, MAX_PROGRESS_STEPS> m_ticketsProgress;
    std::array<Ref<Animator>, MAX_PROGRESS_STEPS> m_decorationProgress;
    std::array<Ref<RewardElement>, MAX_PROGRESS_STEPS> m_finalRewards;
    Ref<Object> m_bottomFreeBtn;
    Ref<Object> m_bottomClaimBtn;
    /// Stands in the cards' place once every step is taken.
    Ref<Object> m_feastReady;
    std::map<int, std::vector<std::vector<int>>> m_decorationProgressByHabit;
    std::string m_shownSale;
    bool m_isBusy = false;
};

} // namespace rummage
