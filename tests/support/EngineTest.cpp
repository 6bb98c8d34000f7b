/*
 * Runs the engine for tests in frames of fixed length. The constructor and Restart both go through
 * Start, which replaces the engine but keeps the data folder.
 */
#include "tests/support/EngineTest.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"

#include <fstream>

namespace rummage {

EngineTest::EngineTest()
{
    using namespace std::chrono;
    Start(sys_days(2026y / December / 15) + 12h);
}

void EngineTest::Start(std::chrono::system_clock::time_point now)
{
    // The old engine is destroyed before the new one is built.
    m_engine.emplace(EngineOptions{.dataDir = m_data.path(), .simulatedNow = now});
}

void EngineTest::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        m_engine->Frame(FRAME);
}

void EngineTest::RunFor(float seconds)
{
    // Rounds to whole frames, so half a second is 30.
    Step(static_cast<int>(std::lround(seconds / FRAME)));
}

std::vector<std::string> EngineTest::WarningsOf(const std::function<void()>& run)
{
    std::vector<std::string> warnings;
    Log::Sink previous;
    previous = Log::Redirect([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::WARNING)
            warnings.emplace_back(line);
        else if (previous)
            previous(level, line);
    });
    run();
    Log::Redirect(previous);
    return warnings;
}

void EngineTest::Restart()
{
    // The clock is read before Start ends the old run.
    Start(Time::deviceClock());
}

void EngineTest::AddAsset(const std::string& name, const std::string& content)
{
    // Each asset gets its own folder, so a repeated name overwrites nothing.
    const auto folder = m_assets.path() / std::to_string(m_assetCount++);
    std::filesystem::create_directories((folder / name).parent_path());
    std::ofstream(folder / name, std::ios::binary) << content;
    Assets::Mount(folder);
}

} // namespace rummage
