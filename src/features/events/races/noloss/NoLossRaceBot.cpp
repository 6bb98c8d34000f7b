/*
 * Draw makes each bot on its own, then spreads the race's losses over them by class, and last
 * shuffles them. Every random value comes from the one generator, so the same seed and input give
 * the same bots only while the order and number of draws stay as they are. A bot holds no running
 * score: GetScore works it out from the two times it is given, the loss points and the curve.
 */
#include "features/events/races/noloss/NoLossRaceBot.h"

#include "base/IncompleteBetaFunction.h"
#include "engine/values/Checked.h"
#include "features/events/races/WeightedDraw.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rummage {
namespace {

// The upper bound of the draw, which is itself left out.
constexpr int TEAM_BADGES = 110;
/// The first two tiers' bots wait this share of their run longer before they score.
constexpr float EARLY_TIERS_WAIT = 0.05f;

// A class past the end of a list takes its last rate: with two rates, class 3 uses the second. An
// empty list gives 0.
float RateFor(Random& random, const NoLoseRaceTierData& tier, int hardness)
{
    const auto boundOf = [hardness](const std::vector<float>& rates) {
        return rates.empty() ? 0.f : rates[static_cast<size_t>(std::clamp(hardness, 0, Count(rates) - 1))];
    };
    return random.Range(boundOf(tier.minRateByHardness), boundOf(tier.maxRateByHardness));
}

NoLossRaceBot DrawBot(Random& random, const NoLoseRaceTierData& tier, const NoLossRaceBot::Field& field,
    const std::vector<std::string>& names)
{
    NoLossRaceBot bot;
    constexpr int TEAMLESS_CHANCE = 5;
    bot.inTeam = random.Range(1, 100) > TEAMLESS_CHANCE;
    bot.badge = random.Range(1, TEAM_BADGES);
    bot.hardnessIdx = DrawIndexByWeight(random, tier.botHardnessProbability);
    const float rate = RateFor(random, tier, bot.hardnessIdx);
    const float wait = random.Range(0.01f, 0.03f);
    bot.finalScore = field.target;
    // The rate is minutes for one win, so 4 minutes, a target of 10 and a multiplier of 1 make a
    // run of 40 minutes.
    bot.durationWithoutLosses = field.durationMultiplier * (rate * static_cast<float>(field.target));
    const float earlyWait = field.tierIdx < 2 ? EARLY_TIERS_WAIT : 0.f;
    // The wait is a share of the run: with 40 minutes and a drawn 0.02 it is 0.8 minutes, or 2.8
    // in the first two tiers. At 8% at the most, it leaves time for the climb.
    bot.startInterval = TimeSpan::FromMinutes((earlyWait + wait) * bot.durationWithoutLosses);
    bot.alpha = random.Range(1.5f, 3.f);
    bot.beta = random.Range(1.5f, 3.f);
    // The last name is never drawn, as it never was.
    const int drawable = std::max(Count(names) - 1, 1);
    const int nameIndex = random.Next(drawable);
    // Without names the index is 0 and the name stays empty. Names are not used up, so two bots
    // can get the same one.
    bot.name = nameIndex < Count(names) ? names[static_cast<size_t>(nameIndex)] : std::string();
    return bot;
}

void SpreadLosses(Random& random, const NoLoseRaceTierData& tier, std::vector<NoLossRaceBot>& bots)
{
    std::array<std::vector<size_t>, NoLoseRaceTierData::HARDNESS_CLASSES> groups;
    for (size_t i = 0; i < bots.size(); ++i) {
        if (bots[i].hardnessIdx < NoLoseRaceTierData::HARDNESS_CLASSES)
            groups[static_cast<size_t>(bots[i].hardnessIdx)].push_back(i);
    }
    std::vector<float> weights = tier.lossProbabilityByHardness;
    // A class without bots loses its weight, so that losses go to classes that have some: weights
    // 1, 2, 3, 4 with nobody in class 2 become 1, 2, 0, 4.
    for (size_t k = 0; k < weights.size(); ++k)
        weights[k] = groups[k].empty() ? 0.f : weights[k];
    // The 1 makes the upper bound inclusive: 2 and 5 give 2 to 5 losses. A maximum below the
    // minimum counts as the minimum.
    const int losses = random.Range(tier.minLosses, std::max(tier.minLosses, tier.maxLosses) + 1);
    for (int loss = 0; loss < losses; ++loss) {
        const std::vector<size_t>& group = groups[static_cast<size_t>(DrawIndexByWeight(random, weights))];
        // A loss drawn for an empty class is dropped, not drawn again.
        if (group.empty())
            continue;
        NoLossRaceBot& bot = bots[group[static_cast<size_t>(random.Next(Count(group)))]];
        bot.AddLossPoint(static_cast<float>(random.Next(100)));
    }
}

} // namespace

std::vector<NoLossRaceBot> NoLossRaceBot::Draw(Random& random, const NoLoseRaceTierData& tier, const Field& field,
    const std::vector<std::string>& names, int count)
{
    std::vector<NoLossRaceBot> bots;
    for (int i = 0; i < count; ++i)
        bots.push_back(DrawBot(random, tier, field, names));
    SpreadLosses(random, tier, bots);
    random.Shuffle(bots);
    return bots;
}

// The percentage is of the whole time from the race's start to the present finish. With a run of
// 100 minutes, 50 puts the first loss at minute 50; 80 then puts one at 0.8 * 150 = 120, while 20
// would put it at 30. Sorting keeps the latest loss last, where this method and GetFinalDuration
// look for it.
void NoLossRaceBot::AddLossPoint(float percent)
{
    const float last = lossPoints.empty() ? 0.f : lossPoints.back();
    lossPoints.push_back(percent / 100 * (last + durationWithoutLosses));
    std::ranges::sort(lossPoints);
}

float NoLossRaceBot::GetFinalDuration() const
{
    return (lossPoints.empty() ? 0.f : lossPoints.back()) + durationWithoutLosses;
}

int NoLossRaceBot::GetScore(DateTime start, DateTime current) const
{
    const double elapsed = (current - start).totalMinutes();
    float lastLoss = 0;
    // The points rise, so the last one passed wins. At a loss's exact minute the run before it
    // still counts.
    for (const float point : lossPoints) {
        if (point < elapsed)
            lastLoss = point;
    }
    const DateTime runStart = start.AddMinutes(lastLoss);
    const DateTime runEnd = runStart.AddMinutes(durationWithoutLosses);
    if (current < runStart + startInterval)
        return 0;
    if (current >= runEnd)
        return finalScore;
    const double climb = ((runEnd - runStart) - startInterval).totalSeconds();
    // With a run of 100 minutes, a loss at 50 and a wait of 3, minute 120 is 67 of 97 minutes into
    // the climb, so x is about 0.69. With alpha and beta at 2 and a target of 10 the curve gives
    // about 7.7, and the score is 7.
    const double x = std::clamp(Divide(((current - runStart) - startInterval).totalSeconds(), climb), 0.0, 1.0);
    const auto share = static_cast<float>(IncompleteBetaFunction::Calculate(alpha, beta, x) * finalScore);
    // Once the wait is over the score is at least 1, even where the curve still rounds down to 0.
    return std::max(1, FloorToInt(share));
}

} // namespace rummage
