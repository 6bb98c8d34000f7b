// Something that hides items until it is opened: a mystery box or the treasure chest.
#pragma once

#include "level/items/ItemParts.h"
#include "level/items/ItemTypes.h"

#include <span>

namespace rummage {

class IContainer : public ItemContents {
public:
    using Contents = std::vector<ItemGenerationParams>;

    virtual std::span<const ItemGenerationParams> hiddenItems() const = 0;

    int count() const final { return static_cast<int>(hiddenItems().size()); }
    bool Contains(std::string_view id) const;
    bool ContainsAny(const std::vector<std::string>& ids) const;

protected:
    ~IContainer() = default;

    Json WriteContents() const;
    static Contents ReadContents(const Json& items);
};

} // namespace rummage
