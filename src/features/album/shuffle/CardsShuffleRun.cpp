// The rules of a run, on the saved entry of the running event.
#include "analytics/AnalyticsManager.h"
#include "base/Clock.h"
#include "base/Utils.h"
#include "config/Config.h"
#include "economy/overlays/FeedbackManager.h"
#include "economy/rewards/RewardManager.h"
#include "engine/values/Checked.h"
#include "engine/values/Random.h"
#include "features/album/shuffle/CardsShuffleManager.h"
#include "gameflow/CoinSpending.h"
#include "profile/Profile.h"
#include "profile/SaveAsOne.h"
#include "profile/album/ProfileCardsShuffle.h"
#include "profile/core/ProfilePlayer.h"

namespace rummage {
namespace {

// The weight is left out, so two prizes that differ only in weight count as the same.
bool SameReward(const Reward& a, const Reward& b)
{
    return a.type == b.type && a.amount == b.amount;
}

} // namespace

const CardsShuffleRules& CardsShuffleManager::rules() const
{
    return entry().isHolidayType ? CardsShuffleRules::holiday() : CardsShuffleRules::generic();
}

int CardsShuffleManager::PoisonWeightAt(int step) const
{
    const ProfileCardsShuffle& saved = entry();
    // Weights from a remote schedule replace the built-in ones for generic events only; a holiday
    // event uses its own table.
    if (!saved.isHolidayType && !saved.cachedPoisonWeightsGeneric.empty()) {
        const std::vector<float>& weights = saved.cachedPoisonWeightsGeneric;
        // A list shorter than the run repeats its last entry: with three weights, step 5 uses the
        // third. The step is raised to at least 0 while still signed, since a negative value would
        // turn into a huge index. Fractions are cut off, so 12.9 counts as 12.
        return static_cast<int>(weights[std::clamp<size_t>(std::max(step - 1, 0), 0, weights.size() - 1)]);
    }
    return rules().stepsToPoisonWeight[std::clamp(step - 1, 0, MAX_STEPS - 1)];
}

bool CardsShuffleManager::DidGetPoison() const
{
    const ProfileCardsShuffle& saved = entry();
    // A paid continue makes the next pick a prize. ContinueToNextStep clears the flag, so it lasts
    // for one step.
    if (saved.didBoughtContinue)
        return false;
    // The tutorial fixes two picks: step 2 gives a prize and step 3 the poison. Its other steps
    // are left to chance.
    if (saved.isInTutorial() && (saved.currentStep == 2 || saved.currentStep == 3))
        return saved.currentStep == 3;
    // The roll starts at 1, so a weight of 0, as at step 1 of both built-in tables, cannot give
    // the poison. For rolls from 1 to 100, a weight of 40 loses on the values 1 to 40.
    return PoisonWeightAt(saved.currentStep) >= Random::shared().Range(1, 101);
}

int CardsShuffleManager::GetCoinsPriceToContinue() const
{
    const ProfileCardsShuffle& saved = entry();
    // This is the step at which the tutorial forces the poison, so its continue costs nothing.
    if (saved.isInTutorial() && saved.currentStep == 3)
        return 0;
    return rules().PriceAt(saved.currentStep);
}

bool CardsShuffleManager::TryToPayCoinsToContinue()
{
    const int price = GetCoinsPriceToContinue();
    Balance& coins = Profile::instance().player().coins;
    if (coins < price)
        return false;
    // The payment and the flag it buys go into the same save, so neither is stored without the
    // other.
    coins -= price;
    ProfileCardsShuffle& saved = entry();
    saved.didBoughtContinue = true;
    Profile::Save();
    ReportActionEvent("pay");

    const std::string name = "cardContinue";
    Json spending = GetSpendingParameters(name);
    Json parameters = Json::Object({
        {"transactionName", name},
        {"transactionType", "SPEND"},
        {"cardsShuffleNum", saved.runningCount},
        {"cardsShuffleStep", saved.currentStep},
    });
    parameters.SetAll(spending);
    AnalyticsManager::ReportCoinsSpent(price, name, Utils::ToCamelCase("cardcontinue"), 1, std::move(parameters));
    return true;
}

Reward CardsShuffleManager::GenerateRewardCurrentStep(const std::vector<Reward>& exculdeRewards) const
{
    const int type = std::clamp(GetCardTypeByStep(entry().currentStep), 1, currentMaxCardTypes());
    const std::string table = rules().PrizeTable(type);
    Reward drawn;
    // A table of too few different prizes would otherwise be drawn for ever: after enough draws a repeat stands.
    for (int draw = 0; draw < MAX_PRIZE_DRAWS; ++draw) {
        const std::vector<Reward> rolled = RewardManager::instance().GetRewards(table, true);
        // An empty roll uses up one of the draws too, so a table that gives nothing still ends the
        // loop.
        if (rolled.empty())
            continue;
        drawn = rolled.front();
        if (std::ranges::none_of(exculdeRewards, [&](const Reward& shown) { return SameReward(shown, drawn); }))
            return drawn;
    }
    // Reached when every draw was empty or already shown. If a table holds two prizes and both are
    // excluded, the last one drawn is returned as a repeat.
    return drawn;
}

void CardsShuffleManager::AddToRewardsList(const Reward& winReward)
{
    std::vector<Reward>& collected = entry().rewardsCollected;
    // The collection holds one entry per type: 300 coins and then 1000 more become a single entry
    // of 1300, which keeps the first entry's weight. The sum is made in 64 bits before it is
    // brought back to int, so it cannot overflow.
    const auto same = std::ranges::find(collected, winReward.type, &Reward::type);
    if (same == collected.end())
        collected.push_back(winReward);
    else
        *same = Reward(same->type, ClampToInt(int64_t{same->amount} + winReward.amount), same->weight);
    Profile::Save();
}

void CardsShuffleManager::ContinueToNextStep()
{
    ProfileCardsShuffle& saved = entry();
    saved.didBoughtContinue = saved.didGotPoison = false;
    // After the last step this becomes 26, the value by which CloseCompletedRun recognises a
    // finished run.
    ++saved.currentStep;
    Profile::Save();
}

void CardsShuffleManager::CollectPrizeAndContinue(const Reward& winReward)
{
    // Both calls inside save on their own; the wrapper joins those saves into one. A NONE prize
    // adds nothing, but the step still advances.
    SaveAsOne([&] {
        if (winReward.type != Reward::Type::NONE)
            AddToRewardsList(winReward);
        ContinueToNextStep();
    });
}

void CardsShuffleManager::CloseCompletedRun()
{
    if (entry().isEventRunning && entry().currentStep > MAX_STEPS)
        MarkFinishOrClaimCurrentEvent(true, true);
}

void CardsShuffleManager::MarkFinishOrClaimCurrentEvent(bool didClaimRewards, bool didComplete)
{
    ProfileCardsShuffle& saved = entry();
    std::string_view action = "defeat";
    // The grant and the end of the run reach the disk together, so that a kill can neither lose nor repeat them.
    SaveAsOne([&] {
        // Taken from the device's clock, as GetCooldownResetTarget expects. It is set for a defeat
        // as well, so every ending starts the cooldown.
        saved.lastTimePlayed = Clock::now();
        if (didClaimRewards) {
            // Added before the claim, so that the grand prize is granted with the rest and merged
            // into any coins already collected. Without a claim `didComplete` has no effect and
            // the action stays "defeat".
            if (didComplete)
                AddToRewardsList(Reward(Reward::Type::COIN, GRAND_PRIZE_COINS_AMOUNT, 1));
            RewardManager::instance().Claim(saved.rewardsCollected, "cardsShuffle", ClaimParameters(didComplete));
            const auto coins = std::ranges::find(saved.rewardsCollected, Reward::Type::COIN, &Reward::type);
            // The amount is noted only when the coin counter is set to count it up later, and only
            // if the run won coins.
            if (coins != saved.rewardsCollected.end()
                && Config::instance().GetValue(Key("adjustedCoinsAnimation"), false))
                saved.coinsCollectedDuringEvent = coins->amount;
            if (FeedbackManager* feedback = FeedbackManager::existing()) {
                feedback->ClearFeedbackList();
                feedback->AddToFeedbackList(saved.rewardsCollected);
            }
            action = didComplete ? "complete" : "quit";
        }
        // Must come before the resets below, because the report reads the step and the run number
        // from the entry.
        ReportActionEvent(action);
        saved.currentStep = 1;
        // Clearing `showedStartPopup` lets the next run show its start popup. The event itself
        // goes on running.
        saved.didBoughtContinue = saved.didGotPoison = saved.showedStartPopup = false;
        saved.rewardsCollected.clear();
        CountOne(saved.runningCount);
        Profile::Save();
    });
}

bool CardsShuffleManager::adjustsCoinsAnimation() const
{
    return Config::instance().GetValue(Key("adjustedCoinsAnimation"), false);
}

int CardsShuffleManager::coinsNotYetShown() const
{
    return adjustsCoinsAnimation() ? entry().coinsCollectedDuringEvent : 0;
}

void CardsShuffleManager::OnCoinsShown()
{
    // With nothing waiting, the save is not written, so repeated calls cost no extra saves.
    if (!adjustsCoinsAnimation() || entry().coinsCollectedDuringEvent == 0)
        return;
    entry().coinsCollectedDuringEvent = 0;
    Profile::Save();
}

Json CardsShuffleManager::ClaimParameters(bool didComplete) const
{
    // Reads the step as it stands, so it has to be called before the run is reset. A run that has
    // moved past step 25 reports 26.
    const ProfileCardsShuffle& saved = entry();
    return Json::Object({
        {"cardsShuffleId", saved.startTimeAsShuffleId()},
        {"cardsShuffleName", saved.eventId},
        {"cardsShuffleNum", saved.runningCount},
        {"cardsShuffleStep", saved.currentStep},
        {"challengeAction", didComplete ? "complete" : "quit"},
    });
}

void CardsShuffleManager::ReportActionEvent(std::string_view action, const Reward* reward) const
{
    const ProfileCardsShuffle& saved = entry();
    Json parameters = Json::Object({
        {"cardsShuffleId", saved.startTimeAsShuffleId()},
        {"cardsShuffleName", saved.eventId},
        {"cardsShuffleNum", saved.runningCount},
        {"cardsShuffleStep", saved.currentStep},
        {"cardsShuffleAction", action},
    });
    // A prize passed with another action is ignored, and a win without one is reported without the
    // prize field.
    if (action == "win" && reward)
        parameters.Set("cardsShufflePrize", reward->Serialize().Dump());
    AnalyticsManager::ReportEvent("cardsShuffle", std::move(parameters));
}

} // namespace rummage
