// What sorts of item there are, what each sort does, and the record that an item is generated from.
#pragma once

#include "engine/values/Enum.h"

#include <string>
#include <string_view>

namespace rummage {

class Json;

NAMED_ENUM(ItemType, NORMAL, COIN, WEEKLY, TEAM_CHEST_KEY, RESERVED, CLOCK, LIGHTNING_BOLT, ENLARGER, MYSTERY_BOX, KEY,
           PICTURE_ITEMS, DECORATION_ITEM, PEARL, HOLIDAY_CHALLENGE_ITEMS, COMMUNITY_COLLECTION_ITEM, JUICE_BAR_ITEMS,
           WARM_UP_ITEMS, GOLDEN_PEARL, COLORING_PAGE_ITEMS);

/// What an item of a level is hidden in at the start.
NAMED_ENUM(ItemContainer, NONE, SMALL_CHEST, MYSTERY_BOX_1, MYSTERY_BOX_2, MYSTERY_BOX_3, MYSTERY_BOX_4, MYSTERY_BOX_5);

NAMED_ENUM(ItemModifier, NONE);

/// Whether an item leaves the tray alone or with two of its kind.
NAMED_ENUM(ItemMatch, SINGLE, TRIPLE);

NAMED_ENUM(ItemSize, SMALL, MEDIUM, LARGE);

/// In place of an id: any normal item.
inline constexpr std::string_view RANDOM_ID = "?";
/// Before a tag, in place of an id: any item of that tag.
inline constexpr char PRE_TAG = '!';

constexpr bool IsSpecial(ItemType type)
{
    return type != ItemType::NORMAL && type != ItemType::RESERVED;
}

/// Whether it flies to a counter when tapped, rather than into the tray.
constexpr bool IsCollectible(ItemType type)
{
    return (type >= ItemType::COIN && type <= ItemType::TEAM_CHEST_KEY) || type >= ItemType::PICTURE_ITEMS;
}

constexpr bool IsContainer(ItemType type)
{
    return type == ItemType::MYSTERY_BOX;
}

constexpr ItemMatch GetMatch(ItemType type)
{
    return IsSpecial(type) ? ItemMatch::SINGLE : ItemMatch::TRIPLE;
}

struct ItemGenerationParams {
    /// A catalogue id, RANDOM_ID, or PRE_TAG and a tag.
    std::string id;
    ItemModifier modifier = ItemModifier::NONE;

    static ItemGenerationParams FromJson(const Json& json);
    Json Serialize() const;
    bool operator==(const ItemGenerationParams&) const = default;
};

} // namespace rummage
