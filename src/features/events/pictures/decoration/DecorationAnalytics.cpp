// The decoration expansion's analytics: "decorationEvent" for each step of its life, and its members of the level
// reports.
#include "analytics/AnalyticsManager.h"
#include "base/Clock.h"
#include "engine/values/Checked.h"
#include "features/events/pictures/decoration/DecorationExpansionEventManager.h"
#include "level/Level.h"
#include "profile/pictures/ProfileDecorationExpansionEvent.h"

#include <algorithm>

namespace rummage {

using Status = RevealEventStatus;

std::string DecorationExpansionEventManager::AnalyticsId() const
{
    // Without an id of its own, the event is named by the day it ends, written as eight digits, so
    // the id stays the same for as long as the end time does.
    const ProfileDecorationExpansionEvent& event = entry();
    return event.analyticsID.empty() ? event.endTime.ToString("ddMMyyyy") : event.analyticsID;
}

std::string DecorationExpansionEventManager::EventName() const
{
    // The loaded properties' name wins; the name kept in the profile serves while there are no
    // properties or theirs is empty.
    const std::string name = m_properties ? m_properties->currentEventName : std::string();
    return name.empty() ? entry().eventName : name;
}

void DecorationExpansionEventManager::ReportActionEvent(std::string_view action, int stepNum, int choiceNum) const
{
    const ProfileDecorationExpansionEvent& event = entry();
    // For "started" the time is worked out from the profile's end time and the clock, and an end
    // already past counts as zero. Other actions take the manager's own timeRemaining().
    const TimeSpan left
        = action == "started" ? std::max(event.endTime - Clock::utcNow(), TimeSpan::ZERO) : timeRemaining();
    // Whole minutes are sent, with the fraction cut off: 90.9 minutes left is reported as 90.
    Json parameters = Json::Object({{"decorationId", AnalyticsId()}, {"challengeName", EventName()},
        {"challengeTimeLeft", TruncateToInt(left.totalMinutes())}, {"challengeAction", action},
        {"currencyBalance", event.currency.value()}, {"decorationTier", GetCurrentTier()}});
    // Other actions leave both members out, so their stepNum and choiceNum have no effect.
    if (action == "paint" || action == "repaint") {
        parameters.Set("paintSlot", stepNum);
        parameters.Set("paintColor", choiceNum);
    }
    AnalyticsManager::ReportEvent("decorationEvent", std::move(parameters));
}

Json DecorationExpansionEventManager::RewardParams(int tier) const
{
    return Json::Object({{"decorationId", AnalyticsId()}, {"challengeName", EventName()}, {"decorationTier", tier}});
}

Json DecorationExpansionEventManager::GetAnalyticsParams() const
{
    return Json::Object({{"decorationTotalItemLevel", m_currencyGeneratedCount},
        {"decorationCollected", m_currencyCollectCount}, {"decorationTier", GetCurrentTier()}});
}

Json DecorationExpansionEventManager::GetLevelEndedAnalyticsParams(const Level& level, bool /*victory*/) const
{
    // An empty Json means that the level adds nothing to its report; a won and a lost level are
    // treated alike.
    if (level.mode() != Level::Mode::STANDARD || status() != Status::ACTIVE)
        return {};
    return GetAnalyticsParams();
}

} // namespace rummage
