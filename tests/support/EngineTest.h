// The fixture of tests that need a scene, a clock or a data folder: an engine with no window, on a simulated clock
// that starts at noon on 15 December 2026.
#pragma once

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace rummage {

class EngineTest : public testing::Test {
protected:
    static constexpr float FRAME = 1.f / 60;

    EngineTest();

    Scene& scene() { return m_engine->scene(); }
    Object& root() { return scene().root(); }
    const std::filesystem::path& dataDir() const { return m_data.path(); }

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// Ends this run and begins another on the same data folder, with the clock where it stood.
    void Restart();

    /// The warnings logged while `run` runs, in place of printing them; other lines go on as before.
    static std::vector<std::string> WarningsOf(const std::function<void()>& run);

    /// Adds a built-in file for this run: AddAsset("Templates/Box.xml", "<Object/>").
    void AddAsset(const std::string& name, const std::string& content);

private:
    void Start(std::chrono::system_clock::time_point now);

    TempDir m_data;
    TempDir m_assets;
    int m_assetCount = 0;
    std::optional<Engine> m_engine;
};

} // namespace rummage
