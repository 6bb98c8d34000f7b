// The fixture of tests that need the built-in catalogues of items, shapes and levels, and a new profile.
#pragma once

#include "level/board/shapes/ShapeManager.h"
#include "level/data/LevelManager.h"
#include "level/items/ItemManager.h"
#include "tests/profile/ProfileTest.h"

namespace rummage {

class LevelDataTest : public ProfileTest {
protected:
    LevelDataTest() { LoadCatalogues(); }

    void LoadCatalogues()
    {
        scene().AddManager<ItemManager>().Init();
        scene().AddManager<ShapeManager>().Init();
        scene().AddManager<LevelManager>().Init();
    }

    static LevelManager& levels() { return LevelManager::instance(); }
    static LevelProperties Parse(std::string_view text) { return LevelProperties::FromJson(Json::Parse(text)); }
};

} // namespace rummage
