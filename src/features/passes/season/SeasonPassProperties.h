// What every season shares, read once from the built-in details file: the tiers' token costs, the schedule of
// seasons, the premium product, the tokens of a won level and of a secret chest, and the names of each season's art.
#pragma once

#include "engine/values/DateTime.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class Json;

/// One scheduled season, in universal time.
struct EventTimeSchedule {
    DateTime startTime;
    DateTime endTime;
    int visualEventId = 0; ///< The number of its skin folder, from 1.
};

class SeasonPassProperties {
public:
    SeasonPassProperties() = default;
    /// Reads a details document; missing members read as empty or 0. Throws a JsonError at a malformed one.
    explicit SeasonPassProperties(const Json& details);

    /// Token cost of tier i at index i.
    const std::vector<int>& tierTokens() const { return m_tierTokens; }
    /// The seasons in file order; the first that applies wins.
    const std::vector<EventTimeSchedule>& eventsTimeSchedule() const { return m_schedule; }
    const std::string& productId() const { return m_productId; }
    /// Tokens for a won level.
    int levelCompletionTokens() const { return m_levelCompletionTokens; }
    /// Tokens for each secret chest beyond the last tier.
    int secretBonusTokens() const { return m_secretBonusTokens; }
    /// The resource name stored under `key` inside a season's skin folder; empty when there is none.
    std::string GetSkinAsset(std::string_view key) const;

private:
    std::vector<int> m_tierTokens;
    std::vector<EventTimeSchedule> m_schedule;
    std::string m_productId;
    int m_levelCompletionTokens = 0;
    int m_secretBonusTokens = 0;
    std::map<std::string, std::string, std::less<>> m_skinAssets;
};

} // namespace rummage
