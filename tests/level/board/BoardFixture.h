// The fixture of tests that need a board: the level's set, with the built-in items and shapes, and no window.
#pragma once

#include "config/Config.h"
#include "engine/physics/Physics.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Display.h"
#include "level/LevelModule.h"
#include "level/board/Board.h"
#include "level/board/Selection.h"
#include "level/board/shapes/Shape.h"
#include "level/board/shapes/ShapeManager.h"
#include "level/items/ItemManager.h"
#include "tests/support/EngineTest.h"

namespace rummage {

class BoardFixture : public EngineTest {
protected:
    void SetUp() override
    {
        Config::instance().Load();
        InstallLevel(scene());
        ItemManager::instance().Init();
        ShapeManager::instance().Init();
        const Ref<Object> set = Templates::Instantiate("LevelSet", root());
        // It would destroy every collected item.
        set->Find("CollectiblesCollector")->setActive(false);
        board = set->GetInChildren<Board>();
        shape = set->GetInChildren<Shape>();
        selection = set->GetInChildren<Selection>();
        board->Init();
        board->SetGameArea(gameArea());
    }

    static Rect gameArea() { return {Display::canvas().min + Vec2(40, 235), Display::canvas().max - Vec2(40, 450)}; }

    static void Configure(std::string_view key, const Json& value) { Config::instance().SetRawEntry(key, value); }

    /// Exactly `count` items, nine to a kind, whatever the size of the board.
    void LoadHeap(int count)
    {
        BoardRecipe recipe;
        for (int left = count; left > 0; left -= 9) {
            const int total = std::min(left, 9);
            recipe.goals.push_back({ItemManager::instance().ResolveID("?"), total, {{.count = total}}});
        }
        board->Load(recipe, shape.get());
    }

    /// At rest on the floor.
    Item& Lay(const std::string& id, float x, float z)
    {
        Item& item = *board->AddItem(id, ItemPlacement::FLOOR);
        item.object().setPosition({x, 0.8f, z});
        item.object().setRotation(Item::DEFAULT_ATTACH_ROTATION);
        Settle();
        return item;
    }

    /// Answers the seconds that it took, and gives up after ten.
    float Settle()
    {
        int frames = 0;
        for (; frames < 600 && !Physics::isAtRest(); ++frames)
            Step();
        return frames * FRAME;
    }

    Ref<Board> board;
    Ref<Shape> shape;
    Ref<Selection> selection;
};

} // namespace rummage
