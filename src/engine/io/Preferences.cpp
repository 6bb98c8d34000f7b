#include "engine/io/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/io/Files.h"
#include "engine/values/Json.h"

#include <algorithm>

namespace rummage::Preferences {
namespace {

constexpr std::string_view FILE_NAME = "preferences.json";

/// Every value is a text or a number, as the setters write them.
bool IsSound(const std::optional<Json>& values)
{
    return values && values->isObject() && std::ranges::all_of(values->members(), [](const auto& member) {
        return member.value.isString() || member.value.isNumber();
    });
}

/// A damaged file is set aside, as the save is, for the values in it that can be mended by hand.
Json Load()
{
    if (!Files::Exists(FILE_NAME))
        return Json::Object();
    const std::optional<std::string> text = Files::Read(FILE_NAME);
    std::optional<Json> values = text ? Json::TryParse(*text) : std::nullopt;
    if (IsSound(values))
        return std::move(*values);
    const std::string setAside = std::string(FILE_NAME) + ".bad";
    if (Files::Rename(FILE_NAME, setAside))
        Log::Warning("{} is damaged; it is kept as {} and the device's preferences start afresh", FILE_NAME, setAside);
    else
        Log::Warning("{} is damaged and cannot be set aside; the device's preferences start afresh", FILE_NAME);
    return Json::Object();
}

struct Store {
    Json values = Load();
};
PerRun<Store> s_store;

bool Save()
{
    return Files::TryWrite(FILE_NAME, s_store->values.DumpIndented());
}

} // namespace

bool HasKey(std::string_view key)
{
    return s_store->values.Has(key);
}

int GetInt(std::string_view key, int fallback)
{
    return s_store->values[key].asInt(fallback);
}

std::string GetString(std::string_view key, std::string_view fallback)
{
    return s_store->values[key].asString(fallback);
}

void SetInt(std::string_view key, int value)
{
    s_store->values.Set(key, value);
    Save();
}

bool SetString(std::string_view key, std::string_view value)
{
    s_store->values.Set(key, value);
    return Save();
}

void DeleteKey(std::string_view key)
{
    if (s_store->values.Remove(key))
        Save();
}

} // namespace rummage::Preferences
