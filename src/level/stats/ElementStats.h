// Counts the special elements of a level, and the player's uses of them. It follows the level's events by itself.
#pragma once

#include "engine/core/Ref.h"
#include "engine/values/Enum.h"
#include "engine/values/Json.h"

#include <map>

namespace rummage {

class Board;
class Item;

class ElementStats : public Tracked {
public:
    struct Entry {
        NESTED_ENUM(Type, CLOCK, LIGHTNING_BOLT, ENLARGER, MYSTERY_BOX, TREASURE_CHEST);

        int count = 0;
        int interactions = 0;
    };

    explicit ElementStats(Board& board);

    /// Starts again from what is on the board.
    void Reset();
    void OnTreasureChestOpened() { ++m_entries[Entry::Type::TREASURE_CHEST].interactions; }

    /// Only the kinds that have occurred.
    Json Serialize() const;
    void Deserialize(const Json& json);

private:
    static std::optional<Entry::Type> GetEntryType(const Item& item);
    void OnItemAdded(const Item& item);

    Ref<Board> m_board;
    std::map<Entry::Type, Entry> m_entries;
};

} // namespace rummage
