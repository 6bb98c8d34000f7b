/*
 * Presents the current step of the sale and carries the player's choice on it back to the sale
 * manager. Refresh reads the step count, cards and rewards afresh from the manager; the popup
 * itself remembers only which sale it shows, whether a claim or step is under way, and the
 * shuffled decorations. A free card goes straight to the reward overlay, a bought one goes through
 * the store first, and both meet in ProvideSaleReward. The overlay's claim callback then leads to
 * PlayStepTaken, which plays the change and frees the popup for the next click. The busy flag ties
 * these stages together: while it is set, clicks and the closing of an ended sale wait.
 */
#include "features/sales/offers/foodtruck/FoodTruckSalePopup.h"

#include "ads/AdvertisingManager.h"
#include "analytics/AnalyticsManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "economy/rewards/RewardElement.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/values/Random.h"
#include "features/events/common/Countdown.h"
#include "features/sales/offers/steps/RewardOverPopups.h"
#include "home/MainScreen.h"
#include "profile/Profile.h"
#include "profile/sales/ProfileOfferSales.h"
#include "store/StoreManager.h"
#include "store/purchases/PurchaseHelper.h"
#include "store/purchases/PurchaseLoadingOverlay.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

using ESet = FoodTruckSaleManager::ESet;

FoodTruckSaleManager& Sale()
{
    return FoodTruckSaleManager::instance();
}

/// The decorations of each step before shuffling, for four to seven steps; every layout uses all seven.
const std::map<int, std::vector<std::vector<int>>>& DefaultLayouts()
{
    // Built once and shared, so callers must copy a layout before shuffling it. The outer key
    // counts the free step too: a ladder of five paid steps uses the entry for 6.
    static const std::map<int, std::vector<std::vector<int>>> layouts{
        {4, {{0, 1}, {2, 3}, {4}, {5, 6}}},
        {5, {{0, 1}, {2, 3}, {4}, {5}, {6}}},
        {6, {{0, 1}, {2}, {3}, {4}, {5}, {6}}},
        {7, {{0}, {1}, {2}, {3}, {4}, {5}, {6}}},
    };
    return layouts;
}

/// Whether the sale's state is known: not while the clock or the store's catalogue is missing.
bool IsSaleKnown()
{
    return Sale().initialized() && Sale().status() != FoodTruckSaleStatus::OFFLINE;
}

/// What a card gives, in the home panel's overlay over the popups.
void PlayCardRewards(std::vector<Reward> rewards, bool claimWithoutEvent, Callback<> afterClaim)
{
    // The overlay is asked for visuals only because the grant is made elsewhere: by the store for
    // a bought card, by TakeFreeStep or PayPastItsEnd for a free one.
    PlayRewardOverPopups(MainScreen::instance(), std::move(rewards),
        {.rewardName = std::string(FoodTruckSaleManager::SALE_NAME),
            .titleText = StringManager::GetString("foodTruckSaleRewardTitle"),
            .claimWithoutEvent = claimWithoutEvent,
            .onlyVisual = true,
            .afterClaimCallback = std::move(afterClaim)});
}

std::string ContainerName(int count)
{
    // Pads to two digits to match the object names: 3 gives "Rewards03", 10 gives "Rewards10".
    return count < 10 ? fmt::format("Rewards0{}", count) : fmt::format("Rewards{}", count);
}

std::string TicketClip(int step)
{
    // The zero before the number is fixed text, so this fits steps 1 to 9; the popup has at most
    // MAX_PROGRESS_STEPS, which is 7.
    return fmt::format("FoodTruckSaleBottomBarProgression0{}Activate", step);
}

} // namespace

void FoodTruckSalePopup::OnInit()
{
    m_frame = Bind("Frame");
    m_countdown = Bind<Countdown>("TimerText");
    BindCard(m_cards[0], ESet::SetA);
    BindCard(m_cards[1], ESet::SetB);
    m_saleCardsContainerAnimator = Bind<Animator>("SaleCardsContainer");
    m_progressAnimator = Bind<Animator>("BottomBarPanel");
    // Object names count from 1 while the arrays count from 0, hence i + 1 in each path.
    for (int i = 0; i < MAX_PROGRESS_STEPS; ++i) {
        m_dotsProgress[i] = Bind(fmt::format("Progress0{}", i + 1));
        m_ticketsProgress[i] = Bind<Animator>(fmt::format("ProgressionContainer0{}", i + 1));
        m_decorationProgress[i] = Bind<Animator>(fmt::format("DecorationStep0{}", i + 1));
        m_finalRewards[i] = Bind<RewardElement>(fmt::format("BottomBarPanel/RewardsContainer/Reward0{}", i + 1));
    }
    m_bottomFreeBtn = Bind("BottomBarPanel/FreeButton");
    m_bottomClaimBtn = Bind("BottomBarPanel/ClaimButton");
    m_feastReady = Bind("FeastReady");
    Bind<Button>("BottomBarPanel/ClaimButton")->OnClick.Subscribe(this, &FoodTruckSalePopup::ProvideFinalReward);
}

void FoodTruckSalePopup::BindCard(Card& card, ESet set)
{
    // Kept in the card because RefreshCard builds the paths of the rewards inside its containers
    // from it.
    card.root = set == ESet::SetA ? "SaleCard01" : "SaleCard02";
    const std::string& root = card.root;
    for (int count = 1; count <= MAX_REWARD_CONTAINERS; ++count)
        card.containers[count - 1] = Bind(fmt::format("{}/{}", root, ContainerName(count)));
    card.freeButton = Bind<Button>(root + "/FreeButton");
    card.buyButton = Bind<Button>(root + "/BuyButton");
    card.priceText = Bind<Text>(root + "/BuyButton/PriceText");
    card.freeButton->OnClick.Subscribe(this, [this, set] { OnFreeSetSelected(set); });
    card.buyButton->OnClick.Subscribe(this, [this, set] { OnBuySet(set); });
}

void FoodTruckSalePopup::OnShow(const Params& /*params*/)
{
    AnalyticsManager::ReportEvent("uiInteraction", Json::Object({{"uiType", "popup"}, {"uiName", name()}}));
    // A copy of the id, not a reference: the profile's own id moves on when the next week's sale
    // is prepared, and the difference is how the popup notices that its sale is over.
    m_shownSale
        = Sale().status() == FoodTruckSaleStatus::ACTIVE ? Profile::instance().foodTruckSale().currentSaleId : "";
    // ProvideFinalReward leaves the flag set when it closes the popup, so a new show has to start
    // by clearing it.
    m_isBusy = false;
    // While the sale is not known the last count stays, rather than nought. A sale that ends while a claim is shown
    // over the popup says so until the claim, after which the popup closes.
    m_countdown->Follow([] { return IsSaleKnown() ? std::optional(Sale().timeRemaining()) : std::nullopt; },
        [this] { m_countdown->Finish(StringManager::GetString("foodTruckSaleEnded")); });
    // Must come before Refresh, whose bottom bar looks up the shuffled layouts.
    FillAnimationsList();
    Refresh();
}

void FoodTruckSalePopup::OnUpdate()
{
    // Returning here also keeps the popup open during a claim or a step's animation, whose
    // callbacks and coroutine still use it.
    if (m_isBusy || PurchaseLoadingOverlay::showing() || AdvertisingManager::instance().fullScreenAdShowing())
        return;
    ClickOnBackKey();
    // Opened while the sale was not known, it takes the one that turns out to run.
    if (m_shownSale.empty() && Sale().status() == FoodTruckSaleStatus::ACTIVE) {
        m_shownSale = Profile::instance().foodTruckSale().currentSaleId;
        Refresh();
    }
    // Once no step is under way, a sale that has ended closes the popup: under it, while the clock was lost, or while
    // another popup stood over it, which makes it anew.
    if (IsSaleKnown() && !Sale().IsSelling(m_shownSale))
        OnClick("CloseButton");
}

void FoodTruckSalePopup::OnButtonClicked(const std::string& name)
{
    // Both the player's click and the call from OnUpdate arrive here, and either is ignored while
    // a claim or step is under way.
    if (name == "CloseButton" && !m_isBusy)
        Close(true);
}

void FoodTruckSalePopup::FillAnimationsList()
{
    const int seed = Profile::instance().foodTruckSale().randomizationSeed;
    m_decorationProgressByHabit.clear();
    // Each entry is taken by value, so the shuffle works on a copy and the shared defaults keep
    // their order for the next show.
    for (auto [steps, groups] : DefaultLayouts()) {
        // A new generator for each layout makes its order depend on the seed alone, so reopening
        // the popup in the same sale gives the same truck. Whole groups change places, not their
        // contents: with four steps, decorations 0 and 1 stay together but may land on the third
        // step.
        Random(seed).Shuffle(groups);
        m_decorationProgressByHabit[steps] = std::move(groups);
    }
}

const std::vector<std::vector<int>>& FoodTruckSalePopup::DecorationsOf(int steps) const
{
    static const std::vector<std::vector<int>> NONE;
    const auto layout = m_decorationProgressByHabit.find(steps);
    // A ladder outside four to seven steps gets an empty layout, for example 1 step when there is
    // no ladder and maxSaleNum is 0. Callers therefore compare their index with the size before
    // reading. The reference holds until FillAnimationsList next clears the map.
    return layout == m_decorationProgressByHabit.end() ? NONE : layout->second;
}

void FoodTruckSalePopup::Refresh()
{
    RefreshCards();
    RefreshProgressBar();
    RefreshBottomBar();
}

void FoodTruckSalePopup::RefreshCards()
{
    // With five paid steps, counts 0 to 5 still offer cards and 6 means that all are taken. "In"
    // is the state with the cards put away: ProvideSaleReward plays it when a card is chosen, and
    // PlayStepTaken plays "Out" to bring the next two.
    if (Sale().currentSaleNum() > Sale().maxSaleNum()) {
        m_saleCardsContainerAnimator->Play("In", 1);
        return;
    }
    RefreshCard(m_cards[0], ESet::SetA);
    RefreshCard(m_cards[1], ESet::SetB);
}

void FoodTruckSalePopup::RefreshCard(Card& card, ESet set)
{
    const bool isFree = Sale().currentSaleNum() == 0;
    const std::string& product = Sale().cardProduct(set);
    // A card whose product the store or the data lacks is left out: nothing to buy, nothing shown.
    const bool isSold = !isFree && Sale().data().products.contains(product) && StoreManager::FindProduct(product);
    card.freeButton->setActive(isFree);
    // Never active together with the free button, since isSold requires a paid step. A paid card
    // that is not sold shows neither.
    card.buyButton->setActive(isSold);
    card.priceText->setText(isSold ? StoreManager::GetFormattedPriceString(product) : "");
    // The previous step may have used a container of another size, so all are hidden before one is
    // chosen.
    for (const Ref<Object>& container : card.containers)
        container->setActive(false);

    const std::vector<Reward> rewards = (isFree || isSold) ? Sale().GetSaleRewards(set) : std::vector<Reward>{};
    // Coins are left out of the count because each container has a separate place for them. Coins
    // and three other rewards use "Rewards03", with the coins in RewardCoins and the rest in
    // RewardElement1 to RewardElement3.
    const auto count = static_cast<int>(
        std::ranges::count_if(rewards, [](const Reward& reward) { return reward.type != Reward::Type::COIN; }));
    // Guards the index below, which is valid for counts 1 to 10. The empty list of a card not sold
    // also ends here.
    if (count < 1 || count > MAX_REWARD_CONTAINERS)
        return;
    card.containers[count - 1]->setActive(true);
    const std::string path = fmt::format("{}/{}/", card.root, ContainerName(count));
    const Ref<Object> coins = Bind(path + "RewardCoins");
    // Hidden until a coin reward is met, since an earlier step may have left it showing in this
    // container.
    coins->setActive(false);
    int element = 0;
    for (const Reward& reward : rewards) {
        if (reward.type == Reward::Type::COIN) {
            coins->setActive(true);
            Bind<Text>(path + "RewardCoins/RewardAmountText")->setText(std::to_string(reward.amount));
        } else {
            // The number rises before use and skips coins, so elements run from 1 to count without
            // gaps.
            Bind<RewardElement>(fmt::format("{}RewardElement{}", path, ++element))->Init(reward);
        }
    }
}

void FoodTruckSalePopup::RefreshProgressBar()
{
    const int taken = Sale().currentSaleNum();
    const int max = Sale().maxSaleNum();
    for (int i = 0; i < MAX_PROGRESS_STEPS; ++i) {
        // One dot for each paid step and one for the free step: five paid steps show six dots. All
        // disappear once the last step is taken.
        m_dotsProgress[i]->setActive(taken <= max && i < max + 1);
        Bind(fmt::format("Progress0{}/CompleteIcon", i + 1))->setActive(i <= taken);
    }
}

void FoodTruckSalePopup::RefreshBottomBar()
{
    const int taken = Sale().currentSaleNum();
    // The free step is counted in, as the layouts are keyed by the total.
    const int steps = Sale().maxSaleNum() + 1;
    const std::vector<std::vector<int>>& layout = DecorationsOf(steps);
    // Everything is hidden in a loop of its own because the next one shows decorations by their
    // layout number, not by i. Hiding them there would switch off some that an earlier step had
    // just shown.
    for (int i = 0; i < MAX_PROGRESS_STEPS; ++i) {
        m_finalRewards[i]->setActive(false);
        m_decorationProgress[i]->setActive(false);
    }
    for (int i = 0; i < MAX_PROGRESS_STEPS; ++i) {
        m_ticketsProgress[i]->setActive(i < steps);
        if (i < taken)
            m_ticketsProgress[i]->Play("Activate", 1);
        // Without a layout for this ladder the tickets still show, but no decorations.
        if (i >= static_cast<int>(layout.size()))
            continue;
        for (const int decoration : layout[i]) {
            m_decorationProgress[decoration]->setActive(true);
            if (i < taken)
                m_decorationProgress[decoration]->Play("Activate", 1);
        }
    }
    const std::vector<Reward> finalRewards = Sale().GetFinalRewards();
    // Rewards beyond the seven places of the bar are not displayed here; the claim uses the full
    // list.
    for (int i = 0; i < std::min(static_cast<int>(finalRewards.size()), MAX_PROGRESS_STEPS); ++i) {
        m_finalRewards[i]->setActive(true);
        m_finalRewards[i]->Init(finalRewards[i]);
    }
    const bool isReady = Sale().IsReadyToClaim();
    m_bottomClaimBtn->setActive(isReady);
    m_bottomFreeBtn->setActive(!isReady);
    m_feastReady->setActive(isReady);
    // Enabled before the Play below, and disabled again whenever the reward is not ready.
    m_progressAnimator->setComponentEnabled(isReady);
    if (isReady)
        m_progressAnimator->Play("Activate");
}

bool FoodTruckSalePopup::isShownSaleSelling() const
{
    return !m_isBusy && !PurchaseLoadingOverlay::showing() && Sale().IsSelling(m_shownSale);
}

void FoodTruckSalePopup::OnFreeSetSelected(ESet set)
{
    if (!isShownSaleSelling() || Sale().currentSaleNum() != 0)
        return;
    // The rewards are read before the step is taken, since afterwards GetSaleRewards would answer
    // for the next step.
    ProvideSaleReward(set, false, Sale().GetSaleRewards(set));
}

void FoodTruckSalePopup::OnBuySet(ESet set)
{
    // Step 0 belongs to the free button, and a step past maxSaleNum to the final reward.
    const int step = Sale().currentSaleNum();
    if (!isShownSaleSelling() || step < 1 || step > Sale().maxSaleNum())
        return;
    const std::string product = Sale().cardProduct(set);
    if (!StoreManager::FindProduct(product))
        return;
    AnalyticsManager::ReportEvent(
        "uiInteraction", Json::Object({{"uiType", "button"}, {"uiLocation", name()}, {"uiName", product}}));
    // The store pays the card as shown and takes the step from its result; this popup then only presents it.
    std::vector<Reward> rewards = Sale().GetSaleRewards(set);
    // The callback holds its own copy of the rewards: when it runs the manager may already have
    // moved to the next step, so asking again could describe other cards.
    PurchaseHelper::Start(product, Sale().PurchaseContext(set),
        {this,
            [this, set, rewards](bool success, const StoreProduct&, const PurchaseContext&) {
                if (!success)
                    return;
                if (Sale().IsSelling(m_shownSale))
                    ProvideSaleReward(set, true, rewards);
                else
                    ShowPaidPastTheEnd(rewards);
            }},
        Sale().PayoutsOfCard(set));
}

void FoodTruckSalePopup::ProvideSaleReward(ESet set, bool claimWithoutEvent, std::vector<Reward> rewards)
{
    SoundEffectManager::Play("foodTruckBannerOut");
    m_saleCardsContainerAnimator->Play("In");
    // Leaves before the busy flag is set, because without the home screen no overlay would run the
    // callback that clears it.
    if (!MainScreen::IsAlive())
        return;
    m_isBusy = true;
    const std::string sale = m_shownSale;
    // With nothing to show there is no claim to wait for, so a free step is taken at once. A
    // bought one has already been taken by the manager.
    if (rewards.empty()) {
        if (!claimWithoutEvent)
            Sale().TakeFreeStep(set, sale);
        PlayStepTaken();
        return;
    }
    // A free card is taken and granted together at the claim, so that a kill before it loses nothing. One whose sale
    // has ended by then is paid as shown, the next week's left alone, and the popup closes, as it does after the claim
    // of a bought card whose sale has ended meanwhile: no step of the ended sale plays.
    Callback<> afterClaim = claimWithoutEvent
        ? Callback<>{this,
            [this, sale] {
                if (Sale().IsSelling(sale))
                    PlayStepTaken();
                else
                    m_isBusy = false;
            }}
        : Callback<>{this, [this, set, sale, shown = rewards] {
                         // Asked first, as it answers false while the sale is still the current
                         // one; the rewards are thus granted by this call or by TakeFreeStep, not
                         // by both.
                         if (Sale().PayPastItsEnd(shown, FoodTruckSaleManager::SALE_NAME, sale)) {
                             m_isBusy = false;
                             return;
                         }
                         // Has to precede PlayStepTaken, which works out the finished step from
                         // the new count.
                         Sale().TakeFreeStep(set, sale);
                         PlayStepTaken();
                     }};
    // The list is moved away here, which is why the free card's callback made its own copy above.
    PlayCardRewards(std::move(rewards), claimWithoutEvent, std::move(afterClaim));
}

void FoodTruckSalePopup::ShowPaidPastTheEnd(std::vector<Reward> rewards)
{
    Close(true);
    if (MainScreen::IsAlive())
        PlayCardRewards(std::move(rewards), true, {});
}

float FoodTruckSalePopup::TicketLength(int ticket) const
{
    const std::string clip = TicketClip(ticket + 1);
    const Animator& animator = *m_ticketsProgress[ticket];
    // A missing clip counts as no length, so the decorations start without waiting for the ticket.
    return animator.HasState(clip) ? animator.LengthOf(clip) : 0;
}

void FoodTruckSalePopup::PlayStepTaken()
{
    const int taken = Sale().currentSaleNum();
    // After the last paid step no cards are left to bring back, and the final RefreshBottomBar
    // shows the feast instead.
    if (taken <= Sale().maxSaleNum()) {
        // The cards are refilled while they are away, before "Out" brings them into view.
        RefreshCards();
        SoundEffectManager::Play("foodTruckBannerIn");
        m_saleCardsContainerAnimator->Play("Out");
    }
    RefreshProgressBar();
    // The count already includes the step just taken: after the free step it is 1, which gives
    // ticket 0. The clamp keeps the index within the seven tickets.
    const int ticket = std::clamp(taken - 1, 0, MAX_PROGRESS_STEPS - 1);
    m_ticketsProgress[ticket]->Play("Activate");
    const float ticketLength = TicketLength(ticket);
    const std::vector<std::vector<int>>& layout = DecorationsOf(Sale().maxSaleNum() + 1);
    const std::vector<int> decorations = ticket < static_cast<int>(layout.size()) ? layout[ticket] : std::vector<int>{};
    const float cardsLength = m_saleCardsContainerAnimator->LengthOf("FoodTruckSaleCardOut");
    // The lambda captures nothing and takes its values as parameters, because those are kept in
    // the coroutine's frame while captures would be lost with the temporary lambda at the first
    // wait. The popup is passed by reference and must outlive both waits.
    StartCoroutine([](FoodTruckSalePopup& popup, std::vector<int> foods, float delay, float rest) -> Coroutine {
        co_await WaitSeconds(delay);
        for (const int food : foods)
            popup.m_decorationProgress[food]->Play("Activate");
        co_await WaitSeconds(rest);
        // Waits until the animations have run, since it sets the finished tickets and decorations
        // to their settled state and may bring up the claim button.
        popup.RefreshBottomBar();
        // Cleared last, so that no card can be chosen and OnUpdate cannot close the popup midway.
        popup.m_isBusy = false;
    }(*this, decorations, ticketLength, cardsLength));
}

void FoodTruckSalePopup::ProvideFinalReward()
{
    if (!isShownSaleSelling() || !Sale().IsReadyToClaim() || !MainScreen::IsAlive())
        return;
    // Not cleared on this path, so the reward cannot be claimed a second time before endCallback
    // closes the popup.
    m_isBusy = true;
    const std::string sale = m_shownSale;
    const std::vector<Reward> rewards = Sale().GetFinalRewards();
    // The flag and the grant reach the save together at the claim; once the sale has ended, only the grant.
    PlayRewardOverPopups(MainScreen::instance(), rewards,
        {.rewardName = std::string(FoodTruckSaleManager::FINAL_REWARD_SOURCE),
            .endCallback = {this, [this](const std::string&) { Close(true); }},
            .executeCBBeforeFeedback = true,
            .titleText = StringManager::GetString("foodTruckSaleRewardTitle"),
            .onlyVisual = true,
            .afterClaimCallback = {this, [sale, rewards] {
                                       if (!Sale().PayPastItsEnd(
                                               rewards, FoodTruckSaleManager::FINAL_REWARD_SOURCE, sale))
                                           Sale().ClaimFinalReward(sale);
                                   }}});
}

} // namespace rummage
