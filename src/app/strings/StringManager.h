// Every text that the player reads, by id, in the player's language: StringManager::GetString("ok").
// A module keeps its own in assets/<module>/JSON/Strings/English.json and Spanish.json; all shares are merged.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/core/Event.h"
#include "engine/values/Format.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rummage {

/// A live component that implements this is told of a new language after the subscribers of the event.
class IOnLanguageChangeable {
public:
    virtual void OnLanguageChanged(const std::string& languageID) = 0;

protected:
    ~IOnLanguageChangeable() = default;
};

class StringManager : public ManagerBase, public Singleton<StringManager> {
public:
    struct Language {
        std::string id;
        std::string nativeName;
        /// The device language that selects it, by its English name.
        std::string engineName;
        std::vector<std::string> paths;
    };

    static constexpr const char* PATH = "JSON/Strings/Strings.json";

    /// Raised with the language's id after every load.
    static inline Event<const std::string&> OnLanguageChanged;

    /// Empty before a language is loaded and for the empty id. An id that the language lacks is a logged error too.
    static std::string GetString(std::string_view id);

    /// GetString with its placeholders filled: FormatString("levelFormat", 12).
    template <class... Args>
    static std::string FormatString(std::string_view id, const Args&... args)
    {
        return Format(GetString(id), args...);
    }

    /// For an id that may well be missing, such as one from the server.
    static std::optional<std::string> FindString(std::string_view id);

    /// FormatString(id, amount), but an amount of one takes the text "<id>One" where the language has it,
    /// since "Win 1 levels" reads wrong.
    static std::string FormatAmount(std::string_view id, int amount);

    StringManager();
    void Init() override;

    /// False for an unknown id, which leaves no texts at all.
    bool LoadLanguage(std::string id);
    /// The language that matches the device's, or else the default.
    std::string GetSystemLanguageID() const;
    void InvokeOnLanguageChanged() const;

    /// In the order of the index.
    const std::vector<std::string>& languageIDs() const { return m_languageIDs; }
    const std::map<std::string, Language>& languages() const { return m_languages; }
    const std::string& currentLanguageID() const { return m_currentLanguageID; }

private:
    void LoadIndex();
    void LoadStrings(const std::string& path);

    std::vector<std::string> m_languageIDs;
    std::map<std::string, Language> m_languages;
    std::map<std::string, std::string, std::less<>> m_strings;
    std::string m_defaultLanguageID;
    std::string m_currentLanguageID;
};

} // namespace rummage
