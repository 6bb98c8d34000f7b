// The analytics event "challenge", which every challenge sends when it starts, passes a tier and ends. Each names
// itself and the step; the rest it fills in its own way, in the order in which it adds them.
//
//     ChallengeReport("starRise").id(start).action("started").minutesLeft(left).Send();
#pragma once

#include "engine/values/DateTime.h"
#include "engine/values/Json.h"

#include <string_view>

namespace rummage {

class ChallengeReport {
public:
    /// "challengeName".
    explicit ChallengeReport(std::string_view challengeName);

    /// "challengeID" of a challenge known by the day on which it started: "ddMMyyyy".
    ChallengeReport& id(DateTime start);
    /// "challengeID" of a challenge that has an id of its own.
    ChallengeReport& id(std::string_view id);
    /// "challengeAction": "started", "ended" or tier(n).
    ChallengeReport& action(std::string_view action);
    /// "challengeProgress": the count that the challenge climbs by.
    ChallengeReport& progress(int count);
    /// "challengeTimeLeft" in minutes, with their fraction; negative after the end.
    ChallengeReport& minutesLeft(TimeSpan left);
    /// "challengeTimeLeft" in whole minutes, halves to the even one.
    ChallengeReport& wholeMinutesLeft(TimeSpan left);
    /// A member of the challenge's own, such as "starRiseTier".
    ChallengeReport& Add(std::string_view key, Json value);

    void Send() const;

    /// The action of passing tier `number`, counted from 1: "tier3".
    static std::string tier(int number);

private:
    Json m_parameters = Json::Object();
};

} // namespace rummage
