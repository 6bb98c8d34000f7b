/*
 * Loads the index of languages, then merges the string files of one language into a single map
 * that the static lookups read. Init picks the language from the profile, or from the device when
 * the profile has none. LoadLanguage replaces the map and then tells the listeners, so they
 * already read the new texts. Failures to read a file are logged and do not leave this class.
 */
#include "app/strings/StringManager.h"

#include "base/JSONUtils.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/values/Strings.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSettings.h"

namespace rummage {
namespace {

/// Makes written line breaks real, and keeps a spaced "!" or "?" from wrapping onto a line of its own.
std::string PrepareText(std::string_view text)
{
    return Replace(Replace(Replace(text, "\\n", "\n"), " !", "<NOBR> !</NOBR>"), " ?", "<NOBR> ?</NOBR>");
}

} // namespace

std::string StringManager::GetString(std::string_view id)
{
    if (auto text = FindString(id))
        return std::move(*text);
    // Before a language is loaded a miss is expected, so it is not logged.
    if (!id.empty() && IsAlive() && instance().initialized())
        Log::Error("[StringManager] No string '{}' in language '{}'", id, instance().currentLanguageID());
    return {};
}

std::optional<std::string> StringManager::FindString(std::string_view id)
{
    if (!IsAlive())
        return std::nullopt;
    const auto& strings = instance().m_strings;
    const auto found = strings.find(id);
    // Returns a copy, which stays valid when a change of language clears the map.
    return found == strings.end() ? std::nullopt : std::optional(found->second);
}

std::string StringManager::FormatAmount(std::string_view id, int amount)
{
    // With the id "win" and the amount 1 this looks for "winOne". Any other amount, 0 and -1
    // included, takes "win" itself, as does 1 where the language has no "winOne".
    if (amount == 1) {
        if (std::optional<std::string> one = FindString(std::string(id) + "One"))
            return Format(*one, amount);
    }
    return FormatString(id, amount);
}

StringManager::StringManager()
{
    // Other managers ask for texts while they start.
    m_initializationPriority = -100;
}

void StringManager::Init()
{
    try {
        LoadIndex();
    } catch (const std::exception& failure) {
        Log::Warning("[StringManager] Failed to load string index from '{0}' ({1})", PATH, failure.what());
        return;
    }

    std::string& language = Profile::instance().settings().general.language;
    // The reference writes the device's language into the profile settings, so later starts find a
    // choice there.
    if (language.empty())
        language = GetSystemLanguageID();
    m_initialized = LoadLanguage(language) || LoadLanguage(m_defaultLanguageID);
}

bool StringManager::LoadLanguage(std::string id)
{
    // Cleared first, or ids that the new language lacks would still show the old one's texts. The
    // result is true even if a file failed, since LoadStrings catches that itself.
    m_strings.clear();
    const auto language = m_languages.find(id);
    if (id.empty() || language == m_languages.end())
        return false;
    for (const std::string& path : language->second.paths)
        LoadStrings(path);
    m_currentLanguageID = std::move(id);
    InvokeOnLanguageChanged();
    return true;
}

std::string StringManager::GetSystemLanguageID() const
{
    for (const std::string& id : m_languageIDs) {
        if (EqualsIgnoreCase(m_languages.at(id).engineName, Engine::instance().options().systemLanguage))
            return id;
    }
    return m_defaultLanguageID;
}

void StringManager::InvokeOnLanguageChanged() const
{
    // Subscribers go first, so enabled TextLocalization labels are already refreshed when the
    // scene's components are told.
    OnLanguageChanged.Raise(m_currentLanguageID);
    for (Component* component : Scene::instance().root().GetAllInChildren<Component>()) {
        auto* listener = dynamic_cast<IOnLanguageChangeable*>(component);
        if (listener && component->isLive())
            listener->OnLanguageChanged(m_currentLanguageID);
    }
}

void StringManager::LoadIndex()
{
    const Json index = JSONUtils::LoadResource(PATH);
    for (const Json& record : index["languages"].items()) {
        Language language{record["id"].asString(), record["nativeName"].asString(), record["engineName"].asString()};
        for (const Json& file : record["files"].items())
            language.paths.push_back(file.asString());
        // Copied in, not moved, because the id is needed again below. The throw ends in Init,
        // which then loads no language.
        if (!m_languages.emplace(language.id, language).second)
            throw JsonError(fmt::format("'{}' is listed twice", language.id));
        m_languageIDs.push_back(language.id);
    }
    if (m_languageIDs.empty())
        throw JsonError("it lists no language");
    // The order of the index matters: its first language is the fallback.
    m_defaultLanguageID = m_languageIDs.front();
}

void StringManager::LoadStrings(const std::string& path)
{
    try {
        const Json file = JSONUtils::LoadResource(path);
        // A later file wins when two hold the same id, and texts stored before a failure stay.
        for (const auto& [id, text] : file.members())
            m_strings[id] = PrepareText(text.asString());
    } catch (const std::exception& failure) {
        Log::Warning("[StringManager] Failed to load strings from '{0}' ({1})", path, failure.what());
    }
}

} // namespace rummage
