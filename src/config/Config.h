// Every tunable value of the game, by dotted key: Config::instance().GetValue("lives.max", 5).
// The built-in files give the values, each module holding its own share, and remote configuration overrides them.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/values/Hash.h"
#include "engine/values/Json.h"

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace rummage {

template <class T>
concept ConfigValue = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, bool> || std::same_as<T,
    std::string> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Color>;

class Config {
public:
    static constexpr std::string_view BASE_PATH = "JSON/Config/BaseConfig.json";
    static constexpr std::string_view PLATFORM_PATH = "JSON/Config/AndroidConfig.json";

    static inline Event<> OnLoaded;
    /// With the key.
    static inline Event<const std::string&> OnEntryChanged;

    /// This run's store, empty until it is loaded.
    static Config& instance();

    /// Reads the base file, then the platform file over it; true, and OnLoaded, when both were read.
    bool Load(bool append = false);
    bool isLoaded() const { return m_loaded; }
    /// Merges a document as Load does a file.
    bool ParseConfig(std::string_view text);
    /// For tests and the driver: acts as if the built-in files held this value, before or after Load. Raises nothing.
    void ReplaceBuiltIn(std::string_view key, const Json& value);

    /// A level, such as "teams.minimumLevel": a key whose last part ends in "Level". Read as a whole number, it lies
    /// within ±LEVEL_BOUND, so that no sum or difference of two levels overflows, whatever the remote side sent.
    static bool IsLevelKey(std::string_view key);
    static constexpr int LEVEL_BOUND = 1'000'000'000;

    /// The fallback when the key is missing or does not convert. Reads are lenient, so the number 0 is a true flag.
    template <ConfigValue T>
    T GetValue(std::string_view key, T fallback = {}) const
    {
        return TryGetValue<T>(key).value_or(std::move(fallback));
    }
    std::string GetValue(std::string_view key, const char* fallback) const
    {
        return GetValue<std::string>(key, fallback);
    }
    template <ConfigValue T>
    std::optional<T> TryGetValue(std::string_view key) const;

    /// Empty when the key is missing or is no array of T; ContainsArray tells that from an empty array.
    template <ConfigValue T>
    std::vector<T> GetArray(std::string_view key) const
    {
        return TryGetArray<T>(key).value_or(std::vector<T>());
    }
    template <ConfigValue T>
    std::optional<std::vector<T>> TryGetArray(std::string_view key) const;

    bool ContainsKey(std::string_view key) const { return m_rawEntries.contains(key); }
    template <ConfigValue T>
    bool ContainsKey(std::string_view key) const
    {
        return TryGetValue<T>(key).has_value();
    }
    template <ConfigValue T>
    bool ContainsArray(std::string_view key) const
    {
        return TryGetArray<T>(key).has_value();
    }

    /// Overrides a key that exists. False for null, an object, or a number that 32 bits cannot hold.
    /// An array overrides what GetArray answers, but not the raw entry.
    bool Set(std::string_view key, const Json& value);
    /// Overrides what lookups of this one type answer; the key need not exist.
    template <ConfigValue T>
    bool SetValue(std::string_view key, T value);
    template <ConfigValue T>
    bool SetArray(std::string_view key, std::vector<T> values);
    /// Stores the node as it is, and undoes every SetValue and SetArray.
    void SetRawEntry(std::string_view key, Json node);

    /// Null when there is none. Good until the store next changes.
    const Json& rawEntry(std::string_view key) const;
    const StringMap<Json>& rawEntries() const { return m_rawEntries; }
    /// Changes with every change of any store, so that a value read in one and kept with it is known to be current
    /// while the two are equal.
    uint64_t version() const { return m_version; }

private:
    /// The overrides of one key that leave its raw entry alone, by type.
    using TypedValues = std::map<std::type_index, std::any>;

    bool LoadAndParse(std::string_view path);
    void ParseSection(const Json& node, const std::string& prefix);
    void Store(const std::string& key, const Json& value);
    template <class T>
    const T* FindTyped(std::string_view key) const;
    template <class T>
    bool SetTyped(std::string_view key, T value);

    void Changed() { m_version = ++s_versions; }

    static inline uint64_t s_versions = 0;
    StringMap<Json> m_rawEntries;
    StringMap<TypedValues> m_typedValues;
    Json m_replacements;
    uint64_t m_version = ++s_versions;
    bool m_loaded = false;
};

} // namespace rummage
