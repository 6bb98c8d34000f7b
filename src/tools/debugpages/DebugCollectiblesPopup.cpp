/*
 * Builds a debug page that hands out card packs and wild cards, completes parts of the card album
 * and measures what packs contain. Grants go through CollectionManager, marked with one debug
 * source, and the page is then reloaded to show the new state. The probability tests are apart
 * from this: they keep their results in a map by pack id, and the labels look them up there
 * whenever they are drawn. Completing a set or tier first checks what is missing, and says so when
 * nothing could be changed.
 */
#include "tools/debugpages/DebugCollectiblesPopup.h"

#include "backend/OnlineTimeManager.h"
#include "engine/values/Format.h"
#include "engine/values/Random.h"
#include "profile/Profile.h"
#include "profile/album/ProfileCollection.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugHeaderControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugmenu/controls/DebugValueControl.h"

#include <algorithm>

namespace rummage {
namespace {

// Passed along with the packs and cards this page gives, which tells them apart from those the
// player earned.
constexpr std::string_view DEBUG_SOURCE = "debug";
/// A new card of a completed set is dated up to this many seconds either side of now.
constexpr float COLLECTED_DATE_SPREAD = 3600;

CollectionManager& album()
{
    return CollectionManager::instance();
}

/// The kind `steps` after `first` in the enumeration's order, where packs and wild cards stand by number.
Reward::Type Offset(Reward::Type first, int steps)
{
    // This relies on the enumerators standing next to each other in rising order:
    // Offset(CARD_PACK_X2, 3) must be the X5 pack. Putting another value between them would make
    // the buttons give the wrong reward.
    return static_cast<Reward::Type>(static_cast<int>(first) + steps);
}

/// Each of the page's buttons is a card of its own.
void CardButton(Object& parent, const std::string& title, DebugButtonControl::OnClick onClick)
{
    DebugButtonControl::Create(parent, title, std::move(onClick), true, true);
}

} // namespace

// The result is both the id the manager tests and the key of the results map, so the code that
// stores results and the labels that read them must both build it here.
std::string DebugCollectiblesPopup::GetCardPackId(int packNumber)
{
    return Format("cardPackX{0}", packNumber);
}

std::string DebugCollectiblesPopup::GetProbabilityTestSummaryText(const std::string& packId) const
{
    const auto result = m_probabilityTestResults.find(packId);
    if (result == m_probabilityTestResults.end())
        return "-";
    return Format("iterations: {0}, total: {1}", result->second.iterations, result->second.totalCards);
}

std::string DebugCollectiblesPopup::GetProbabilityTestRarityText(const std::string& packId, int rarity) const
{
    const auto result = m_probabilityTestResults.find(packId);
    if (result == m_probabilityTestResults.end())
        return "-";
    // The probability is a fraction of 1: 0.125 is shown as 12.5%, with two decimals at most.
    const float percent = result->second.GetRarityProbability(rarity) * 100;
    return Format("amount: {0}, %: {1:0.##}%", result->second.GetRarityCount(rarity), percent);
}

void DebugCollectiblesPopup::CreateControls(Object& parent)
{
    CardButton(parent, "Reset", [this] {
        ShowToast("Claimed cards has been reset");
        album().HardResetCurrentEvent();
        Reload();
    });
    DebugSpacerControl::Create(parent);
    DebugValueControl::Create(
        parent, "Diamonds ", [] { return CollectionManager::entry().currency; },
        [](int value) { CollectionManager::entry().currency = value; }, true, true);
    // Packs start at X2 and wild cards at R1, so the loops subtract 2 and 1 to make the first
    // button's offset 0.
    for (int n = 2; n <= 5; ++n)
        DistributeButton(parent, "Card Pack", n, Offset(Reward::Type::CARD_PACK_X2, n - 2));
    CreateProbabilityTestControls(parent);
    for (int n = 1; n <= 5; ++n)
        DistributeButton(parent, "Wild Card", n, Offset(Reward::Type::WILD_CARD_R1, n - 1));
    DebugSpacerControl::Create(parent);
    CardButton(parent, "Complete a Set", [this] { CompleteASet(); });
    for (int n = 1; n <= 5; ++n) {
        DebugSpacerControl::Create(parent);
        CardButton(parent, Format("Complete Tier {0} cards", n), [this, n] { CompleteTier(n); });
    }
}

void DebugCollectiblesPopup::DistributeButton(Object& parent, std::string_view kind, int n, Reward::Type type)
{
    DebugSpacerControl::Create(parent);
    // The callback outlives this call, so it takes its own std::string of the kind; a captured
    // string_view could point to text that is gone by the time of the click.
    CardButton(parent, Format("Distribute {0} {1}", kind, n), [this, kind = std::string(kind), n, type] {
        ShowToast(Format("{0} {1} has been distributed", kind, n));
        album().GiveCardPack(type, std::string(DEBUG_SOURCE));
        Reload();
    });
}

void DebugCollectiblesPopup::CreateProbabilityTestControls(Object& parent)
{
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Probability Tests");
    // Steps are clamped but the reset is not: it stores 10000, and RunTest uses whatever number is
    // stored. A step up or down from there, to 10001 or 9999, comes back as 100.
    DebugValueControl::Create(
        parent, "Iterations", [this] { return m_probabilityTestIterations; },
        [this](int value) {
            m_probabilityTestIterations
                = std::clamp(value, MIN_PROBABILITY_TEST_ITERATIONS, MAX_PROBABILITY_TEST_ITERATIONS);
        },
        {.resetValue = [this] { m_probabilityTestIterations = RESET_PROBABILITY_TEST_ITERATIONS; },
            .minValue = MIN_PROBABILITY_TEST_ITERATIONS,
            .maxValue = MAX_PROBABILITY_TEST_ITERATIONS,
            .isTop = true});
    // The four packs are tested one after the other within the click, with a single toast and
    // reload at the end.
    DebugButtonControl::Create(
        parent, "Run All Card Pack Tests",
        [this] {
            for (int n = 2; n <= 5; ++n)
                RunTest(n);
            ShowToast("Card pack probability tests finished");
            Reload();
        },
        false, true);
    // Each pack gets a card of a button, a summary and five rarity labels, the fifth closing it.
    // The labels hold their own copy of the pack id, as the loop's variable is gone when they are
    // read.
    for (int n = 2; n <= 5; ++n) {
        const std::string packId = GetCardPackId(n);
        DebugButtonControl::Create(
            parent, Format("Run Card Pack X{0} Test", n),
            [this, n] {
                RunTest(n);
                ShowToast(Format("Card Pack X{0} probability test finished", n));
                Reload();
            },
            true, false);
        DebugLabelControl::Create(
            parent, Format("Card Pack X{0}", n), [this, packId] { return GetProbabilityTestSummaryText(packId); });
        for (int rarity = 1; rarity <= 5; ++rarity) {
            DebugLabelControl::Create(
                parent, Format("X{0} r{1}", n, rarity),
                [this, packId, rarity] { return GetProbabilityTestRarityText(packId, rarity); }, false, rarity == 5);
        }
    }
    // The button's state is asked of the map itself, so it is disabled until a first test has
    // stored something.
    DebugButtonControl::Create(parent, "Clear Probability Tests",
        [this] {
            m_probabilityTestResults.clear();
            ShowToast("Probability test results cleared");
            Reload();
        },
        {.isEnabled = [this] { return !m_probabilityTestResults.empty(); }, .isTop = true, .isBottom = true});
}

void DebugCollectiblesPopup::RunTest(int packNumber)
{
    const std::string packId = GetCardPackId(packNumber);
    // A second test of the same pack replaces the first result and isn't added to it: 100
    // iterations followed by 50 leave the figures of the 50.
    m_probabilityTestResults.insert_or_assign(
        packId, album().RunCardPackProbabilityTest(packId, m_probabilityTestIterations));
}

// Completes one set per click, the first that the manager lists as uncompleted.
void DebugCollectiblesPopup::CompleteASet()
{
    const std::vector<const CardsSet*> sets = album().GetUncompletedSets();
    if (sets.empty()) {
        ShowToast("Nothing changed: no set is missing a card");
        return Reload();
    }
    ShowToast("Set completed");
    const std::vector<Card>& cards = sets.front()->cards;
    // The whole set is claimed, so cards of it that the player already owns are claimed once more.
    album().ClaimCards(cards, std::string(DEBUG_SOURCE), false, false);
    const DateTime now = OnlineTimeManager::instance().now();
    // Every card of the set gets a date of its own, so they don't all carry the same moment: a
    // spread of -1200 dates a card 20 minutes ago. FindOrAddCard makes sure there is a record to
    // write to.
    for (const Card& card : cards) {
        const float spread = Random::shared().Range(-COLLECTED_DATE_SPREAD, COLLECTED_DATE_SPREAD);
        CollectionManager::entry().FindOrAddCard(card.id).Collect(now.AddSeconds(spread));
    }
    Profile::Save();
    Reload();
}

// Counts the cards of the tier that are missing first, then asks the manager for that many unique
// ones.
void DebugCollectiblesPopup::CompleteTier(int rarity)
{
    const CardsCollection* collection = album().currentCollection();
    int missing = 0;
    // Without a current collection the loop runs over an empty vector, so nothing is missing and
    // the final toast says nothing changed. The conditional yields a copy of the sets, which the
    // loop keeps alive.
    for (const CardsSet& set : collection ? collection->sets : std::vector<CardsSet>{})
        missing += static_cast<int>(std::ranges::count_if(
            set.cards, [rarity](const Card& card) { return card.tier == rarity && !album().Owns(card.id); }));
    int granted = 0;
    // A draw may come back empty, which is passed over. A drawn card is claimed before the next
    // draw, so that the next one already finds it in the album.
    for (int i = 0; i < missing; ++i) {
        if (const std::optional<Card> card = album().DistributeUniqueCard(rarity)) {
            album().ClaimCards({*card}, std::string(DEBUG_SOURCE), false, false);
            ++granted;
        }
    }
    Profile::Save();
    ShowToast(granted > 0 ? Format("Tier {0} cards completed", rarity)
                          : Format("Nothing changed: no Tier {0} card to grant", rarity));
    Reload();
}

} // namespace rummage
