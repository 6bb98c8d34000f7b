/*
 * Decides which timed album is running and answers what the player has and is owed in it. The
 * album is held as an id, m_current, and looked up in the catalogue when needed, while the
 * player's side lives in the profile's entry. CalculateCurrentEvent takes up the stored album,
 * ends it when its time is over and starts the next; RefreshOnline turns the result into a status.
 * Whether a set owes its reward is cached, so changes to cards, sets or the album must call
 * ForgetSetsAnswer.
 */
#include "features/album/CollectionManager.h"

#include "analytics/AnalyticsManager.h"
#include "base/Clock.h"
#include "base/JSONUtils.h"
#include "config/Config.h"
#include "economy/rewards/RewardManager.h"
#include "engine/values/Checked.h"
#include "profile/Profile.h"
#include "profile/SaveAsOne.h"
#include "profile/album/ProfileCollection.h"

#include <algorithm>

namespace rummage {
namespace {

using Status = CollectionStatus;

constexpr std::pair<AlbumColor, std::string_view> COLOR_LISTS[] = {
    {AlbumColor::BASE, "baseColors"},
    {AlbumColor::SHADOW, "shadowColors"},
    {AlbumColor::HIGHLIGHT, "highlightColors"},
    {AlbumColor::STITCH_BASE, "stitchBaseColors"},
    {AlbumColor::STITCH_SHADOW, "stitchShadowColors"},
};

} // namespace

CollectionManager::CollectionManager() : TimedFeatureManager("collectibles", "unlockLevel") { }

ProfileCollection& CollectionManager::entry()
{
    return Profile::instance().collection();
}

// The order matters: the catalogue has to be loaded before an album can be chosen, and the album
// has to be chosen before QueueFreePackAgain can tell whether a free pack is owed.
void CollectionManager::Init()
{
    StartStatus();
    LoadColors();
    JSONUtils::TryLoad(AlbumCatalogue::CONFIG_PATH,
        [this] { m_catalogue.Load(JSONUtils::LoadResource(AlbumCatalogue::CONFIG_PATH)); });
    RefreshStatus(true);
    CalculateCurrentEvent();
    QueueFreePackAgain();
    ListenForChanges();
    m_initialized = true;
}

void CollectionManager::LoadColors()
{
    JSONUtils::TryLoad(COLORS_PATH, [this] {
        const Json file = JSONUtils::LoadResource(COLORS_PATH);
        for (const auto& [which, key] : COLOR_LISTS) {
            std::vector<Color>& list = m_colors[which];
            // A text that is no colour still takes up a place, as Color(1), because sets find
            // their colours by position and the later ones would shift otherwise.
            for (const Json& text : file[key].items())
                list.push_back(ParseColor(text.asString()).value_or(Color(1)));
        }
    });
}

/// After a kill between the start popup and the first pack, the free pack is owed again, unless its queue kept it.
void CollectionManager::QueueFreePackAgain()
{
    const ProfileCollection& saved = entry();
    // The free pack is recognised by its source alone; without this check, each start before its
    // claim would queue one more.
    const bool queued = std::ranges::any_of(
        saved.unclaimedCards, [](const PendingAlbumReward& pending) { return pending.source == FREE_PACK_SOURCE; });
    if (currentCollection() && !saved.isFreeCardsReceived && isUnlocked() && isEventStarted() && saved.introPopupShown
        && !queued)
        GiveCardPack(freeCards(), std::string(FREE_PACK_SOURCE));
}

// Switches and status

bool CollectionManager::isEnabled() const
{
    return Config::instance().GetValue(Key("isActive"), false);
}

Reward::Type CollectionManager::freeCards() const
{
    return Reward::ParseType(Config::instance().GetValue<std::string>(Key("freeCards"), ""));
}

// DateTime::MIN stands for having no album, here and in endDate.
DateTime CollectionManager::startDate() const
{
    const CardsCollection* album = currentCollection();
    return album ? album->startTime : DateTime::MIN;
}

DateTime CollectionManager::endDate() const
{
    const CardsCollection* album = currentCollection();
    return album ? album->endTime : DateTime::MIN;
}

TimeSpan CollectionManager::timeRemaining() const
{
    const CardsCollection* album = currentCollection();
    // Never negative: an album that is past its end has zero time left.
    return album ? std::max(album->endTime - Clock::utcNow(), TimeSpan()) : TimeSpan();
}

void CollectionManager::Lock()
{
    SetStatus(Status::LOCKED);
}

void CollectionManager::RefreshOnline(bool force)
{
    if (!currentCollection()) {
        const DateTime now = DateTime::Now();
        // Without an album, the search is repeated only after the interval. The last test covers a
        // device clock that was set back, which would otherwise hold the search off until the
        // clock had caught up.
        if (force || now - m_lastCalculate > UPDATE_CALCULATE_INTERVAL || now < m_lastCalculate) {
            m_lastCalculate = now;
            CalculateCurrentEvent();
        }
        if (!currentCollection())
            return SetStatus(Status::NON_ACTIVE);
    }
    const CardsCollection& album = *currentCollection();
    const DateTime now = Clock::utcNow();
    if (album.startTime <= now && now <= album.endTime)
        return SetStatus(Status::ACTIVE);
    // This may end the album and choose another, so the reference above can name the old one from
    // here on. The status still becomes NON_ACTIVE; a newly chosen album turns ACTIVE at a later
    // refresh.
    if (now >= album.endTime || force)
        CalculateCurrentEvent();
    SetStatus(Status::NON_ACTIVE);
}

void CollectionManager::OnProfileRestored(bool success)
{
    if (!success)
        return;
    // The restored entry may hold another album, or none: it is chosen again from what was restored.
    m_current.reset();
    ForgetSetsAnswer();
    // Comes before the refresh because no album is chosen while the feature is locked.
    TryToUnlock();
    RefreshStatus(true);
}

// Choosing the album

void CollectionManager::CalculateCurrentEvent()
{
    // Without a ready clock nothing is decided, as a wrong time could end an album and wipe its
    // cards.
    if (!isUnlocked() || !Clock::isReady())
        return;
    // The stored album is taken up first, even if it ran out while the game was closed, so that it
    // is ended properly below before another one starts.
    if (!m_current)
        TakeStoredAlbum();
    const DateTime now = Clock::utcNow();
    if (const CardsCollection* album = currentCollection()) {
        if (album->RunsAt(now))
            return;
        EndAlbum();
    }
    const auto& albums = m_catalogue.collections();
    // If several albums run at once, the first in the file wins.
    const auto found = std::ranges::find_if(albums, [&](const CardsCollection& album) { return album.RunsAt(now); });
    if (found != albums.end())
        StartAlbum(*found);
}

void CollectionManager::TakeStoredAlbum()
{
    ProfileCollection& saved = entry();
    // An eventId of -1 means that the player has no stored album.
    if (saved.eventId == -1)
        return;
    const CardsCollection* album = m_catalogue.FindCollection(saved.eventId);
    if (!album) {
        // Its cards and sets belong to no album that the game knows, and would count towards the next one.
        saved.ResetEvent();
        Profile::Save();
        return;
    }
    m_current = album->id;
    // Fills in dates that the entry lacks, since analytics name the album by the stored start
    // date.
    if (saved.startDate == DateTime::MIN) {
        saved.startDate = album->startTime;
        saved.endDate = album->endTime;
    }
}

void CollectionManager::EndAlbum()
{
    // The report and the listeners come before the reset: the report reads the start date from the
    // entry, which the reset is about to clear.
    ReportCollectiblesActionEvent("ended");
    OnEventEnded.Raise();
    entry().ResetEvent();
    Profile::Save();
    m_current.reset();
    ForgetSetsAnswer();
}

void CollectionManager::StartAlbum(const CardsCollection& album)
{
    m_current = album.id;
    ForgetSetsAnswer();
    ProfileCollection& saved = entry();
    // An album already stored is just taken up again, without a second "started" report or event.
    if (album.id == saved.eventId)
        return;
    saved.eventId = album.id;
    saved.startDate = album.startTime;
    saved.endDate = album.endTime;
    // The dates are written before the report, which reads startDate from the entry.
    Profile::Save();
    ReportCollectiblesActionEvent("started");
    OnEventStarted.Raise();
}

// The catalogue

const CardsCollection* CollectionManager::currentCollection() const
{
    // Null when no album is chosen or the catalogue lacks the id; callers have to check.
    return m_current ? m_catalogue.FindCollection(*m_current) : nullptr;
}

const CardsSet* CollectionManager::FindSet(int setId) const
{
    const CardsCollection* album = currentCollection();
    if (!album)
        return nullptr;
    const auto set = std::ranges::find(album->sets, setId, &CardsSet::id);
    return set != album->sets.end() ? &*set : nullptr;
}

const Card* CollectionManager::FindCard(int cardId) const
{
    const CardsCollection* album = currentCollection();
    if (!album)
        return nullptr;
    for (const CardsSet& set : album->sets) {
        if (const Card* card = set.FindCard(cardId))
            return card;
    }
    return nullptr;
}

Color CollectionManager::GetColor(AlbumColor which, const CardsSet& set) const
{
    const auto list = m_colors.find(which);
    // Indices count from 1, so a colorIndex of 3 reads list[2]. An index outside the list, or a
    // list that was not loaded, gives Color(1).
    if (list == m_colors.end() || set.colorIndex < 1 || set.colorIndex > Count(list->second))
        return Color(1);
    return list->second[static_cast<size_t>(set.colorIndex - 1)];
}

// The player's album

bool CollectionManager::Owns(int cardId) const
{
    // A card is owned as soon as the entry has a record of it, whatever its count. FindOrAddCard
    // must therefore not be used merely to look.
    return std::ranges::find(entry().cards, cardId, &ProfileCard::id) != entry().cards.end();
}

int CollectionManager::OwnedCardCount() const
{
    const CardsCollection* album = currentCollection();
    if (!album)
        return 0;
    // Counts the album's cards that are owned, not the records in the entry, so a record of an
    // unknown card cannot fill the album.
    int owned = 0;
    for (const CardsSet& set : album->sets)
        owned += static_cast<int>(std::ranges::count_if(set.cards, [this](const Card& card) { return Owns(card.id); }));
    return owned;
}

bool CollectionManager::IsSetComplete(const CardsSet& set) const
{
    // A set without cards counts as complete.
    return std::ranges::all_of(set.cards, [this](const Card& card) { return Owns(card.id); });
}

std::vector<const CardsSet*> CollectionManager::GetCompletedSets() const
{
    // The pointers lead into the catalogue and hold only as long as it is not loaded again.
    std::vector<const CardsSet*> sets;
    if (const CardsCollection* album = currentCollection()) {
        for (const CardsSet& set : album->sets) {
            if (IsSetComplete(set))
                sets.push_back(&set);
        }
    }
    return sets;
}

std::vector<const CardsSet*> CollectionManager::GetUncompletedSets() const
{
    std::vector<const CardsSet*> sets;
    if (const CardsCollection* album = currentCollection()) {
        for (const CardsSet& set : album->sets) {
            if (!IsSetComplete(set))
                sets.push_back(&set);
        }
    }
    return sets;
}

std::vector<const CardsSet*> CollectionManager::GetCompletedSetsWithUnclaimedReward() const
{
    std::vector<const CardsSet*> sets = GetCompletedSets();
    std::erase_if(sets, [](const CardsSet* set) {
        return std::ranges::find(entry().collectedSets, set->id) != entry().collectedSets.end();
    });
    return sets;
}

bool CollectionManager::HasCompletedSetsWithUnclaimedReward()
{
    // Tested before the cache, so the answer given while the album is not running is not
    // remembered.
    if (!isActive() || status() != Status::ACTIVE)
        return false;
    if (!m_setsAnswer)
        m_setsAnswer = !GetCompletedSetsWithUnclaimedReward().empty();
    return *m_setsAnswer;
}

std::vector<Reward> CollectionManager::RollSetReward(const CardsSet& set) const
{
    // Rolled apart from the claim: the caller hands the same list to ClaimSetReward, which does
    // not roll again.
    return RewardManager::instance().GetRewards(set.reward, true);
}

void CollectionManager::ClaimSetReward(const CardsSet& set, const std::vector<Reward>& rewards)
{
    ForgetSetsAnswer();
    // The rewards and the mark that the set is paid go into one save, so a kill cannot leave one
    // without the other.
    SaveAsOne([&] {
        RewardManager::instance().Claim(
            rewards, "collectilesSetComplete", Json::Object({{"rewardSource", "Collectibles"}}));
        std::vector<int>& collected = entry().collectedSets;
        // Keeps each set id in the list once.
        if (std::ranges::find(collected, set.id) == collected.end())
            collected.push_back(set.id);
        Profile::Save();
    });
}

bool CollectionManager::HasCompletedCollectionTierWithUnclaimedReward() const
{
    const CardsCollection* album = currentCollection();
    // Tiers 0 and 1 each have a reward; from eventTier 2 on the album owes nothing more, even when
    // it is full.
    return isActive() && status() == Status::ACTIVE && album && entry().eventTier <= 1
        && OwnedCardCount() == album->cardCount;
}

std::string CollectionManager::tierRewardId() const
{
    const CardsCollection* album = currentCollection();
    if (!album)
        return {};
    return entry().eventTier == 0 ? album->firstTierReward : album->secondTierReward;
}

void CollectionManager::IncEventTier()
{
    entry().IncEventTier();
    // Dropped and saved before the event, so listeners see the new tier.
    ForgetSetsAnswer();
    Profile::Save();
    OnCollectionTierInc.Raise();
}

bool CollectionManager::NeedToShowIntroPopup() const
{
    return currentCollection() && !entry().introPopupShown && isActive() && hasReachedUnlockLevel()
        && status() == Status::ACTIVE;
}

void CollectionManager::MarkIntroPopupShown()
{
    entry().introPopupShown = true;
    Profile::Save();
}

void CollectionManager::HardResetCurrentEvent()
{
    entry().Reset();
    // Unlike EndAlbum, this raises no event and sends no report. The next CalculateCurrentEvent
    // chooses an album afresh.
    m_current.reset();
    ForgetSetsAnswer();
    Profile::Save();
}

bool CollectionManager::HasUnclaimedDuplicateShopReward() const
{
    return !entry().unclaimedDuplicateShopeReward.empty();
}

void CollectionManager::ReportCollectiblesActionEvent(std::string_view action) const
{
    // The id is the start date from the player's entry, day first: 5 March 2024 is sent as
    // "05032024".
    AnalyticsManager::ReportEvent("collectibles",
        Json::Object({{"collectiblesID", entry().startDate.ToString("ddMMyyyy")}, {"collectiblesAction", action}}));
}

} // namespace rummage
