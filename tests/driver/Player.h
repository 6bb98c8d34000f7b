// Plays the running level as a person would: by real taps on items that can be seen, one every 0.6 seconds, with no
// boosters. What it cannot bring about throws a DriverError.
#pragma once

#include "engine/core/Math.h"
#include "level/items/ItemTypes.h"
#include "tests/driver/Strategies.h"

#include <functional>
#include <optional>
#include <string_view>

namespace rummage {

class Driver;
class Item;
class Json;
class Level;

class Player {
public:
    static constexpr float TAP_INTERVAL = 0.6f;

    explicit Player(Driver& driver) : m_driver(driver) { }

    /// Taps where its hand points, and plays on where there is none, until the tutorial has gone.
    void FollowTutorial();
    /// Until VICTORY. Items of the kind `leftAlone` names, if any, are never picked, nor lightning bolts, which would
    /// strike them.
    void Win(std::string_view leftAlone = {});
    /// Until DEFEAT_COLLECTOR_FULL.
    void FillTray();
    /// Takes as long as one tap. False when the item could not be got hold of.
    bool Pick(Item& item);
    /// Picks items of that type until `collected` reaches `count`. While none is in reach it takes what lies over
    /// one, or else plays on toward the win, which shifts the heap. Throws when none is left to pick, when the level
    /// ends first, and after some sixty moves.
    void PickAll(ItemType type, int count, const std::function<int()>& collected);
    /// Picks `count` items of that kind, as PickAll does; answers how many are left on the board to pick.
    int PickKind(std::string_view kind, int count);

    /// Whether the item is of that kind: its catalogue id ("chestKeyS"), or the name of its type ("TEAM_CHEST_KEY").
    static bool IsOfKind(const Item& item, std::string_view kind);

    /// The canvas point at which a finger would take the item.
    static std::optional<Vec2> Reach(const Item& item);
    /// The running level's state, time, items, tray and goals; null without one.
    static Json DescribeLevel();

private:
    using Strategy = Item* (*)(const Level&, const Strategies::Duds&);

    void PlayOut(Strategy choose, const Strategies::ItemFilter& leftAlone = {});
    /// PickAll of the items that `isWanted` takes, which `what` names in errors.
    void PickWhere(const Strategies::ItemFilter& isWanted, std::string_view what, int count,
        const std::function<int()>& collected);
    /// The filter of a kind that lies on the running level's board; throws for one that does not, as misspelt.
    static Strategies::ItemFilter KindOnBoard(std::string_view kind);
    /// Returns when items may be picked, or false when the level is over.
    bool AwaitTurn();

    Driver& m_driver;
};

} // namespace rummage
