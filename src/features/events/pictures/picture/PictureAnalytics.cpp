// The picture event's analytics: "pictureEvent" for each step of its life, and its members of the level reports.
#include "analytics/AnalyticsManager.h"
#include "base/Clock.h"
#include "engine/values/Checked.h"
#include "features/events/pictures/picture/PictureEventManager.h"
#include "level/Level.h"
#include "profile/pictures/ProfilePictureEvent.h"

#include <algorithm>

namespace rummage {

using Status = RevealEventStatus;

namespace {

/// {"item1":…,"item2":…,"item3":…} as compact text.
std::string Items(int first, int second, int third)
{
    return Json::Object({{"item1", first}, {"item2", second}, {"item3", third}}).Dump();
}

// The saved picID wins. Without one, the end date stands in as day, month and year, so an event
// that ends on 5 March 2031 reports "05032031".
std::string PicId(const ProfilePictureEvent& event)
{
    return event.picID.empty() ? event.endTime.ToString("ddMMyyyy") : event.picID;
}

} // namespace

void PictureEventManager::ReportActionEvent(std::string_view action, int currencyNum, int progressNum) const
{
    const ProfilePictureEvent& event = entry();
    Json parameters = Json::Object();
    parameters.Set("picTotalProgress", event.totalItemsCollected);
    parameters.Set("picProgress", event.progressTierCurrencyCollected.value());
    parameters.Set("picProgressTarget", GetProgressGoalForTier(event.currentProgressTier));
    parameters.Set("picId", PicId(event));
    const std::string name = m_properties ? m_properties->currentEventName : std::string();
    parameters.Set("challengeName", name.empty() ? event.eventName : name);
    // A "started" report measures from the saved end time itself and stops at zero once that has
    // passed. Other actions take the manager's timeRemaining().
    const TimeSpan left
        = action == "started" ? std::max(event.endTime - Clock::utcNow(), TimeSpan::ZERO) : timeRemaining();
    parameters.Set("challengeTimeLeft", TruncateToInt(left.totalMinutes()));
    parameters.Set("challengeAction", action);
    parameters.Set("picEndTime", event.endTime.ToIso8601());
    // Reported one below the saved main step, as in the level reports, so main step 4 goes out as
    // 3.
    parameters.Set("picTier", event.currentMainStep - 1);
    // The saved tier counts from 0 and is reported from 1. The sum is made in 64 bits and then
    // clamped, so the largest int stays as it is and does not overflow.
    parameters.Set("picMilestoneProgress", ClampToInt(int64_t{event.currentProgressTier} + 1));
    parameters.Set("isPicSpecialFrame", hasAvatarFrameReward());
    // Matches the word anywhere in the action's name, so each action that contains "tier" carries
    // the multiplier.
    if (action.find("tier") != std::string_view::npos)
        parameters.Set("targetMultiplier", GetTargetMultiplierTier3To5(event.currentMainStep));
    // progressNum counts only for "item" and "progress". "finalChest" sends the claimable amount
    // of the last progress reward, and other actions leave the member out.
    if (action == "item" || action == "progress")
        parameters.Set("challengeActionNum", progressNum);
    else if (action == "finalChest")
        parameters.Set("challengeActionNum", GetCalculatedClaimableAmountLastProgressReward());
    if (action != "started" && !IsInTutorailMainStep()) {
        // Currency 2 gives "item2", and -1 leaves the member out. Other numbers send an empty
        // string, so the member is still there.
        if (currencyNum >= 1 && currencyNum <= 3)
            parameters.Set("picItemCollect", "item" + std::to_string(currencyNum));
        else if (currencyNum != -1)
            parameters.Set("picItemCollect", "");
        // Past the last main step nothing is left to buy: the targets are zeros, and the prices of
        // steps 19 to 21 stand as the amounts collected.
        if (event.currentMainStep > MAX_MAIN_STEPS) {
            parameters.Set("picItemTarget", Items(0, 0, 0));
            parameters.Set("picItemCollected",
                Items(GetCurrencyPriceForStep(19), GetCurrencyPriceForStep(20), GetCurrencyPriceForStep(21)));
        } else {
            const std::vector<int> steps = MainStepToStepNums(event.currentMainStep);
            // A main step with fewer than three steps gives 0 for the slots it lacks, so the
            // report keeps its three items.
            const auto price = [&](size_t i) { return i < steps.size() ? GetCurrencyPriceForStep(steps[i]) : 0; };
            parameters.Set("picItemTarget", Items(price(0), price(1), price(2)));
            parameters.Set("picItemCollected", Items(event.currency1, event.currency2, event.currency3));
        }
    }
    TryAddSegmentationParams(parameters);
    AnalyticsManager::ReportEvent("pictureEvent", std::move(parameters));
}

void PictureEventManager::TryAddSegmentationParams(Json& parameters)
{
    constexpr std::string_view NAMES[] = {"Extra Hard", "Hard", "Normal", "Easy"};
    const ProfilePictureEvent& event = entry();
    // Levels count from 1; a damaged save may hold any number.
    const int64_t segment = int64_t(event.currentDifficultyLevel) - 1;
    // Level 1 gives index 0, "Extra Hard", and level 4 gives "Easy". Levels 0 and 5 fall outside
    // the names, and then the member is left out.
    if (event.isUsingSegmentation && HasIndex(NAMES, segment))
        parameters.Set("pictureSegmentation", NAMES[size_t(segment)]);
}

Json PictureEventManager::GetLevelStartedAnalyticsParams(const Level& level) const
{
    // Other level modes, an event that is not active and the tutorial's main step give an empty
    // Json. The check comes before the saved entry is read.
    if (level.mode() != Level::Mode::STANDARD || status() != Status::ACTIVE || IsInTutorailMainStep())
        return {};
    Json parameters = Json::Object({{"picTier", entry().currentMainStep - 1}});
    TryAddSegmentationParams(parameters);
    return parameters;
}

Json PictureEventManager::GetLevelEndedAnalyticsParams(const Level& level, bool victory) const
{
    if (level.mode() != Level::Mode::STANDARD || !CanCollectItems() || IsInTutorailMainStep())
        return {};
    const ProfilePictureEvent& event = entry();
    const auto& counts = m_collectCounts;
    const auto& dealt = m_properties->analyticsTotalItemLevel;
    // A won level adds its items to the balance, a lost one reports the balance alone: with 7 held
    // and 3 collected, 10 or 7. The sum is clamped to the int range.
    const auto withLevel = [&](int balance, int count) { return ClampToInt(int64_t{balance} + (victory ? count : 0)); };
    Json parameters = Json::Object(
        {{"picTier", event.currentMainStep - 1}, {"picItemLevel", Items(counts[0], counts[1], counts[2])},
            {"picTotalItemLevel", Items(dealt[0], dealt[1], dealt[2])},
            {"picTierCollected",
                Items(withLevel(event.currency1, counts[0]), withLevel(event.currency2, counts[1]),
                    withLevel(event.currency3, counts[2]))},
            {"picMilestoneProgress", ClampToInt(int64_t{event.currentProgressTier} + 1)}});
    TryAddSegmentationParams(parameters);
    return parameters;
}

} // namespace rummage
