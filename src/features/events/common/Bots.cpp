/*
 * Gives events a repeatable generator and a random choice of names. The order of the calls on one
 * generator matters, since each shuffle moves it on.
 */
#include "features/events/common/Bots.h"

#include "analytics/AnalyticsManager.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/values/Checked.h"
#include "engine/values/Hash.h"
#include "engine/values/Json.h"

#include <algorithm>

namespace rummage::Bots {
namespace {

constexpr std::string_view BOT_NAMES = "JSON/BotNames.json";

std::vector<std::string> LoadNames()
{
    // A file that cannot be read counts as an empty list: that is logged, and callers get no
    // names.
    const Json list = Json::Parse(Assets::Read(BOT_NAMES).value_or("[]"));
    std::vector<std::string> names;
    for (const Json& name : list.items())
        names.push_back(name.asString());
    if (names.empty())
        Log::Error("[Bots] {} holds no names", BOT_NAMES);
    return names;
}

} // namespace

Random SeededFor(DateTime eventStart)
{
    // Folds the upper half of the ticks into the lower, so both shape the 32-bit seed; the user's
    // hash sets players apart.
    const auto ticks = static_cast<uint64_t>(eventStart.ticks());
    return Random(static_cast<uint32_t>(ticks ^ (ticks >> 32) ^ StableHash(AnalyticsManager::userID())));
}

std::vector<std::string> GetBotNames(Random& random, int count)
{
    std::vector<std::string> names = LoadNames();
    random.Shuffle(names);
    // Clamped so that resize never adds blank names: 5 asked of 3 gives 3, and -1 gives none.
    names.resize(static_cast<size_t>(std::clamp(count, 0, Count(names))));
    return names;
}

} // namespace rummage::Bots
