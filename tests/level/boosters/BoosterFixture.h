// The fixture of the boosters' tests: a running level with exactly the items asked for, lying still.
#pragma once

#include "level/boosters/Boosters.h"
#include "profile/core/ProfilePlayer.h"
#include "tests/level/play/LevelFixture.h"

namespace rummage {

// Adds to the level's fixture a start with known items and queries on what is left on the board.
// Tests call StartWith first, since the queries read the level that it starts.
class BoosterFixture : public LevelFixture {
protected:
    static constexpr const char* GOAL = "anchor";
    static constexpr const char* JUNK = "octopus";
    static constexpr const char* OTHER = "seashell";

    static ProfilePlayer& player() { return Profile::instance().player(); }

    // The goals belong to the level from its start; the others are added one by one afterwards,
    // and two seconds let them fall and come to rest.
    void StartWith(std::vector<GoalItemProperties> goals, const std::map<std::string, int>& others = {})
    {
        Start(WithGoals(std::move(goals)));
        for (const auto& [id, count] : others) {
            for (int i = 0; i < count; ++i)
                level->board().AddItem(id, ItemPlacement::RANDOM);
        }
        RunFor(2);
    }

    // Filters a copy of the list, so the board keeps all its items. The pointers are good only
    // while those items exist.
    std::vector<Item*> OnBoard(const std::string& id) const
    {
        std::vector<Item*> items = level->board().items();
        std::erase_if(items, [&](const Item* item) { return item->id() != id; });
        return items;
    }

    int Count(const std::string& id) const { return static_cast<int>(OnBoard(id).size()); }

    // Drops the items that can be interacted with and answers the rest.
    std::vector<Item*> Locked() const
    {
        std::vector<Item*> items = level->board().items();
        std::erase_if(items, std::mem_fn(&Item::interactable));
        return items;
    }

    /// Until they have arrived and matched.
    void PickAll(std::initializer_list<const char*> ids)
    {
        for (const char* id : ids)
            Pick(id);
        RunFor(0.8f);
    }
};

} // namespace rummage
