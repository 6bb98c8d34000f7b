// All that is saved of the player: one entry for each feature, kept in one enciphered JSON file.
// Include the entry's own header, change it, and save:  Profile::instance().player().coins += 50; Profile::Save();
#pragma once

#include "engine/core/Event.h"
#include "engine/values/Json.h"
#include "profile/ProfileEntries.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class ProfileEntry;

#define DECLARE(Class, accessor, key) class Class;
RUMMAGE_PROFILE_ENTRIES(DECLARE)
#undef DECLARE

class Profile {
public:
    static constexpr int FORMAT_VERSION = 1;
    static constexpr const char* ENCRYPTED_FILE_NAME = "profile.dat";
    static constexpr const char* UNENCRYPTED_FILE_NAME = "profile.json";

    Event<> OnPreSave;
    Event<bool> OnPostSave; ///< False when the file was not written, or an entry's latest state is not in it.
    Event<> OnPreLoad;
    Event<bool> OnPostLoad; ///< False comes before the reset that follows an unreadable file.
    Event<> OnPreReset;

    /// Made on first use with every entry reset, some from the configuration, which must have loaded by then.
    static Profile& instance();
    /// Null before the first use and while the profile is being made.
    static Profile* existing();

    Profile();
    ~Profile();

#define ACCESSOR(Class, accessor, key)                                                                                 \
    Class& accessor() const                                                                                            \
    {                                                                                                                  \
        return *m_##accessor;                                                                                          \
    }
    RUMMAGE_PROFILE_ENTRIES(ACCESSOR)
#undef ACCESSOR

    /// Replaces the file in one step, so that a kill or a full disk leaves the one before. Never throws. Of a run of
    /// saves that cannot write, only the first logs.
    static void Save(bool encrypted = true);

    /// Reads the file, making it first if there is none; when it cannot be made, as on a full disk, the profile reads
    /// what it would have held, and the next save that can write makes it. One that cannot be read is set aside under a
    /// free name (profile.dat.bad, profile.dat.bad.2 ...), and the profile starts afresh; when it cannot be moved, it
    /// stays, and no save of this run replaces it. Never throws.
    static void Load(bool encrypted = true);

    /// Resets every entry. It does not save.
    static void Reset();

    /// The document: "version", then each entry under its key. An entry that fails gives its last good object.
    static Json Serialize();

    /// Loads each entry, and resets those that are missing or fail. Null changes nothing; anything else that is no
    /// object throws a JsonError, before any change.
    static void Deserialize(const Json& document);

    /// True from a save that could not write the file until one that could: what changed since is only in memory,
    /// and the next save writes it all.
    bool isUnsaved() const
    {
        return m_isUnsaved;
    }

    /// True when the save file was found damaged and could not be set aside: no save of this run writes over it.
    bool isSaveFileHeld() const
    {
        return !m_damagedFile.empty();
    }

    /// Tells the events raised by a load from the player's own changes.
    bool isDeserializing() const
    {
        return m_isDeserializing;
    }

    /// The cipher of the save file, for text or any other bytes: AES-128 under the build's key, then Base64.
    static std::string EncryptData(std::string_view bytes);
    /// Throws when `text` is not what EncryptData writes.
    static std::string DecryptData(std::string_view text);

private:
    struct KeyedEntry {
        std::string_view key;
        std::unique_ptr<ProfileEntry> entry;
    };

    void CreateEntries();
    /// Brings m_document up to date; false when an entry failed and kept its old object.
    bool UpdateDocument();

    std::vector<KeyedEntry> m_entries;
    Json m_document; ///< Each entry as it was last saved or loaded.
    bool m_isDeserializing = false;
    bool m_isUnsaved = false;
    /// The save file when it was found damaged and could not be set aside: no save replaces it in this run.
    std::filesystem::path m_damagedFile;

#define POINTER(Class, accessor, key) Class* m_##accessor = nullptr;
    RUMMAGE_PROFILE_ENTRIES(POINTER)
#undef POINTER
};

} // namespace rummage
