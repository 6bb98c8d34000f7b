/*
 * Searches and saves the items a container still hides. The lookups and WriteContents read through
 * hiddenItems(), so each container decides what counts as hidden, while ReadContents only builds a
 * new list and leaves storing it to the caller.
 */
#include "level/specials/IContainer.h"

#include <algorithm>

namespace rummage {

bool IContainer::Contains(std::string_view id) const
{
    return std::ranges::any_of(hiddenItems(), [&](const ItemGenerationParams& item) { return item.id == id; });
}

bool IContainer::ContainsAny(const std::vector<std::string>& ids) const
{
    return std::ranges::any_of(ids, [this](const std::string& id) { return Contains(id); });
}

Json IContainer::WriteContents() const
{
    return Json::ArrayOf(hiddenItems(), [](const ItemGenerationParams& item) { return item.Serialize(); });
}

IContainer::Contents IContainer::ReadContents(const Json& items)
{
    Contents contents;
    for (const Json& item : items.items())
        contents.push_back(ItemGenerationParams::FromJson(item));
    return contents;
}

} // namespace rummage
