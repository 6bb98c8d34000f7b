// The booster that completes one set of three toward an open goal. It pulls goal items straight off the board and out
// of the tray; failing that, it sends the boxes or keys that lead to them into the tray.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "level/items/ItemTypes.h"

namespace rummage {

class Board;
class Collector;
class Goals;
class Item;

class Magnet : public Component {
public:
    using Items = std::vector<Item*>;

    /// With the items that it took from the board.
    static inline Event<const Items&> OnUsed;

    void Init(Board& board, const Goals& goals, Collector& collector);
    bool CanUse() const;
    /// False when there was nothing to pull or send.
    bool Use();

private:
    using Ids = std::vector<std::string>;

    /// Three alike: some from the board, and the rest in the tray already.
    struct Set {
        std::string id;
        Items picks;
    };

    bool PullGoalItems(const Ids& goalIds);
    bool SendBoxesHiding(const Ids& ids);
    bool SendKeys(const Ids& keyIds);
    bool Send(const Items& candidates);
    void Announce(const Items& picks) const;

    /// None when the kind that it settles on does not make three.
    std::optional<Set> ChooseSet(const Items& candidates) const;
    Items Untouched(ItemType type) const;

    Ref<Board> m_board;
    const Goals* m_goals = nullptr;
    Ref<Collector> m_collector;
    /// Where pulled items fly to.
    Ref<Object> m_magneticalyTrans;
};

} // namespace rummage
