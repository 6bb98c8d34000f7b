/*
 * Collects the faults of an item record instead of stopping at the first, so one call can report a
 * prefab problem together with one of tags or portrait. An item is valid when that list stays
 * empty.
 */
#include "level/data/ItemValidator.h"

#include "engine/graphics/Pictures.h"
#include "engine/models/Model.h"
#include "level/items/ItemProperties.h"

namespace rummage::ItemValidator {

std::vector<ValidationIssue> Validate(const ItemProperties& item)
{
    std::vector<ValidationIssue> issues;
    const auto report = [&](const char* text) { issues.push_back({ValidationIssue::Severity::ERROR, text}); };

    if (item.prefab.empty())
        report("Prefab not defined");
    else if (!Models::Exists(item.prefab))
        report("Prefab file not found");

    // Tags are looked at for the other types and the portrait for NORMAL, so an item of another
    // type may have an empty portrait.
    if (item.type != ItemType::NORMAL) {
        if (!item.tags.empty())
            report(IsSpecial(item.type) ? "Special items can't have tags" : "Reserved items can't have tags");
    } else if (item.portrait.empty()) {
        report("Portrait not defined");
    } else if (!Pictures::Exists(item.portrait)) {
        report("Portrait file not found");
    }
    return issues;
}

bool IsValid(const ItemProperties& item)
{
    return Validate(item).empty();
}

} // namespace rummage::ItemValidator
