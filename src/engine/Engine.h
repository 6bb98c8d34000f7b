// One run of the game: the scene, the clocks and the frame. It needs no window; whoever owns it calls Frame.
// Destroying it ends every PerRun value, so another can be made in the same process. It holds its data folder against
// every other run, in this process or another, until it goes.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Singleton.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace rummage {

class FolderLock;
class Scene;

struct EngineOptions {
    /// Where the save file and all else that outlives a run is kept; empty for none.
    std::filesystem::path dataDir;
    /// Starts the shared random generator.
    uint64_t seed = 1;
    /// When set, the device's clock starts here and moves only with the frames.
    std::optional<std::chrono::system_clock::time_point> simulatedNow;
    /// In pixels, at the start; Display has it from then on.
    glm::ivec2 screenSize{540, 1170};
    /// Whether to open the sound device.
    bool audio = false;
    /// The device's language, by its English name.
    std::string systemLanguage = "English";
    /// The link that the game was opened with, if any.
    std::string launchUrl;
};

class Engine : public Singleton<Engine> {
public:
    /// Throws FolderInUse, having changed nothing, when another run holds the data folder, and FolderNotWritable when
    /// the folder cannot be made or written.
    explicit Engine(EngineOptions options);
    ~Engine();

    const EngineOptions& options() const { return m_options; }
    Scene& scene() const { return *m_scene; }

    /// Plays one frame, `seconds` after the last. It draws nothing.
    void Frame(float seconds);

private:
    EngineOptions m_options;
    std::unique_ptr<FolderLock> m_folderLock; ///< Let go last, after the scene's final saves.
    std::unique_ptr<Scene> m_scene;
};

} // namespace rummage
