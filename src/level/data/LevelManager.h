// Says which level a level index plays and hands out its document, from the first source with a valid one: remote
// configuration, the downloaded bundle, the built-in files. Every fallback is reported as a "warning" event.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/core/Event.h"
#include "level/data/LevelCatalogue.h"
#include "level/data/LevelProperties.h"
#include "profile/core/ProfileProgress.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

struct RemoteParameters;

/// What screens show of a level before it is played.
struct LevelMetaProperties {
    LevelBadge badge = LevelBadge::NONE;
};

class LevelManager : public ManagerBase, public Singleton<LevelManager> {
public:
    struct Stats {
        /// Files, so two for each level.
        int64_t embeddedCount = 0;
        std::string embeddedID;
        int64_t bundleCount = 0;
        std::string bundleID;
        /// Levels that came in remote configuration.
        int engageCount = 0;
    };

    static constexpr std::string_view PATH = "Levels/Levels.json";
    /// In the data folder.
    static constexpr std::string_view BUNDLE_FILE = "RemoteLevels.zip";

    static inline Event<> OnLoaded;
    /// A bundle has been put in use.
    static inline Event<> OnRemoteLoaded;

    /// A fault in the catalogue is logged and leaves the manager uninitialised, with no levels.
    void Init() override;

    /// `index` counts from 0 and may lie past the last level. None when there is no such level or it cannot be read.
    std::optional<LevelProperties> GetProperties(
        int index, LevelDifficulty difficulty, bool onlyEmbedded = false) const;
    /// Cached, so cheap to ask often.
    std::optional<LevelMetaProperties> GetMetaProperties(int index, bool onlyEmbedded = false);
    /// The index in the catalogue that a level index plays; -1 when the loop has no level for it.
    int NormalizeLevelIndex(int index, bool onlyEmbedded = false) const;

    /// The number of levels of the set in use.
    int count() const { return catalogue(false).count; }
    /// Whether the profile's item-pack counter, rather than `index`, says which level is played.
    bool IsItemPacksLevel(int index) const;
    /// Whether the player has won every level of the set.
    bool IsInLoop() const;

    /// The name of the set in use.
    std::string levelSet() const;
    /// The name of the stored bundle; empty without one.
    std::string levelRemoteBundle() const;
    Stats stats() const;

    /// Takes a JSON object from level number to document. Each replaces that level, in both difficulties.
    void LoadRemote(std::string_view data);
    /// Takes a JSON array of complexities.
    void LoadRemoteLoopingPattern(std::string_view data);
    /// Uses the stored bundle if it came from that address, else downloads it. An empty address drops the bundle.
    void LoadRemoteBundle(const std::string& remoteBundleUrl);

    /// Adding a level while the game runs is not supported: it keeps nothing and answers the index 0.
    int Add(const LevelProperties& level, LevelDifficulty difficulty, bool increment);
    /// Forgets what was read of the levels for screens, after their files have changed.
    void ResetMetaProperties() { m_metaPropLevels.clear(); }

    /// The built-in file of an index in the catalogue.
    static std::string GetPath(int index, LevelDifficulty difficulty);
    static std::string GetBundleFilePath();

    /// A tester's switch: ignores remote levels and the bundle.
    bool forceEmbedded = false;

private:
    const LevelCatalogue& catalogue(bool onlyEmbedded) const;
    std::optional<LevelProperties> ReadRemote(int catalogueIndex, LevelDifficulty difficulty) const;
    void ApplyRemoteParameters(const RemoteParameters& parameters);
    void OnBundleDownloaded(const std::string& url, bool succeeded);
    void UseBundle(LevelCatalogue bundle);
    void DropBundle();
    void OnLevelSetChanged();

    LevelCatalogue m_embedded;
    /// The catalogue of the bundle in use.
    std::optional<LevelCatalogue> m_bundle;
    std::map<int, LevelProperties> m_remoteLevels;
    /// By index in the catalogue and whether only built-in files were asked for.
    std::map<std::pair<int, bool>, LevelMetaProperties> m_metaPropLevels;
    std::vector<int> m_finalLoopComplexityPattern;
    Tracked m_download;
};

} // namespace rummage
