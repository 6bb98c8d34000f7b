/*
 * Puts a board's rows in order and finds the user among them. UserRankIn returns the stored rank,
 * so RankRows must have numbered the rows first.
 */
#include "features/events/common/Standings.h"

#include "engine/values/Strings.h"

#include <algorithm>

namespace rummage {
namespace {

bool IsAhead(const StandingsRow& a, const StandingsRow& b)
{
    if (a.score != b.score)
        return a.score > b.score;
    return a.isUser != b.isUser ? a.isUser : ToUpper(a.name) < ToUpper(b.name);
}

} // namespace

void RankRows(std::vector<StandingsRow>& rows)
{
    // Names compare without regard to case. Rows that still tie keep the order in which they came.
    std::ranges::stable_sort(rows, IsAhead);
    for (int rank = 0; StandingsRow & row : rows)
        row.rank = rank++;
}

std::optional<int> UserRankIn(const std::vector<StandingsRow>& rows)
{
    const auto user = std::ranges::find(rows, true, &StandingsRow::isUser);
    return user == rows.end() ? std::nullopt : std::optional(user->rank);
}

} // namespace rummage
