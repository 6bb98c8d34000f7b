/*
 * Tests two helpers for score boards: RankRows(), which orders rows and numbers them, and
 * RankCache, which keeps a calculated place for a while. Rows are ranked before UserRankIn() is
 * asked for the user's place in them.
 */
#include "features/events/common/Standings.h"
#include "engine/scene/Time.h"
#include "features/events/common/RankCache.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Takes the rows by value, so RankRows() can reorder a copy and the caller's list stays as
// written.
std::vector<std::pair<std::string, int>> Ranked(std::vector<StandingsRow> rows)
{
    RankRows(rows);
    std::vector<std::pair<std::string, int>> places;
    for (const StandingsRow& row : rows)
        places.emplace_back(row.isUser ? "you" : row.name, row.rank);
    return places;
}

TEST(Standings, RankByScoreThenTheUserThenTheName)
{
    // Places start at 0 and tied rows get places of their own; names compare without case, as abel
    // comes before Bruno.
    const std::vector<StandingsRow> rows{
        {.name = "carla", .score = 4},
        {.name = "Bruno", .score = 4},
        {.name = "Zed", .score = 9},
        {.name = "Adam", .score = 4, .isUser = true},
        {.name = "abel", .score = 4},
        {.name = "Ana", .score = 1},
    };
    EXPECT_THAT(Ranked(rows),
        ElementsAre(
            Pair("Zed", 0), Pair("you", 1), Pair("abel", 2), Pair("Bruno", 3), Pair("carla", 4), Pair("Ana", 5)));
}

TEST(Standings, TheUsersPlaceIsNoneOffTheBoard)
{
    std::vector<StandingsRow> rows{{.name = "Zed", .score = 9}, {.name = "Kim", .score = 12}};
    RankRows(rows);
    EXPECT_EQ(UserRankIn(rows), std::nullopt);
    rows.push_back({.score = 10, .isUser = true});
    RankRows(rows);
    EXPECT_EQ(UserRankIn(rows), 1);
    EXPECT_EQ(UserRankIn({}), std::nullopt);
}

using RankCacheTest = EngineTest;

TEST_F(RankCacheTest, AnUnforcedReadKeepsThePlaceForThirtySeconds)
{
    RankCache cache;
    int rank = 4;
    // Captures rank by reference, so a recalculation sees the value of that moment.
    const auto calculate = [&] { return rank; };
    EXPECT_EQ(cache.Get(false, calculate), 4);

    rank = 2;
    Time::Skip(30);
    EXPECT_EQ(cache.Get(false, calculate), 4);
    EXPECT_EQ(cache.Get(true, calculate), 2);

    rank = 7;
    // The forced read restarted the thirty seconds: 29 after it the place holds, and 31 after it
    // is calculated again.
    Time::Skip(29);
    EXPECT_EQ(cache.Get(false, calculate), 2);
    Time::Skip(2);
    EXPECT_EQ(cache.Get(false, calculate), 7);

    // A device clock set back an hour would otherwise keep that place for the hour.
    rank = 1;
    Time::Skip(-3600);
    EXPECT_EQ(cache.Get(false, calculate), 1);
}

} // namespace
} // namespace rummage
