// What the scenarios of the local notifications share.
#pragma once

#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <span>
#include <string>

namespace rummage {

/// The names of those scheduled, each with its seconds to go; only those of `kinds` when it is given.
inline std::map<std::string, int64_t> ScheduledOf(Driver& game, std::span<const char* const> kinds = {})
{
    std::map<std::string, int64_t> scheduled;
    const Json list = game.ScheduledNotifications();
    for (const Json& notification : list.items()) {
        const std::string name = notification["name"].asString();
        if (kinds.empty() || std::ranges::find(kinds, name) != kinds.end())
            scheduled[name] = notification["inSeconds"].asLong();
    }
    return scheduled;
}

/// Mid-sentence a screen's words may lose their capitals.
inline std::string Folded(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

/// What the way home takes of the clock before the game goes to the background.
inline constexpr int64_t SLACK = 60;

/// Each of `kinds` is scheduled `expected` seconds after the start, less what the way home took, or not at all.
inline void ExpectPlan(const std::map<std::string, int64_t>& scheduled, const std::map<std::string, int64_t>& expected,
    std::span<const char* const> kinds)
{
    for (const char* kind : kinds) {
        const auto want = expected.find(kind);
        const auto got = scheduled.find(kind);
        if (want == expected.end()) {
            EXPECT_EQ(got, scheduled.end()) << kind << " is not due";
            continue;
        }
        ASSERT_NE(got, scheduled.end()) << kind << " is due";
        EXPECT_LE(got->second, want->second) << kind;
        EXPECT_GT(got->second, want->second - SLACK) << kind;
    }
}

/// The switch of the settings, by taps, and back home.
inline void ToggleNotificationsByTaps(Driver& game)
{
    game.Tap("SettingsButton");
    game.Until("settings");
    game.Tap("NotificationsButton");
    game.Wait(1);
    game.Home();
}

} // namespace rummage
