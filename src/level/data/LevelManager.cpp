/*
 * Resolves a level index to a place in the catalogue in use, then reads the level there, trying
 * remote sources before the built-in file. Init loads the built-in catalogue first and then
 * registers for remote parameters, which may bring a bundle, a loop pattern and single levels. A
 * bundle is taken up by UseBundle and given up by DropBundle, and both call OnLevelSetChanged,
 * which empties the badge cache and saves the new level count in the profile.
 */
#include "level/data/LevelManager.h"

#include "base/EventSink.h"
#include "base/JSONUtils.h"
#include "engine/Settings.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/values/Strings.h"
#include "level/data/LevelValidator.h"
#include "level/data/ZipUtils.h"
#include "profile/Profile.h"
#include "profile/economy/ProfilePacks.h"
#include "segmentation/RemoteConfigManager.h"

namespace rummage {

namespace {

constexpr std::string_view FOLDER = "Levels/";

// clang-format off
constexpr int DEFAULT_FINAL_LOOP_COMPLEXITY_PATTERN[] = {
    0, 0, 0, 2, 4, 0, 1, 2, 5, 0,
    0, 0, 0, 3, 5, 0, 1, 2, 4, 0,
    0, 0, 0, 3, 9, 0, 1, 2, 3, 0,
    0, 0, 0, 3, 5, 0, 1, 2, 4, 1,
    0, 0, 0, 3, 5, 0, 1, 2, 4, 0,
    0, 0, 0, 3, 5, 0, 1, 2, 1, 9,
    0, 0, 0, 3, 5, 0, 1, 2, 0, 1,
    0, 0, 0, 3, 5, 0, 0, 0, 1, 2,
    4, 0, 0, 3, 5, 0, 1, 2, 4, 9,
    0, 0, 0, 3, 5, 0, 1, 2, 4, 0,
};
// clang-format on

ProfileRemoteLevels& StoredBundle()
{
    return Profile::instance().remoteLevels();
}

/// The bundle's copy of a built-in file.
std::optional<std::string> ReadFromBundle(std::string_view builtInPath, std::string* failure = nullptr)
{
    // Entries in the bundle lack the leading folder: "Levels/Easy/Level0001.json" is stored as
    // "Easy/Level0001.json". The path given must therefore begin with FOLDER.
    const std::string entry(builtInPath.substr(FOLDER.size()));
    return ZipUtils::GetFileFromZip(LevelManager::GetBundleFilePath(), entry, Settings::BUNDLE_PASSWORD, failure);
}

/// None unless the bundle file holds a catalogue that can be played; `failure`, if given, then says what is wrong.
std::optional<LevelCatalogue> LoadRemoteLevelsData(std::string* failure = nullptr)
{
    std::string why;
    if (const auto text = ReadFromBundle(LevelManager::PATH, &why)) {
        try {
            auto bundle = LevelCatalogue::FromJson(Json::Parse(*text));
            // Both are needed before a bundle may replace the built-in set: without a final loop,
            // Normalize has no answer for an index past the last level.
            if (bundle.count > 0 && !bundle.finalLoop.empty())
                return bundle;
            why = "its catalogue has no levels or no final loop";
        } catch (const JsonError& error) {
            why = fmt::format("its catalogue is no JSON: {}", error.what());
        }
    }
    Log::Info("The level bundle cannot be used: {}", why);
    if (failure)
        *failure = std::move(why);
    return std::nullopt;
}

std::optional<LevelProperties> ReadBundled(int index, LevelDifficulty difficulty)
{
    const auto text = ReadFromBundle(LevelManager::GetPath(index, difficulty));
    if (!text) {
        EventSink::ReportWarning("invalidRemoteBundle",
            fmt::format(
                "[LevelManager] Error opening level {0} from level bundle file ({1}). Falling back to embedded level.",
                index + 1, StoredBundle().url));
        return std::nullopt;
    }

    // Text that cannot be parsed throws a JsonError from here, which ReadRemote catches and
    // reports; a level that parses but breaks the rules is reported below.
    auto level = LevelProperties::FromJson(Json::Parse(*text));
    if (LevelValidator::IsValid(level))
        return level;
    EventSink::ReportWarning("invalidRemoteBundle",
        fmt::format("[LevelManager] Remote bundled level {0} failed validation ({1}). Falling back to embedded level.",
            index + 1, StoredBundle().url));
    return std::nullopt;
}

} // namespace

void LevelManager::Init()
{
    m_finalLoopComplexityPattern.assign(
        std::begin(DEFAULT_FINAL_LOOP_COMPLEXITY_PATTERN), std::end(DEFAULT_FINAL_LOOP_COMPLEXITY_PATTERN));
    if (!JSONUtils::TryLoad(PATH, [this] { m_embedded = LevelCatalogue::FromJson(JSONUtils::LoadResource(PATH)); }))
        return;
    // Comes after the catalogue is loaded, as it stores the count of the set in use.
    OnLevelSetChanged();
    m_initialized = true;
    OnLoaded.Raise();
    // Registered last, so that remote parameters find the built-in catalogue and the default
    // pattern in place. After a failed load it is not reached.
    RemoteConfigManager::AddConsumer("levels", {this, &LevelManager::ApplyRemoteParameters});
}

void LevelManager::ApplyRemoteParameters(const RemoteParameters& parameters)
{
    if (const auto url = parameters.Text("levelBundleURL"))
        LoadRemoteBundle(*url);
    if (const auto pattern = parameters.Text("levelLoopPattern"))
        LoadRemoteLoopingPattern(*pattern);
    if (const auto levels = parameters.Text("levels"))
        LoadRemote(*levels);
}

std::optional<LevelProperties> LevelManager::GetProperties(
    int index, LevelDifficulty difficulty, bool onlyEmbedded) const
{
    if (!m_initialized || catalogue(onlyEmbedded).count < 1)
        return std::nullopt;
    const int catalogueIndex = NormalizeLevelIndex(index, onlyEmbedded);
    // Catches a negative index too, which Normalize hands back unchanged because it is below the
    // count.
    if (catalogueIndex < 0)
        return std::nullopt;

    if (!onlyEmbedded && !forceEmbedded) {
        if (auto level = ReadRemote(catalogueIndex, difficulty))
            return level;
        // A bundle may hold more levels than are built in: the built-in set then plays its own level for the index.
        if (catalogueIndex >= m_embedded.count)
            return GetProperties(index, difficulty, true);
    }
    try {
        return LevelProperties::FromResource(GetPath(catalogueIndex, difficulty));
    } catch (const JsonError& error) {
        Log::Warning("Cannot read level {}: {}", catalogueIndex + 1, error.what());
        return std::nullopt;
    }
}

std::optional<LevelProperties> LevelManager::ReadRemote(int catalogueIndex, LevelDifficulty difficulty) const
{
    // Levels from remote configuration are stored by catalogue index, so one also serves every
    // later turn of the loop that lands on it. If it proves invalid, the bundle is not asked and
    // the built-in file is next.
    if (const auto found = m_remoteLevels.find(catalogueIndex); found != m_remoteLevels.end()) {
        if (LevelValidator::IsValid(found->second))
            return found->second;
        EventSink::ReportWarning("invalidRemoteLevels",
            fmt::format("[LevelManager] Remote level {0} failed validation. Falling back to embedded level.",
                catalogueIndex + 1));
        return std::nullopt;
    }
    try {
        return m_bundle ? ReadBundled(catalogueIndex, difficulty) : std::nullopt;
    } catch (const JsonError& error) {
        EventSink::ReportWarning("remoteLevelException", error.what());
        return std::nullopt;
    }
}

std::optional<LevelMetaProperties> LevelManager::GetMetaProperties(int index, bool onlyEmbedded)
{
    // The flag is part of the key so that a badge read from a remote level is not shown for the
    // built-in one of the same index, even after forceEmbedded is switched.
    const std::pair key(NormalizeLevelIndex(index, onlyEmbedded), onlyEmbedded || forceEmbedded);
    if (!m_metaPropLevels.contains(key)) {
        const auto level = GetProperties(index, LevelDifficulty::NORMAL, onlyEmbedded);
        // A failure is not cached, so the next call tries to read the level again.
        if (!level)
            return std::nullopt;
        m_metaPropLevels[key] = {level->badge};
    }
    return m_metaPropLevels[key];
}

int LevelManager::NormalizeLevelIndex(int index, bool onlyEmbedded) const
{
    if (!onlyEmbedded && !forceEmbedded && IsItemPacksLevel(index))
        index = Profile::instance().packs().level;
    return catalogue(onlyEmbedded).Normalize(index, m_finalLoopComplexityPattern).value_or(-1);
}

bool LevelManager::IsItemPacksLevel(int index) const
{
    // The start level counts from 1 and `index` from 0, hence the - 1.
    return index >= ProfilePacks::ITEM_PACKS_START_LEVEL - 1 && !IsInLoop();
}

bool LevelManager::IsInLoop() const
{
    return Profile::instance().packs().level >= count();
}

const LevelCatalogue& LevelManager::catalogue(bool onlyEmbedded) const
{
    // The reference may point into m_bundle, so it must not be kept across a call that replaces or
    // drops the bundle.
    return m_bundle && !onlyEmbedded && !forceEmbedded ? *m_bundle : m_embedded;
}

std::string LevelManager::levelSet() const
{
    return m_bundle && !forceEmbedded && !StoredBundle().url.empty() ? levelRemoteBundle() : m_embedded.id;
}

std::string LevelManager::levelRemoteBundle() const
{
    // The file name without its extension: an address that ends in "set7.zip" gives "set7".
    return std::filesystem::path(StoredBundle().url).stem().string();
}

LevelManager::Stats LevelManager::stats() const
{
    const auto files = [](const LevelCatalogue& set) { return 2 * int64_t{set.count}; };
    const LevelCatalogue bundle = m_bundle.value_or(LevelCatalogue());
    return {files(m_embedded), m_embedded.id, files(bundle), bundle.id, static_cast<int>(m_remoteLevels.size())};
}

void LevelManager::LoadRemote(std::string_view data)
{
    m_metaPropLevels.clear();
    const Json levels = Json::TryParse(data).value_or(Json());
    for (const auto& [key, value] : levels.members()) {
        const auto number = ParseInt(key);
        // A document may be given as a JSON object or as a string that holds one.
        const Json document = value.isString() ? Json::TryParse(value.asString()).value_or(Json()) : value;
        if (!number || !document.isObject())
            return;
        // Keys count from 1 and the map from 0, so "12" is stored at 11. Numbers below 1 are
        // passed over.
        if (*number > 0)
            m_remoteLevels[*number - 1] = LevelProperties::FromJson(document);
    }
}

void LevelManager::LoadRemoteLoopingPattern(std::string_view data)
{
    const Json pattern = Json::TryParse(data).value_or(Json());
    // An unreadable or empty pattern leaves the present one in force, as Normalize finds no level
    // past the last one without a pattern.
    if (pattern.items().empty())
        return;
    m_finalLoopComplexityPattern.clear();
    for (const Json& complexity : pattern.items())
        m_finalLoopComplexityPattern.push_back(complexity.asInt());
}

void LevelManager::LoadRemoteBundle(const std::string& remoteBundleUrl)
{
    // Ended before anything else, since the result of an earlier download would belong to another
    // address.
    m_download.EndLife();
    // The address alone is not enough: if the stored file can no longer be used, the code goes on
    // to drop it and download it again.
    if (remoteBundleUrl == StoredBundle().url) {
        if (auto bundle = LoadRemoteLevelsData())
            return UseBundle(std::move(*bundle));
    }

    // The built-in set takes over while the download runs. As the stored address is cleared as
    // well, a download that is cut short leaves no record of a bundle that is not there.
    DropBundle();
    if (remoteBundleUrl.empty())
        return;
    // The address is captured by value, because the caller's string may be gone when the answer
    // arrives.
    ZipUtils::DownloadAndSaveFile(&m_download, remoteBundleUrl, GetBundleFilePath(),
        [this, remoteBundleUrl](bool succeeded) { OnBundleDownloaded(remoteBundleUrl, succeeded); });
}

void LevelManager::OnBundleDownloaded(const std::string& url, bool succeeded)
{
    std::string failure;
    auto bundle = succeeded ? LoadRemoteLevelsData(&failure) : std::nullopt;
    if (!bundle) {
        // Also deletes a file that arrived but cannot be used.
        DropBundle();
        EventSink::ReportWarning("invalidRemoteBundle",
            succeeded ? fmt::format("[LevelManager] The remote level bundle from '{0}' was downloaded but cannot be "
                                    "used: {1}. Falling back to embedded levels.",
                url, failure)
                      : fmt::format("[LevelManager] Failed to download remote level bundle from '{0}'. Falling back "
                                    "to embedded levels.",
                          url));
        return;
    }
    // The address is recorded once the bundle has proved usable, and before UseBundle, whose save
    // of the profile then includes it.
    StoredBundle().url = url;
    StoredBundle().downloadDate = DateTime::UtcNow();
    UseBundle(std::move(*bundle));
}

void LevelManager::UseBundle(LevelCatalogue bundle)
{
    m_bundle = std::move(bundle);
    // Precedes the event, so that listeners find the cache emptied and the new count stored.
    OnLevelSetChanged();
    OnRemoteLoaded.Raise();
}

void LevelManager::DropBundle()
{
    Files::Delete(BUNDLE_FILE);
    m_bundle.reset();
    StoredBundle().Reset();
    // Must follow the reset of m_bundle, from which count() would otherwise still take the
    // bundle's number.
    OnLevelSetChanged();
}

void LevelManager::OnLevelSetChanged()
{
    m_metaPropLevels.clear();
    Profile::instance().progress().cachedLevelsCount = count();
    Profile::Save();
}

int LevelManager::Add(const LevelProperties&, LevelDifficulty, bool)
{
    return 0;
}

std::string LevelManager::GetPath(int index, LevelDifficulty difficulty)
{
    const char* variant = difficulty == LevelDifficulty::EASY ? "Easy" : "Normal";
    // Index 0 gives "Levels/Normal/Level0001.json" for any difficulty but EASY. The sum is made in
    // 64 bits so that the greatest int does not overflow.
    return fmt::format("{}{}/Level{:04}.json", FOLDER, variant, int64_t{index} + 1);
}

std::string LevelManager::GetBundleFilePath()
{
    return Files::Path(BUNDLE_FILE).string();
}

} // namespace rummage
