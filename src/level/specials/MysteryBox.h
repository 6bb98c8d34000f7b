// The part of a box item that hides other items, and throws them on the board once the box has been matched.
// Every item of the type MYSTERY_BOX has one.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "level/specials/IContainer.h"

namespace rummage {

class Board;
class Item;

class MysteryBox : public Component, public IContainer, public ISerializeble {
public:
    /// Under the board's item container, but not yet in its list. Null when the catalogue has no box.
    static Item* Create(ItemContainer container, Board& board, const Contents& items);

    Event<MysteryBox&> OnOpened;

    /// Answers the new items, in the order in which they were hidden.
    std::vector<Item*> Open();

    std::span<const ItemGenerationParams> hiddenItems() const override { return m_items; }

    std::string_view key() const override { return "mysteryBox"; }
    Json Serialize() const override;
    void Deserialize(const Json& json) override;

private:
    void PopItem(Item& item) const;

    Contents m_items;
};

} // namespace rummage
