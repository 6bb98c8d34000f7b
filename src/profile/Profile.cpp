#include "profile/Profile.h"

#include "engine/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/SetAside.h"
#include "profile/ProfileEntry.h"
#include "profile/SaveAsOne.h"

#include <optional>
#include <utility>

namespace rummage {

namespace {

static_assert(std::string_view(Settings::PROFILE_KEY).size() == 16, "RUMMAGE_PROFILE_KEY must have 16 bytes");

PerRun<Profile> s_profile;
PerRun<int> s_unfinishedChanges;

std::string FileName(bool encrypted)
{
    return encrypted ? Profile::ENCRYPTED_FILE_NAME : Profile::UNENCRYPTED_FILE_NAME;
}

/// None when there is no file, as after a first save that could not write: nothing was saved, so nothing is damaged.
/// A file that is there but cannot be read is damaged, and is not written over.
std::optional<Json> ReadDocument(bool encrypted)
{
    const std::string name = FileName(encrypted);
    const auto content = Files::Read(name);
    if (!content && Files::IsMissing(name))
        return std::nullopt;
    if (!content)
        throw FileError("the file cannot be read");
    return Json::Parse(encrypted ? Profile::DecryptData(*content) : *content);
}

bool TryLoad(ProfileEntry& entry, const Json& node)
{
    try {
        entry.Load(node);
        return !node.isNull();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

Profile& Profile::instance()
{
    return *s_profile;
}

Profile* Profile::existing()
{
    return s_profile.existing();
}

Profile::Profile()
{
    CreateEntries();
    m_document.Set("version", FORMAT_VERSION);
    for (const auto& [key, entry] : m_entries) {
        entry->Reset();
        m_document.Set(key, Json());
    }
}

Profile::~Profile() = default;

bool SaveAsOne(const std::function<void()>& change)
{
    {
        struct Unfinished {
            Unfinished() { ++*s_unfinishedChanges; }
            ~Unfinished() { --*s_unfinishedChanges; }
        } unfinished;
        change();
    }
    bool isSaved = true;
    Tracked listener;
    Profile::instance().OnPostSave.Subscribe(listener, [&](bool success) { isSaved = success; });
    Profile::Save();
    return isSaved;
}

void Profile::Save(bool encrypted)
{
    if (*s_unfinishedChanges > 0)
        return;
    Profile& profile = instance();
    profile.OnPreSave.Raise();
    bool success = profile.UpdateDocument();
    try {
        if (!profile.m_damagedFile.empty() && profile.m_damagedFile == Files::Path(FileName(encrypted)))
            throw FileError(fmt::format(
                "{} is damaged and could not be set aside, so it is not written over", profile.m_damagedFile.string()));
        const std::string text = profile.m_document.DumpIndented();
        Files::Write(FileName(encrypted), encrypted ? EncryptData(text) : text);
        if (std::exchange(profile.m_isUnsaved, false))
            Log::Info("The profile is saved again");
    } catch (const std::exception& failure) {
        // A full disk fails every save until room is made, and the game saves after nearly every change.
        if (!std::exchange(profile.m_isUnsaved, true))
            Log::Warning("Could not save profile: {}", failure.what());
        success = false;
    }
    profile.OnPostSave.Raise(success);
}

void Profile::Load(bool encrypted)
{
    Profile& profile = instance();
    const std::string name = FileName(encrypted);
    if (Files::IsMissing(name))
        Save(encrypted);

    profile.OnPreLoad.Raise();
    try {
        // With no file, as when the first save could not write, the profile reads what that save would have written,
        // as a first start reads the file that it has just made. The next save that can write makes the file.
        const std::optional<Json> document = ReadDocument(encrypted);
        Deserialize(document ? *document : Json::Parse(profile.m_document.DumpIndented()));
        profile.OnPostLoad.Raise(true);
    } catch (const std::exception& failure) {
        Log::Warning("Could not load profile: {}", failure.what());
        // The player's progress may still be mended from it by hand. A file that cannot be moved is not replaced.
        const SetAside aside = SetAsideDamaged(Files::Path(name));
        if (aside.isKept()) {
            Log::Warning("{} and the profile starts afresh", aside.Warning());
        } else {
            Log::Warning("{}; the profile starts afresh and is not saved in this run", aside.Warning());
            profile.m_damagedFile = aside.file;
        }
        profile.OnPostLoad.Raise(false);
        Reset();
        Save(encrypted);
    }
}

void Profile::Reset()
{
    Profile& profile = instance();
    profile.OnPreReset.Raise();
    for (const auto& [key, entry] : profile.m_entries) {
        entry->Reset();
        profile.m_document.Set(key, Json());
    }
}

Json Profile::Serialize()
{
    instance().UpdateDocument();
    return instance().m_document;
}

void Profile::Deserialize(const Json& document)
{
    if (document.isNull())
        return;
    if (!document.isObject())
        throw JsonError("the document is no object");

    Profile& profile = instance();
    struct Deserializing {
        bool& flag;
        ~Deserializing() { flag = false; }
    } deserializing{profile.m_isDeserializing = true};

    for (const auto& [key, entry] : profile.m_entries) {
        const bool loaded = TryLoad(*entry, document[key]);
        if (!loaded)
            entry->Reset();
        profile.m_document.Set(key, loaded ? document[key] : Json());
    }
    for (const auto& [key, entry] : profile.m_entries)
        entry->Migrate(document);
}

std::string Profile::EncryptData(std::string_view bytes)
{
    return Crypto::Base64Encode(Crypto::AesEncrypt(bytes, Settings::PROFILE_KEY));
}

std::string Profile::DecryptData(std::string_view text)
{
    const auto cipher = Crypto::Base64Decode(text);
    auto bytes = cipher ? Crypto::AesDecrypt(*cipher, Settings::PROFILE_KEY) : std::nullopt;
    if (!bytes)
        throw std::runtime_error("the text does not decipher");
    return std::move(*bytes);
}

bool Profile::UpdateDocument()
{
    bool complete = true;
    for (const auto& [key, entry] : m_entries) {
        try {
            m_document.Set(key, entry->Save());
        } catch (const std::exception& failure) {
            Log::Warning("Could not save profile: {}: {}", key, failure.what());
            complete = false;
        }
    }
    return complete;
}

} // namespace rummage
