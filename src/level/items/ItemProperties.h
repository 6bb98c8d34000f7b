// One kind of item, as the catalogue lists it.
#pragma once

#include "level/items/ItemTypes.h"

#include <string>
#include <vector>

namespace rummage {

struct ItemProperties {
    std::string id;
    ItemType type = ItemType::NORMAL;
    ItemSize size = ItemSize::MEDIUM;
    /// The name of its model (see Models::Find).
    std::string prefab;
    /// The name of its picture.
    std::string portrait;
    /// The first level, counted from 1, that should use it.
    int minimumLevel = 0;
    /// Makes it fit a slot of the tray.
    float collectorScale = 1;
    float overlayScale = 1;
    std::vector<std::string> tags;

    static ItemProperties FromJson(const Json& json);
    Json Serialize() const;
};

} // namespace rummage
