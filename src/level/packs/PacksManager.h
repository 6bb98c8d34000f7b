// The item packs: sets of new toys that unlock one after another from level 200 on. It knows which the player has
// reached, has been shown (presented) and has opened (claimed). Boards take their items from level files, not from
// here.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/values/DateTime.h"
#include "profile/economy/ProfilePacks.h"

#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class Json;

struct PackProperties {
    std::string id;
    /// A string id.
    std::string name;
    /// Counted from 1.
    int unlockLevel = -1;
    /// The template of its card on the packs screen.
    std::string suitecasePrefab;
    /// The colours of its suitcase.
    std::string suitecaseMaterial;
    /// The picture on the home screen's level counter.
    std::string icon;
    /// Item ids, each once.
    std::vector<std::string> items;

    static PackProperties FromJson(const Json& json);
};

/// A query that answers a pack gives null for none, and never a hidden one. Packs live as long as the manager.
class PacksManager : public ManagerBase, public Singleton<PacksManager> {
public:
    static constexpr int ITEM_PACKS_START_LEVEL = ProfilePacks::ITEM_PACKS_START_LEVEL;
    static constexpr std::string_view PATH = "JSON/ItemsPacks.json";
    /// The pack that every player starts with.
    static constexpr std::string_view BASIC_PACK = "basic";

    void Init() override;

    /// Those not hidden, by unlock level.
    std::vector<const PackProperties*> packs() const;
    /// The index of the next level, as far as packs are concerned.
    int progress() const;
    /// When more packs are announced for.
    DateTime comingSoonDate() const { return m_comingSoonDate; }
    bool comingSoonDateEnabled() const { return m_comingSoonDateEnabled; }

    /// Whether it unlocks beyond the levels that there are.
    bool IsHidden(const PackProperties& pack) const;
    bool IsUnlocked(std::string_view packId) const;
    bool IsPresented(std::string_view packId) const;
    bool IsClaimed(std::string_view packId) const;

    /// The pack that the level about to be played introduces.
    const PackProperties* GetPackForCurrentLevel() const;
    /// The first unlocked one that is not claimed.
    const PackProperties* GetUnclaimedPack() const;
    const PackProperties* GetLastClaimedPack() const;
    const PackProperties* GetLastPresentedPack() const;
    const PackProperties* GetLastUnclaimedPack() const;
    const PackProperties* GetLastUnlockedPack() const;
    const PackProperties* GetNextPackToUnlocked() const;
    /// Whether a pack waits to be claimed and a level has ended in this run.
    bool IsGoingToShowRewardOverlay() const;
    /// Forgets the levels ended in this run, as if none had been.
    void ResetPlayedLevelsCount() { m_levelsPlayed = 0; }

    // Each of these saves the profile.
    void Claim(std::string_view packId);
    void Present(std::string_view packId);
    void ClaimAllUnclaimedPacks();
    void PresentAllUnpresentedPacks();
    /// Takes back packs that the player's progress no longer reaches.
    void UnclaimNotAvailablePacks();

private:
    void OnCreate() override;
    void OnLevelOnComplete() { ++m_levelsPlayed; }
    void Load();
    const PackProperties* Find(std::string_view packId) const;
    std::vector<const PackProperties*> unlockedPacks() const;
    /// Whether it unlocks at the level about to be played, or earlier.
    bool IsReached(const PackProperties& pack) const;

    std::vector<PackProperties> m_packs;
    DateTime m_comingSoonDate;
    bool m_comingSoonDateEnabled = false;
    int m_levelsPlayed = 0;
};

} // namespace rummage
