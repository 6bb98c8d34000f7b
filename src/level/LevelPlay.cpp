// How Level answers what happens in play: items added, matched and collected, and boosters paid for.
#include "level/Level.h"

#include "engine/ui/pointer/Input.h"
#include "engine/values/Checked.h"
#include "level/LevelHooks.h"
#include "level/boosters/Boosters.h"
#include "level/collector/Collector.h"
#include "level/items/Item.h"
#include "profile/Balance.h"
#include "profile/Profile.h"

namespace rummage {
namespace {

constexpr int PEARLS_PER_GOLDEN_PEARL = 10;
/// A hint is a triple, which needs room.
constexpr int FREE_SLOTS_FOR_HINT = 3;

/// Whether collecting it counts as having begun to play, as a match does.
bool CountsAsMatch(ItemType type)
{
    return type != ItemType::COIN && type != ItemType::WEEKLY && type != ItemType::TEAM_CHEST_KEY
        && type != ItemType::JUICE_BAR_ITEMS;
}

} // namespace

// Needs running play, time on the clock and three free collector slots; with two free the hint's
// triple would not fit.
bool Level::CanShowAutoHint() const
{
    return m_state == State::GAME_ON && m_timeRemaining > 0 && m_collector->free() >= FREE_SLOTS_FOR_HINT;
}

// Returns false just when the balance cannot pay for the booster. True therefore does not mean it
// worked: a press outside play, with no time left or with several fingers down is ignored and also
// gives true.
bool Level::UseBooster(const BoosterAccount& account, bool free, const std::function<bool()>& use)
{
    if (m_state != State::GAME_ON || m_timeRemaining <= 0 || Input::touches().size() > 1)
        return true;
    if (!free && account.balance < 1)
        return false;

    // The booster is tried before it is paid for, so a failed use costs nothing and only raises
    // the failure count. A free use that succeeds changes no counter here.
    if (!use()) {
        CountOne(account.failed);
    } else if (!free) {
        CountOne(account.used);
        CountOne(Profile::instance().progress().boostersUsed);
        --account.balance;
        Profile::Save();
        ReportPowerUp(account.powerUpName);
        OnBoosterUsed.Raise(*this);
    }
    return true;
}

void Level::OnItemAdded(Item& item)
{
    // Submit decides how the item is counted. A special item that is no goal raises the total
    // alone, so goals and junk need not add up to it.
    const bool isGoal = m_goals.Submit(item);
    ++m_stats->levelItemsCollected;
    if (isGoal)
        ++m_stats->goalItemsCollected;
    else if (!IsSpecial(item.type()))
        ++m_stats->junkItemsCollected;
}

void Level::OnItemsMatched(const Items& items)
{
    Profile::instance().progress().matchMade = true;
    // The items must not be empty, as the first stands for the whole match. If the boosters take
    // the match, the goals are not tested for victory here.
    if (!m_boosters->ActivateMatched(*items.front()))
        HandleNormalItemsMatched();
    // Raised last, so listeners may already find the level in OUTRO.
    OnMatch.Raise(*this, items);
}

void Level::HandleNormalItemsMatched()
{
    // A later match must not win the level a second time.
    if (m_goals.IsComplete() && !isDecided())
        SetState(State::OUTRO);
}

void Level::OnCollectorFull()
{
    // A level already won or lost keeps its result.
    if (!isDecided())
        SetState(State::DEFEAT_COLLECTOR_FULL);
}

void Level::OnCollectEnded(Item& item)
{
    switch (item.type()) {
    case ItemType::COIN: ++m_stats->coinsCollected; break;
    case ItemType::PEARL: ++m_stats->pearlsCollected; break;
    case ItemType::GOLDEN_PEARL:
        // A golden pearl counts twice over: 10 more pearls and 1 more golden pearl.
        m_stats->pearlsCollected += PEARLS_PER_GOLDEN_PEARL;
        ++m_stats->goldenPearlsCollected;
        break;
    default:
        // Other items end here, without touching matchMade or raising OnCollectibleCounted.
        if (!item.IsCollectible())
            return;
        for (const auto& feature : LevelHooks::collectedItems) {
            if (feature.value.type == item.type())
                feature.value.collected(*this, item);
        }
    }
    if (CountsAsMatch(item.type()))
        Profile::instance().progress().matchMade = true;
    OnCollectibleCounted.Raise(*this, item);
}

void Level::OnCoinCountChanged(int before, int after)
{
    // Counts spending only: a change from 120 to 100 adds 20, while a gain adds nothing. The
    // balance can change when there are no statistics, hence the first test.
    if (m_stats && after < before)
        m_stats->coinsSpent += before - after;
}

} // namespace rummage
