/*
 * Counts one goal down and back up, and raises the shared OnChanged after each step that took
 * effect.
 */
#include "level/goals/GoalItem.h"

#include "engine/values/Json.h"

namespace rummage {

bool GoalItem::Submit(std::string_view itemId)
{
    if (itemId != id || remaining <= 0)
        return false;
    --remaining;
    OnChanged.Raise(*this);
    return true;
}

// With a total of 3, a remaining 2 goes back to 3, while 3 and 0 are refused.
bool GoalItem::Revert(std::string_view itemId)
{
    if (itemId != id || remaining <= 0 || remaining >= total)
        return false;
    ++remaining;
    OnChanged.Raise(*this);
    return true;
}

Json GoalItem::Serialize() const
{
    return Json::Object({{"id", id}, {"total", total}, {"remaining", remaining}});
}

GoalItem GoalItem::FromJson(const Json& json)
{
    return {.id = json["id"].asString(), .total = json["total"].asInt(), .remaining = json["remaining"].asInt()};
}

} // namespace rummage
