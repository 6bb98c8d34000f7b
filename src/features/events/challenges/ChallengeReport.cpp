/*
 * Builds the parameters of one analytics event as a chain of calls. Each setter goes through Add,
 * which stores a value under its key and returns the report itself, and Send hands over what has
 * gathered.
 */
#include "features/events/challenges/ChallengeReport.h"

#include "analytics/AnalyticsManager.h"
#include "engine/values/Checked.h"

#include <fmt/core.h>

namespace rummage {

ChallengeReport::ChallengeReport(std::string_view challengeName)
{
    Add("challengeName", challengeName);
}

ChallengeReport& ChallengeReport::id(DateTime start)
{
    // Day first and padded with zeros, so these ids do not sort by date.
    return Add("challengeID", start.ToString("ddMMyyyy"));
}

ChallengeReport& ChallengeReport::id(std::string_view id)
{
    return Add("challengeID", id);
}

ChallengeReport& ChallengeReport::action(std::string_view action)
{
    return Add("challengeAction", action);
}

ChallengeReport& ChallengeReport::progress(int count)
{
    return Add("challengeProgress", count);
}

ChallengeReport& ChallengeReport::minutesLeft(TimeSpan left)
{
    return Add("challengeTimeLeft", left.totalMinutes());
}

ChallengeReport& ChallengeReport::wholeMinutesLeft(TimeSpan left)
{
    // 2.5 minutes are sent as 2 and 3.5 as 4, under the same key that minutesLeft uses with the
    // fraction kept.
    return Add("challengeTimeLeft", RoundToInt(left.totalMinutes()));
}

ChallengeReport& ChallengeReport::Add(std::string_view key, Json value)
{
    m_parameters.Set(key, std::move(value));
    return *this;
}

void ChallengeReport::Send() const
{
    AnalyticsManager::ReportEvent("challenge", m_parameters);
}

std::string ChallengeReport::tier(int number)
{
    return fmt::format("tier{}", number);
}

} // namespace rummage
