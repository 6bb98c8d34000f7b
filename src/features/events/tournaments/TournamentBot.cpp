#include "features/events/tournaments/TournamentBot.h"

#include "base/IncompleteBetaFunction.h"
#include "engine/values/Checked.h"
#include "features/events/common/Bots.h"
#include "social/avatars/AvatarManager.h"

#include <algorithm>
#include <cmath>

namespace rummage {
namespace {

constexpr float MIN_CURVE_SHAPE = 1.5f;
/// Of the tournament's length, at either end.
constexpr float MAX_IDLE_SHARE = 0.15f;
/// So many of the strongest are on the board from the first moment.
constexpr int EARLY_BOTS = 6;
constexpr int BOTS_WITH_START_SCORE = 25;
constexpr int JOIN_TIME_GROUPS = 3;
/// What the bots seem to have played when a latecomer joins.
constexpr TimeSpan HEAD_START = TimeSpan::FromHours(1);

/// The least and the most that the bot of that index scores, in league stars a day.
std::pair<float, float> ScoreMultipliers(int index)
{
    constexpr std::pair<float, float> LEADERS[] = {{2.5f, 3.5f}, {1.8f, 2.8f}, {1.5f, 2.5f}, {1.2f, 1.8f}};
    constexpr int WEAKEST = 49;
    if (HasIndex(LEADERS, index))
        return LEADERS[index];
    const double least = std::pow(0.92, std::min(index, WEAKEST) - Count(LEADERS));
    return {static_cast<float>(RoundHalfEven(least, 5)), static_cast<float>(RoundHalfEven(1.5 * least, 5))};
}

/// The order of the draws is part of every running tournament: changing it changes their bots.
TournamentBot Draw(Random& random, const BotRules& rules, int index, TimeSpan length, int leagueStars)
{
    const auto [least, most] = ScoreMultipliers(index);
    const float perDay = random.Range(least, most) * static_cast<float>(leagueStars);

    TournamentBot bot;
    bot.finalScore = std::max(1, RoundToInt(static_cast<float>(length.totalDays()) * perDay));
    bot.startInterval = length * random.Range(0.f, MAX_IDLE_SHARE);
    bot.endInterval = length * random.Range(0.f, MAX_IDLE_SHARE);
    bot.alpha = random.Range(MIN_CURVE_SHAPE, rules.maxCurveShape);
    bot.beta = random.Range(MIN_CURVE_SHAPE, rules.maxCurveShape);
    if (index < EARLY_BOTS)
        bot.startInterval = TimeSpan::ZERO;
    if (index < BOTS_WITH_START_SCORE && !rules.scoreOptions.empty())
        bot.minStartScore = At(rules.scoreOptions, random.Next(Count(rules.scoreOptions)));
    bot.avatarId = random.Range(1, AvatarManager::instance().AvatarCount());
    return bot;
}

int RoundScore(double score)
{
    return RoundToInt(static_cast<float>(score));
}

} // namespace

std::vector<TournamentBot> TournamentBot::Generate(const BotRules& rules, TimingData window, int count, int leagueStars)
{
    Random random = Bots::SeededFor(window.startTime);
    const std::vector<std::string> names = Bots::GetBotNames(random, count);
    return Bots::DrawField(random, Count(names), [&](Random& drawn, int index) {
        TournamentBot bot = Draw(drawn, rules, index, window.length(), leagueStars);
        bot.name = At(names, index);
        return bot;
    });
}

int TournamentBot::JoinTimeGroup(TimingData window, DateTime join)
{
    const double thirdsLeft
        = Divide(JOIN_TIME_GROUPS * (window.endTime - join).totalSeconds(), window.length().totalSeconds());
    return std::clamp(CeilToInt(thirdsLeft), 1, JOIN_TIME_GROUPS);
}

int TournamentBot::GetScore(TimingData window, DateTime current, DateTime join) const
{
    if (current < window.startTime + startInterval)
        return 0;
    const double multiplier = static_cast<double>(JoinTimeGroup(window, join)) / JOIN_TIME_GROUPS;
    // A bot that entered the board with more than its final score would otherwise lose points at the end.
    const int target = std::max({1, minStartScore, RoundScore(multiplier * finalScore)});
    if (current >= window.endTime - endInterval)
        return target;

    const TimeSpan played = current - std::max(window.startTime, join - HEAD_START) - startInterval;
    const TimeSpan playingTime = window.length() - startInterval - endInterval;
    const double progress = std::clamp(Divide(played.totalSeconds(), playingTime.totalSeconds()), 0.0, 1.0);
    return std::max({1, minStartScore, RoundScore(IncompleteBetaFunction::Calculate(alpha, beta, progress) * target)});
}

} // namespace rummage
