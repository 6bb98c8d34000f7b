// One participant of a first-try run, and how the run's simulated field is drawn. Bots have no names: they are shown
// by their avatar and frame alone.
#pragma once

#include "engine/values/Random.h"

#include <string>
#include <tuple>
#include <vector>

namespace rummage {

struct FirstTryChallengePlayer {
    /// Those that drop out earliest first; at equal levels by avatar.
    auto operator<=>(const FirstTryChallengePlayer& other) const
    {
        return std::tie(highestLevel, avatarId) <=> std::tie(other.highestLevel, other.avatarId);
    }
    bool operator==(const FirstTryChallengePlayer&) const = default;

    int avatarId = 0;
    int frameId = 0;
    /// The player's picture address; empty for a bot.
    std::string avatarUrl;
    /// The levels of the run that a bot clears, 0 to 7; the player's wins so far.
    int highestLevel = 0;
    bool isUser = false;
};

namespace FirstTryBots {

/// What bots may wear. An empty list gives 0.
struct Looks {
    std::vector<int> avatarIds;
    std::vector<int> frameIds;
};

/// `count` bots, of which a number drawn by `winnersPerWeight` clear all `levels`, the rest spread over the levels
/// before. Sorted, the winners last. The order of the draws is part of every running challenge.
std::vector<FirstTryChallengePlayer> Draw(
    Random& random, const std::vector<float>& winnersPerWeight, const Looks& looks, int count, int levels);

} // namespace FirstTryBots

} // namespace rummage
