// When a cards shuffle event runs, and with which art: the built-in schedules and the one remote schedule.
#pragma once

#include "engine/values/DateTime.h"
#include "engine/values/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace rummage {

struct CardsShuffleSchedule {
    DateTime startTime; ///< First moment of the event (UTC).
    DateTime endTime;   ///< Last moment of the event (UTC).
    std::string eventId;
    std::string homeButtonPath;             ///< The home button's visual.
    std::string startPopupIllustrationPath; ///< The start popup's illustration.
    std::string grandPrizeIllustrationPath; ///< The grand prize's icon.
    bool isHolidayType = false;             ///< Its own art, texts and four card types; else five generic ones.
    bool isFromRemote = false;

    /// Holds `utc`, both ends included.
    bool Covers(DateTime utc) const { return startTime <= utc && utc <= endTime; }

    /// One element of the built-in file's "eventsTime".
    static CardsShuffleSchedule FromDetails(const Json& node);
    /// The remote parameter's text: a generic event with the fixed art. None when it does not parse.
    static std::optional<CardsShuffleSchedule> FromRemote(const std::string& text);
    /// The remote text's "poisonWeightsGeneric", in percent; empty when it is missing or unreadable.
    static std::vector<float> RemotePoisonWeights(const std::string& text);
};

} // namespace rummage
