#include "engine/io/Preferences.h"

#include "engine/core/PerRun.h"
#include "engine/io/Files.h"
#include "engine/values/Json.h"

namespace rummage::Preferences {
namespace {

constexpr std::string_view FILE_NAME = "preferences.json";

struct Store {
    Json values = Json::TryParse(Files::Read(FILE_NAME).value_or("")).value_or(Json::Object());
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
