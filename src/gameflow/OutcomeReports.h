// The analytics events of a level that is lost, revived or given up. The level reports its own start and victory.
#pragma once

#include "engine/values/Json.h"

namespace rummage {

class Level;
struct Defeat;

namespace OutcomeReports {

/// "levelEnded", after a declined revive; "holidayLevelEnded" for a challenge level, as for a quit.
void ReportDefeat(const Level& level, const Defeat& defeat);
/// "levelEnded", after a quit from the pause popup.
void ReportAborted(const Level& level);
/// "powerUpUsed", just before the revive.
void ReportRevive(const Level& level, const Defeat& defeat, const std::string& reviveType);
/// "levelOutOfTime" or "levelOutOfSpace". `result` is "decline", the revive's type, or null when it had none.
void ReportOfferClosed(const Level& level, const Defeat& defeat, Json result);

} // namespace OutcomeReports

} // namespace rummage
