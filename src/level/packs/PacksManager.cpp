/*
 * Loads the list of packs, sorted by unlock level, and answers queries by setting it against the
 * player's progress and the presented and claimed marks kept in the profile. Most queries narrow
 * the list in steps, first to packs that are not hidden, then to those reached, and pick the first
 * or the latest that passes a test. The answers point into m_packs, so loading the list again
 * would leave older answers dangling. A count of completed levels, fed by an event, decides when
 * the reward overlay may show.
 */
#include "level/packs/PacksManager.h"

#include "base/JSONUtils.h"
#include "level/Level.h"
#include "level/data/LevelManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"

#include <algorithm>

namespace rummage {

namespace {

using Packs = std::vector<const PackProperties*>;

ProfilePacks& Saved()
{
    return Profile::instance().packs();
}

template <class Test>
const PackProperties* First(const Packs& packs, Test test)
{
    const auto found = std::ranges::find_if(packs, [&](const PackProperties* pack) { return test(*pack); });
    return found == packs.end() ? nullptr : *found;
}

/// The one that unlocks last; of equals, the first.
template <class Test>
const PackProperties* Latest(const Packs& packs, Test test)
{
    const PackProperties* latest = nullptr;
    for (const PackProperties* pack : packs) {
        if (test(*pack) && (!latest || pack->unlockLevel > latest->unlockLevel))
            latest = pack;
    }
    return latest;
}

} // namespace

PackProperties PackProperties::FromJson(const Json& json)
{
    PackProperties pack{
        .id = json["id"].asString(),
        .name = json["name"].asString(),
        .unlockLevel = json["unlockLevel"].asInt(),
        .suitecasePrefab = json["prefab"].asString(),
        .suitecaseMaterial = json["material"].asString(),
        .icon = json["iconPath"].asString(),
        .items = {},
    };
    // A repeated item id is dropped and the first one keeps its place.
    for (const Json& item : json["items"].items()) {
        if (std::ranges::count(pack.items, item.asString()) == 0)
            pack.items.push_back(item.asString());
    }
    return pack;
}

void PacksManager::OnCreate()
{
    Level::OnComplete.Subscribe(this, &PacksManager::OnLevelOnComplete);
}

void PacksManager::Init()
{
    // If loading fails, the manager stays uninitialized and the saved marks are left alone.
    if (!JSONUtils::TryLoad(PATH, [this] { Load(); }))
        return;
    // This runs before the basic pack is claimed; the other way round, it could take the basic
    // pack back if progress did not reach it.
    UnclaimNotAvailablePacks();
    if (Find(BASIC_PACK)) {
        Claim(BASIC_PACK);
        Present(BASIC_PACK);
    }
    m_levelsPlayed = 0;
    m_initialized = true;
}

void PacksManager::Load()
{
    const Json file = JSONUtils::LoadResource(PATH);
    if (!file.isObject())
        throw JsonError("there is no list of packs");

    // The old list is cleared after the check above, so a file that is not an object leaves it as
    // it was.
    m_packs.clear();
    for (const Json& record : file["packs"].items()) {
        // Of records with the same id the first wins, so Find has one possible answer.
        if (!Find(record["id"].asString()))
            m_packs.push_back(PackProperties::FromJson(record));
    }
    // The queries that take the first or last pack rely on this order. The sort is stable, so
    // packs with equal unlock levels stay in file order.
    std::ranges::stable_sort(m_packs, {}, &PackProperties::unlockLevel);
    m_comingSoonDate = JSONUtils::DecodeDate(file["comingSoonDate"]);
    m_comingSoonDateEnabled = file["comingSoonDateEnabled"].asBool();
}

const PackProperties* PacksManager::Find(std::string_view packId) const
{
    const auto found = std::ranges::find(m_packs, packId, &PackProperties::id);
    return found == m_packs.end() ? nullptr : &*found;
}

Packs PacksManager::packs() const
{
    Packs visible;
    for (const PackProperties& pack : m_packs) {
        if (!IsHidden(pack))
            visible.push_back(&pack);
    }
    return visible;
}

Packs PacksManager::unlockedPacks() const
{
    Packs unlocked = packs();
    std::erase_if(unlocked, [this](const PackProperties* pack) { return !IsReached(*pack); });
    return unlocked;
}

int PacksManager::progress() const
{
    // The smaller of the two levels counts, so a pack is not reached until both have got far
    // enough.
    return std::min(Saved().level, Profile::instance().progress().savedLevel);
}

bool PacksManager::IsReached(const PackProperties& pack) const
{
    // Progress counts from 0 and unlock levels from 1: with progress 199 the next level is 200, so
    // a pack of level 200 is reached and one of 201 is not. The sum is done in 64 bits so that it
    // cannot overflow.
    return pack.unlockLevel <= int64_t{progress()} + 1;
}

bool PacksManager::IsHidden(const PackProperties& pack) const
{
    const LevelManager* levels = LevelManager::existing();
    // Until the level manager exists and is initialized, the level count cached in the profile
    // stands in for the real one.
    const bool isLoaded = levels && levels->initialized();
    return pack.unlockLevel >= (isLoaded ? levels->count() : Profile::instance().progress().cachedLevelsCount);
}

bool PacksManager::IsUnlocked(std::string_view packId) const
{
    const PackProperties* pack = Find(packId);
    return pack && IsReached(*pack) && !IsHidden(*pack);
}

bool PacksManager::IsPresented(std::string_view packId) const
{
    return Saved().isPresented(packId);
}

bool PacksManager::IsClaimed(std::string_view packId) const
{
    return Saved().isClaimed(packId);
}

const PackProperties* PacksManager::GetPackForCurrentLevel() const
{
    const int64_t level = int64_t{progress()} + 1;
    // The start-level pack also matches at the saved first open level. As the list is sorted, it
    // then wins over a pack that unlocks at exactly that level, if that one is later.
    return First(packs(), [level](const PackProperties& pack) {
        return pack.unlockLevel == level
            || (level == Saved().firstOpenPackLevel && pack.unlockLevel == ITEM_PACKS_START_LEVEL);
    });
}

const PackProperties* PacksManager::GetUnclaimedPack() const
{
    return First(unlockedPacks(), [this](const PackProperties& pack) { return !IsClaimed(pack.id); });
}

const PackProperties* PacksManager::GetLastClaimedPack() const
{
    return Latest(unlockedPacks(), [this](const PackProperties& pack) { return IsClaimed(pack.id); });
}

const PackProperties* PacksManager::GetLastPresentedPack() const
{
    return Latest(unlockedPacks(), [this](const PackProperties& pack) { return IsPresented(pack.id); });
}

const PackProperties* PacksManager::GetLastUnclaimedPack() const
{
    return Latest(unlockedPacks(), [this](const PackProperties& pack) { return !IsClaimed(pack.id); });
}

const PackProperties* PacksManager::GetLastUnlockedPack() const
{
    const Packs unlocked = unlockedPacks();
    // Among packs that share the highest unlock level this takes the last in file order, whereas
    // Latest takes the first.
    return unlocked.empty() ? nullptr : unlocked.back();
}

const PackProperties* PacksManager::GetNextPackToUnlocked() const
{
    return First(packs(), [this](const PackProperties& pack) { return !IsReached(pack); });
}

bool PacksManager::IsGoingToShowRewardOverlay() const
{
    return m_levelsPlayed > 0 && GetLastUnclaimedPack();
}

void PacksManager::Claim(std::string_view packId)
{
    Saved().Claim(packId, true);
    Profile::Save();
}

void PacksManager::Present(std::string_view packId)
{
    Saved().Present(packId, true);
    Profile::Save();
}

void PacksManager::ClaimAllUnclaimedPacks()
{
    // The loop runs over a separate list of pointers, so changing marks does not disturb it. Claim
    // saves the profile for each pack it marks.
    for (const PackProperties* pack : unlockedPacks()) {
        if (!IsClaimed(pack->id))
            Claim(pack->id);
    }
}

void PacksManager::PresentAllUnpresentedPacks()
{
    for (const PackProperties* pack : unlockedPacks()) {
        if (!IsPresented(pack->id))
            Present(pack->id);
    }
}

void PacksManager::UnclaimNotAvailablePacks()
{
    // This goes through the full list, hidden packs included. The marks are cleared directly in
    // the profile rather than through Claim and Present, so one save after the loop covers them.
    for (const PackProperties& pack : m_packs) {
        if (!IsReached(pack) && IsClaimed(pack.id)) {
            Saved().Claim(pack.id, false);
            Saved().Present(pack.id, false);
        }
    }
    Profile::Save();
}

} // namespace rummage
