#include "engine/io/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/io/Files.h"
#include "engine/io/SetAside.h"
#include "engine/values/Json.h"

#include <algorithm>
#include <utility>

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

struct Store {
    Store();

    Json values;
    /// The file is damaged and could not be set aside: it is not written over in this run.
    bool isHeld = false;
    /// A change could not be written, as on a full disk: the values are written again by the next change or retry.
    bool isUnwritten = false;
};

/// A damaged file is set aside, as the save is, for the values in it that can be mended by hand.
Store::Store()
{
    values = Json::Object();
    if (Files::IsMissing(FILE_NAME))
        return;
    const std::optional<std::string> text = Files::Read(FILE_NAME);
    std::optional<Json> found = text ? Json::TryParse(*text) : std::nullopt;
    if (IsSound(found)) {
        values = std::move(*found);
        return;
    }
    const SetAside aside = SetAsideDamaged(Files::Path(FILE_NAME));
    isHeld = !aside.isKept();
    if (aside.isKept())
        Log::Warning("{} and the device's preferences start afresh", aside.Warning());
    else
        Log::Warning("{}; the device's preferences start afresh and are not written in this run", aside.Warning());
}

PerRun<Store> s_store;

/// Only the first of the writes that fail in a row logs: a full disk fails each of them, retries too.
bool Save()
{
    Store& store = *s_store;
    if (store.isHeld)
        return false;
    try {
        Files::Write(FILE_NAME, store.values.DumpIndented());
    } catch (const FileError& failure) {
        if (!std::exchange(store.isUnwritten, true))
            Log::Warning("{}", failure.what());
        return false;
    }
    if (std::exchange(store.isUnwritten, false))
        Log::Info("The device's preferences are written again");
    return true;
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

bool IsUnwritten()
{
    return s_store->isUnwritten;
}

void Retry()
{
    if (s_store->isUnwritten)
        Save();
}

} // namespace rummage::Preferences
