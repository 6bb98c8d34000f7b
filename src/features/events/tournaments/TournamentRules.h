// What is fixed about a tournament and sets it apart from the other. Its tuning is in the configuration.
#pragma once

#include "home/HomeHooks.h"

#include <span>
#include <string_view>

namespace rummage {

/// What the places down to `lastRank` win, after those of the entry before.
struct RankReward {
    int lastRank;
    std::string_view table;
    /// The part of the trophy overlay, and of a row's "RewardContainer".
    std::string_view partsName;
};

struct BotRules {
    /// The upper end of a bot's alpha and beta: the higher, the more of its score comes in one burst.
    float maxCurveShape;
    /// The stronger bots enter the board with one of these; with none they enter with 1.
    std::span<const int> scoreOptions = {};
};

struct TournamentRules {
    /// Names its slots, and begins its configuration keys.
    std::string_view id;
    std::string_view analyticsName;
    /// Under which the home screen is handed what a level added to the score.
    std::string_view earningsKey;
    /// The home screen's parameter that is above 0 after a win which counts as the first.
    std::string_view winKey;
    HomeButton button;
    /// A template.
    std::string_view trophyOverlay;
    /// Windows.
    std::string_view startedPopup;
    std::string_view screen;
    /// The id of the string that replaces the countdown.
    std::string_view finishedText;
    std::span<const RankReward> rankRewards;
    /// Whether the rows of the places after those keep their prize's container, with no picture and an empty tooltip.
    bool unprizedRowsKeepContainer = false;
    BotRules bots;
};

} // namespace rummage
