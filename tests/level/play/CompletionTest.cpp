// Whatever the level file, the difficulty and the dice make of a board, it can be played to its victory.
#include "engine/values/Random.h"
#include "level/data/LevelValidator.h"
#include "tests/level/play/LevelFixture.h"

namespace rummage {
namespace {

using enum ItemContainer;

class CompletionTest : public LevelFixture {
protected:
    /// Placeholders, goals that are clutter too, and triples that are split between the heap, boxes and the chest.
    static LevelProperties DrawLevel(Random& random)
    {
        const ItemContainer places[] = {NONE, NONE, SMALL_CHEST, MYSTERY_BOX_1, MYSTERY_BOX_2};
        const auto anywhere = [&] { return places[random.Next(std::size(places))]; };
        const int hidden = random.Range(1, 6);

        LevelProperties file = WithGoals({{"new_apple", 6 - hidden}, {"new_apple", hidden, anywhere()},
            {"!fruit", 3, anywhere()}, {"?", 3, anywhere()}});
        file.assist = random.Range(-100.f, 100.f);
        file.board.items = {{"new_apple", 3}, {"!fruit", 6}, {"?", 3, anywhere()}, {"new_grape", 6 - hidden},
            {"new_grape", hidden, SMALL_CHEST}, {"chestKeyS", 1, random.Next(2) ? NONE : MYSTERY_BOX_1},
            {"lightningBolt", random.Next(3)}, {"enlarger", random.Next(2)}};
        return file;
    }

    /// A special item, or else three of a goal.
    std::vector<Item*> NextPicks() const
    {
        std::map<std::string, std::vector<Item*>> goals;
        for (Item* item : level->board().items()) {
            if (!item->interactable() || item->animating())
                continue;
            if (IsSpecial(item->type()) && !std::ranges::count(m_tried, item, &Ref<Item>::get))
                return {item};
            if (level->goals().Contains(item->id(), false))
                goals[item->id()].push_back(item);
        }
        for (const auto& [id, items] : goals) {
            if (items.size() >= Collector::ITEMS_PER_MATCH)
                return {items.begin(), items.begin() + Collector::ITEMS_PER_MATCH};
        }
        return {};
    }

    void PlayOut()
    {
        while (level->state() < Level::State::VICTORY) {
            for (Item* item : NextPicks()) {
                m_tried.push_back(item);
                item->Select();
            }
            RunFor(0.7f);
        }
    }

private:
    /// A bolt with nothing to strike stays on the board.
    std::vector<Ref<Item>> m_tried;
};

TEST_F(CompletionTest, EveryGeneratedBoardCanBeWon)
{
    for (int seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(seed);
        Random random(seed);
        const LevelProperties file = DrawLevel(random);
        ASSERT_TRUE(LevelValidator::IsValid(file));
        Configure("game.boardItemsMultiplier", random.Range(0.3f, 1.8f));
        Configure("game.goalItemsMultiplier", random.Range(0.5f, 1.8f));
        Configure("game.maxGeneratedItems", random.Range(0, 80));

        Start(file);
        PlayOut();
        ASSERT_EQ(level->state(), Level::State::VICTORY) << file.Serialize().Dump();
    }
}

} // namespace
} // namespace rummage
