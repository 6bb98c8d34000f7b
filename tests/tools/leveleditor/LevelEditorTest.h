// A game whose level editor is open on a copy of the level files.
#pragma once

#include "app/windows/ScreenManager.h"
#include "engine/io/Files.h"
#include "level/data/LevelManager.h"
#include "profile/Profile.h"
#include "tests/driver/Driver.h"
#include "tools/leveleditor/model/LevelEditor.h"
#include "tools/leveleditor/model/LevelEditorFolder.h"
#include "tools/leveleditor/screen/LevelEditorScreen.h"
#include "tools/leveleditor/sections/ShapeEditor.h"

#include <gtest/gtest.h>

namespace rummage {

class LevelEditorTest : public testing::Test {
protected:
    void SetUp() override { game.Show("levelEditor"); }

    LevelEditorScreen& screen() const { return *ScreenManager::instance().GetScreen<LevelEditorScreen>("levelEditor"); }
    LevelEditor& editor() const { return screen().editor(); }

    /// Counted from 0.
    void Open(int index, LevelDifficulty difficulty = LevelDifficulty::NORMAL)
    {
        Profile::instance().progress().savedLevel = index;
        Profile::instance().progress().difficulty = difficulty;
        editor().Load();
        screen().UpdateTitles();
    }

    /// The rows keep their container selector out of sight; this gives the form a shape, so that the selectors'
    /// line shows, and shows a goal row's selector to tap it.
    void TapContainerSelector(const std::string& id)
    {
        screen().object().GetInChildren<ShapeEditor>()->Load(LevelShapeProperties{"circle"});
        const std::string path = "ItemsContainer/" + id + "/ContainerEditor";
        screen().object().Find(path)->setActive(true);
        game.Step();
        game.Tap(path);
    }

    /// The document in the copy's file of a level.
    static Json FileOf(int index, LevelDifficulty difficulty = LevelDifficulty::NORMAL)
    {
        const auto text = Files::ReadAt(LevelEditorFolder::Path(LevelManager::GetPath(index, difficulty)));
        return text ? Json::Parse(*text) : Json();
    }

    static void WriteFile(int index, LevelDifficulty difficulty, const Json& level)
    {
        ASSERT_TRUE(LevelEditorFolder::Write(LevelManager::GetPath(index, difficulty), level.Dump()));
    }

    /// What the document says, written in one way.
    static std::string Canonical(const Json& level) { return LevelProperties::FromJson(level).Serialize().Dump(); }

    Driver game{{.profile = PlayerAtLevel(50)}};
};

} // namespace rummage
