/*
 * Turns notification kinds into their names and back through one table, expanded at compile time
 * from the same list as the enum.
 */
#include "home/notifications/LocalNotificationId.h"

#include <algorithm>
#include <array>

namespace rummage::LocalNotificationIds {
namespace {

struct Kind {
    std::string_view name;
    int number;
};

constexpr std::array KINDS{
#define RUMMAGE_LOCAL_NOTIFICATION_KIND(name, number) Kind{#name, number},
    RUMMAGE_LOCAL_NOTIFICATIONS(RUMMAGE_LOCAL_NOTIFICATION_KIND)
#undef RUMMAGE_LOCAL_NOTIFICATION_KIND
};

// NameOf finds a name at its number minus one, as 16 at index 15, so a gap or a swap in the list
// would return another kind's name.
constexpr bool IsNumberedInOrder()
{
    for (size_t i = 0; i < KINDS.size(); ++i) {
        if (KINDS[i].number != static_cast<int>(i) + 1)
            return false;
    }
    return KINDS.size() == COUNT;
}
static_assert(IsNumberedInOrder(), "the kinds are numbered 1 to COUNT without a gap");

} // namespace

std::string_view NameOf(LocalNotificationId id)
{
    const int number = static_cast<int>(id);
    return IsKind(number) ? KINDS[number - 1].name : std::string_view();
}

// The match is exact, case included: "removeAdsSaleEnd" is found, "RemoveAdsSaleEnd" gives None.
LocalNotificationId Named(std::string_view name)
{
    const auto kind = std::ranges::find(KINDS, name, &Kind::name);
    return kind == KINDS.end() ? LocalNotificationId::None : static_cast<LocalNotificationId>(kind->number);
}

bool IsKind(int number)
{
    return number >= 1 && number <= COUNT;
}

} // namespace rummage::LocalNotificationIds
