// What the board asks of the modules and special items that it does not know.
#pragma once

#include "base/SlotList.h"
#include "engine/scene/Component.h"
#include "engine/values/Json.h"
#include "level/items/ItemTypes.h"

namespace rummage {

class Board;
class Item;

/// A feature's turn to put items of its own, loose, on a new board.
struct BoardItemRequest {
    /// The value of the level's badge.
    int badge = 0;
    std::vector<std::string> ids;

    void Add(const std::string& id, int count);
};

/// The locked chest among the board's children, as the board sees it.
class BoardChest : public Component {
public:
    virtual void Init(Board& board) = 0;
    virtual void Reset() = 0;
    /// Shuts these items in a small chest.
    virtual void Load(const std::vector<ItemGenerationParams>& items) = 0;
    /// Null while there is no chest on the board.
    virtual Json Serialize() const = 0;
    virtual void Deserialize(const Json& json) = 0;
};

namespace BoardHooks {

/// Each is asked once for every generated board. In a holiday challenge only the last is.
inline SlotList<void(BoardItemRequest&)> itemProviders{"BoardHooks::itemProviders",
    {"pearlChallenge", "holidayChallenge", "communityCollection", "decorationEvent", "coloringPageEvent", "teamChest",
        "pictureEvent", "weeklyChallenge", "juiceBar", "warmUpChallenge"}};

/// Makes the box that hides these items, under the board's item container. The board places and lists it.
inline Slot<Item*(ItemContainer, Board&, const std::vector<ItemGenerationParams>&)> createMysteryBox{
    "BoardHooks::createMysteryBox"};

} // namespace BoardHooks

} // namespace rummage
