#include "tools/debugpages/common/DebugSaleRewardRows.h"

#include "engine/values/Json.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugmenu/controls/DebugValueControl.h"

#include <algorithm>

namespace rummage {

namespace DebugSaleRewardRows {

Amounts Parse(const Json& rewards)
{
    Amounts amounts{};
    for (const Json& reward : rewards.items()) {
        const Reward::Type type = Reward::ParseType(reward["type"].text());
        const auto row = std::ranges::find(ROWS, type, &Row::type);
        if (type != Reward::Type::NONE && row != ROWS.end())
            amounts[static_cast<size_t>(row - ROWS.begin())] = reward["amount"].asInt();
    }
    return amounts;
}

Json Serialize(const Amounts& amounts)
{
    Json rewards = Json::Array();
    for (size_t i = 0; i < COUNT; ++i) {
        if (amounts[i] > 0)
            rewards.Add(Json::Object({{"type", ROWS[i].typeText}, {"amount", amounts[i]}}));
    }
    return rewards;
}

void CreateRows(Object& parent, Amounts& amounts)
{
    for (size_t i = 0; i < COUNT; ++i) {
        const bool isTop = i == 0 || ROWS[i - 1].card != ROWS[i].card;
        const bool isBottom = i + 1 == COUNT || ROWS[i + 1].card != ROWS[i].card;
        if (isTop && i > 0)
            DebugSpacerControl::Create(parent);
        DebugValueControl::Create(
            parent, ROWS[i].label, [&amounts, i] { return amounts[i]; },
            [&amounts, i](int value) { amounts[i] = value; }, isTop, isBottom);
    }
}

} // namespace DebugSaleRewardRows

} // namespace rummage
