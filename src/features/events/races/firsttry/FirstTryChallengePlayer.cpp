/*
 * Draws a field of bots from a given random generator: first how many win, then a level for each
 * loser, then looks for each bot, and last the sorting. The order of draws is part of the result,
 * so changing it changes the field that a seed gives.
 */
#include "features/events/races/firsttry/FirstTryChallengePlayer.h"

#include "engine/values/Checked.h"
#include "features/events/races/WeightedDraw.h"

#include <algorithm>
#include <map>

namespace rummage::FirstTryBots {
namespace {

/// A level is redrawn this often at most while it holds more than its share of losers.
constexpr int LEVEL_REDRAWS = 4;
/// How far past an even share a level may fill before it is redrawn.
constexpr double LEVEL_SHARE_CAP = 2.5;

int DrawFrom(Random& random, const std::vector<int>& ids)
{
    // An empty list takes no number from the generator, so later draws can differ from those made
    // with a filled list.
    return ids.empty() ? 0 : ids[static_cast<size_t>(random.Next(Count(ids)))];
}

FirstTryChallengePlayer DrawBot(Random& random, const Looks& looks, int highestLevel)
{
    const int avatarId = DrawFrom(random, looks.avatarIds);
    const int frameId = DrawFrom(random, looks.frameIds);
    return {.avatarId = avatarId, .frameId = frameId, .highestLevel = highestLevel};
}

int DrawLosingLevel(Random& random, std::map<int, int>& perLevel, double cap, int levels)
{
    int level = random.Next(levels);
    // With 91 losers on 7 levels the cap is 13 * 2.5 = 32.5, so a level holding 33 is redrawn.
    // After four redraws the last level is taken even if it is over the cap.
    for (int redraw = 0; redraw < LEVEL_REDRAWS && perLevel[level] > cap; ++redraw)
        level = random.Next(levels);
    ++perLevel[level];
    return level;
}

} // namespace

std::vector<FirstTryChallengePlayer> Draw(
    Random& random, const std::vector<float>& winnersPerWeight, const Looks& looks, int count, int levels)
{
    std::vector<FirstTryChallengePlayer> bots;
    // The index drawn is itself the number of winners.
    const int winners = DrawIndexByWeight(random, winnersPerWeight);
    for (int i = 0; i < winners; ++i)
        bots.push_back(DrawBot(random, looks, levels));
    const int losers = std::max(count - winners, 0);
    const double cap = Divide(static_cast<double>(losers), static_cast<double>(levels)) * LEVEL_SHARE_CAP;
    std::map<int, int> perLevel;
    for (int i = 0; i < losers; ++i) {
        const int level = DrawLosingLevel(random, perLevel, cap, levels);
        bots.push_back(DrawBot(random, looks, level));
    }
    std::ranges::stable_sort(bots);
    return bots;
}

} // namespace rummage::FirstTryBots
