/*
 * Builds the root of the debug menu from one table and narrows it by search. Each build makes a
 * page object for every table row; its title labels the entry at once, while its own controls wait
 * until the entry is tapped. Entries keep the table's corner flags, so a search can hide and
 * reshape rows without rebuilding them, and an empty search restores them. A tap hands the page to
 * the window "debugEntry".
 */
#include "tools/debugmenu/DebugMainPopup.h"

#include "app/windows/PopupManager.h"
#include "engine/values/Strings.h"
#include "level/packs/PacksManager.h"
#include "tools/debugmenu/controls/DebugSearchControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugmenu/pages/DebugAchievements.h"
#include "tools/debugmenu/pages/DebugAdvertisingPopup.h"
#include "tools/debugmenu/pages/DebugConfigPopup.h"
#include "tools/debugmenu/pages/DebugDeepLinksPopup.h"
#include "tools/debugmenu/pages/DebugGeneralPopup.h"
#include "tools/debugmenu/pages/DebugHapticsPopup.h"
#include "tools/debugmenu/pages/DebugHomeButtonsPopup.h"
#include "tools/debugmenu/pages/DebugLevelsDataPopup.h"
#include "tools/debugmenu/pages/DebugNotificationsPopup.h"
#include "tools/debugmenu/pages/DebugProfilePopup.h"
#include "tools/debugmenu/pages/DebugPurchasesPopup.h"
#include "tools/debugmenu/pages/DebugPushNotificationsPopup.h"
#include "tools/debugmenu/pages/DebugRemoteParametersPopup.h"
#include "tools/debugmenu/pages/DebugSaveProgress.h"
#include "tools/debugmenu/pages/DebugSegmentationPopup.h"
#include "tools/debugmenu/pages/DebugSegmentationSkillV2Popup.h"
#include "tools/debugmenu/pages/DebugTimePopup.h"
#include "tools/debugmenu/pages/DebugTutorialsPopup.h"
#include "tools/debugmenu/pages/DebugVersionUpdatePopup.h"
#include "tools/debugpages/DebugCalendarEventPages.h"
#include "tools/debugpages/DebugChallengePages.h"
#include "tools/debugpages/DebugCollectiblesPopup.h"
#include "tools/debugpages/DebugHolidayOrderPages.h"
#include "tools/debugpages/DebugOfferSalePages.h"
#include "tools/debugpages/DebugPassPages.h"
#include "tools/debugpages/DebugPictureEventPages.h"
#include "tools/debugpages/DebugProgressionPages.h"
#include "tools/debugpages/DebugSegmentedSalePages.h"
#include "tools/debugpages/DebugSocialPromptPages.h"
#include "tools/debugpages/DebugStoreReferralPages.h"
#include "tools/debugpages/DebugStoreSalePages.h"
#include "tools/debugpages/DebugTeamPages.h"
#include "tools/debugpages/DebugTournamentPages.h"

#include <algorithm>

namespace rummage {
namespace {

using Color = DebugEntryControl::Color;

// One line of the table: the group decides where spacers fall, and the two flags say which corners
// the entry has while no search is active. The page is given as a function, so the table itself
// builds none and each build of the menu gets fresh ones.
struct EntryRow {
    int group;
    DebugPage (*make)();
    char32_t icon;
    Color color;
    bool isTop;
    bool isBottom;
};

// Gives every page type the same plain signature, returning the base class pointer, so that one
// column of the table can hold them all.
template <class Page>
DebugPage Make()
{
    return std::make_shared<Page>();
}

/// Every page of the menu, in its group and its order; a spacer parts two groups.
const EntryRow ENTRIES[] = {
    {1, Make<DebugProfilePopup>, 0xF007, Color::INDIGO, true, false},
    {1, Make<DebugConfigPopup>, 0xF0AD, Color::ORANGE, false, false},
    {1, Make<DebugTimePopup>, 0xF017, Color::RED, false, true},
    {2, Make<DebugDailyBonusPopup>, 0xF073, Color::GREEN, true, false},
    {2, Make<DebugLevelPassPopup>, 0xF207, Color::RED, false, false},
    {2, Make<DebugSeasonPassPopup>, 0xF3FF, Color::INDIGO, false, false},
    {2, Make<DebugChestsPopup>, 0xF005, Color::YELLOW, false, false},
    {2, Make<DebugPearlChallengePopup>, 0xF111, Color::BLUE, false, false},
    {2, Make<DebugWeeklyChallengePopup>, 0xF441, Color::PURPLE, false, false},
    {2, Make<DebugSeasonalEventsPopup>, 0xF79F, Color::PINK, false, false},
    {2, Make<DebugLevelCounterPopup>, 0xF6FC, Color::PURPLE, false, false},
    {2, Make<DebugStarsTournamentPopup>, 0xF11E, Color::CYAN, false, false},
    {2, Make<DebugNoLossRacePopup>, 0xF21A, Color::GREEN, false, false},
    {2, Make<DebugTeamsPopup>, 0xF091, Color::INDIGO, false, false},
    {2, Make<DebugPinataPartyPopup>, 0xF728, Color::PURPLE, true, false},
    {2, Make<DebugCardsShufflePopup>, 0xF714, Color::GREEN, false, false},
    {2, Make<DebugPictureEventPopup>, 0xF03E, Color::MINT, false, false},
    {2, Make<DebugColoringPageEventPopup>, 0xF1FC, Color::TEAL, false, false},
    {2, Make<DebugJuiceBarPopup>, 0xF517, Color::RED, false, false},
    {2, Make<DebugDecorationExpansionEventPopup>, 0xF247, Color::PURPLE, false, false},
    {2, Make<DebugHolidayChallengePopup>, 0xF6F1, Color::BROWN, false, false},
    {2, Make<DebugCommunityCollectionPopup>, 0xF1BB, Color::BLUE, false, false},
    {2, Make<DebugBirthdayWeek>, 0xF1FD, Color::YELLOW, false, false},
    {2, Make<DebugCountdownEventWeek>, 0xF1FD, Color::MINT, false, false},
    {2, Make<DebugFirstTryChallengePopup>, 0xF2DC, Color::PINK, false, false},
    {2, Make<DebugWarmUpChallengePopup>, 0xF06D, Color::ORANGE, false, false},
    {2, Make<DebugAchievements>, 0xF00C, Color::CYAN, false, false},
    {2, Make<DebugTeamChestPopup>, 0xF084, Color::GREEN, false, false},
    {2, Make<DebugTeamLeaguePopup>, 0xF0DC, Color::BLUE, false, false},
    {2, Make<DebugSuperBooster>, 0xF1E2, Color::PURPLE, false, true},
    {2, Make<DebugItemsPacksPopup>, 0xF247, Color::ORANGE, false, false},
    {2, Make<DebugCollectiblesPopup>, 0xF03E, Color::BLUE, false, false},
    {3, Make<DebugEndlessSalePopup>, 0xF534, Color::YELLOW, true, false},
    {3, Make<DebugFoodTruckSalePopup>, 0xF6F1, Color::PINK, true, false},
    {3, Make<DebugTeamsSalePopup>, 0xF234, Color::BROWN, false, false},
    {3, Make<DebugStarSalePopup>, 0xF005, Color::RED, false, false},
    {3, Make<DebugUnlimitedLivesSale>, 0xF118, Color::RED, false, false},
    {3, Make<DebugPickOneSalePopup>, 0xF0A6, Color::PINK, false, false},
    {3, Make<DebugSegmentedSalesPopup>, 0xF662, Color::CYAN, false, false},
    {3, Make<DebugCustomEndlessSalePopup>, 0xF571, Color::PURPLE, false, false},
    {3, Make<DebugChainSalePopup>, 0xF58D, Color::ORANGE, false, false},
    {3, Make<DebugSeasonalStoreSalePopup>, 0xF54E, Color::GRAY, false, false},
    {3, Make<DebugGeneralStoreSalePopup>, 0xF53B, Color::BROWN, false, false},
    {3, Make<DebugFlashSalePopup>, 0xF53B, Color::YELLOW, false, false},
    {3, Make<DebugMixAndMatchSalePopup>, 0xF0C3, Color::PINK, false, false},
    {3, Make<DebugRemoveAdsSalePopup>, 0xF641, Color::PURPLE, false, false},
    {3, Make<DebugInactivePayersSalePopup>, 0xF1DA, Color::CYAN, false, true},
    {4, Make<DebugTutorialsPopup>, 0xF02D, Color::GREEN, true, false},
    {4, Make<DebugNotificationsPopup>, 0xF0F3, Color::ORANGE, false, false},
    {4, Make<DebugPushNotificationsPopup>, 0xF0E0, Color::BROWN, false, false},
    {4, Make<DebugDeepLinksPopup>, 0xF0C1, Color::PURPLE, false, false},
    {4, Make<DebugRatingPopup>, 0xF118, Color::RED, false, false},
    {4, Make<DebugVIPPopup>, 0xF508, Color::YELLOW, false, false},
    {4, Make<DebugInviteFriendsPopup>, 0xF674, Color::PURPLE, false, false},
    {4, Make<DebugFacebookLikeUs>, 0xF164, Color::CYAN, false, false},
    {4, Make<DebugInstagramFollowUs>, 0xF030, Color::GREEN, false, false},
    {4, Make<DebugNewsletterPopup>, 0xF0E0, Color::YELLOW, false, false},
    {4, Make<DebugPurchasesPopup>, 0xF07A, Color::PINK, false, false},
    {4, Make<DebugSegmentationPopup>, 0xF0C0, Color::BLUE, false, false},
    {4, Make<DebugSegmentationSkillV2Popup>, 0xF0C0, Color::BLUE, false, false},
    {4, Make<DebugWelcomeBackPopup>, 0xF4D6, Color::ORANGE, false, false},
    {4, Make<DebugHomeButtonsPopup>, 0xF142, Color::GRAY, false, false},
    {4, Make<DebugHapticsPopup>, 0xF83E, Color::BROWN, false, true},
    {5, Make<DebugWeShopPopup>, 0xF07A, Color::PURPLE, true, false},
    {5, Make<DebugAdvertisingPopup>, 0xF155, Color::GREEN, false, false},
    {5, Make<DebugCrossPromotionPopup>, 0xF4D9, Color::YELLOW, false, false},
    {5, Make<DebugLevelsDataPopup>, 0xF233, Color::BROWN, false, false},
    {5, Make<DebugRemoteDataPopup>, 0xF471, Color::BLUE, false, false},
    {5, Make<DebugBrazeFeatureFlagsPopup>, 0xF471, Color::YELLOW, false, false},
    {5, Make<DebugVersionUpdatePopup>, 0xF35B, Color::PURPLE, false, false},
    {5, Make<DebugSaveProgress>, 0xF382, Color::CYAN, false, false},
    {5, Make<DebugGeneralPopup>, 0xF013, Color::GRAY, false, true},
};

// Finds the text as a piece of the title or of a single keyword; the keywords are asked for only
// when the title fails. The text must come lower-cased, since only the page's side is lowered
// here: "coin" finds a keyword "Coins", while "Coin" would find nothing.
bool Matches(const DebugPopupBase& page, std::string_view text)
{
    if (ToLower(page.title()).find(text) != std::string::npos)
        return true;
    return std::ranges::any_of(page.keywords(),
        [text](const std::string& keyword) { return ToLower(keyword).find(text) != std::string::npos; });
}

} // namespace

void DebugMainPopup::Show(Object& parent, ShowToastCallback showToast, Popup::ClosedCallback closeCallback)
{
    DebugPopupBase::Show(parent, std::move(showToast), std::move(closeCallback));
    // Happens at each showing of the root, once its rows are built. Reload does not pass through
    // Show, so it leaves the count alone.
    PacksManager::instance().ResetPlayedLevelsCount();
}

void DebugMainPopup::CreateControls(Object& parent)
{
    // Reload runs this again on the same page, so the references to the last build's rows go
    // first; otherwise a search would still work through them.
    m_entries.clear();
    m_orderedEntries.clear();
    m_spacers.clear();
    // Created before the entries and kept out of m_entries, so a search never hides the row it is
    // typed in.
    DebugSearchControl::Create(parent, [this](const std::string& text) { ApplyFilter(ToLower(text)); });
    // Starting from the first row's group keeps a spacer from standing above it. After that each
    // change of number adds one, so groups 1 to 5 give four spacers. The rows of a group must
    // stand together in the table, or spacers would split it.
    int group = ENTRIES[0].group;
    for (const EntryRow& entry : ENTRIES) {
        if (entry.group != group)
            m_spacers.emplace_back(DebugSpacerControl::Create(parent));
        group = entry.group;
        AddEntry(parent, entry.make(), entry.icon, entry.color, entry.isTop, entry.isBottom);
    }
}

void DebugMainPopup::AddEntry(
    Object& parent, DebugPage page, char32_t icon, DebugEntryControl::Color color, bool isTop, bool isBottom)
{
    // The tap handler captures its own copy of the shared pointer, so moving the page into
    // m_entries afterwards does not empty it. The title must likewise be read before that move.
    // Tapping an entry again opens the same page object.
    auto& row = DebugEntryControl::Create(
        parent, page->title(), icon, color, [this, page] { Open(page); }, isTop, isBottom);
    m_entries.push_back({row, std::move(page), isTop, isBottom});
    m_orderedEntries.emplace_back(row);
}

void DebugMainPopup::ApplyFilter(std::string_view text)
{
    // "  Time " becomes "time", and blanks alone become the empty query, which shows everything.
    // Matches relies on this lower-casing.
    const std::string query = ToLower(Trim(text));
    std::vector<DebugEntryControl*> shown;
    for (const Entry& entry : m_entries) {
        const bool isShown = query.empty() || Matches(*entry.page, query);
        entry.row->setActive(isShown);
        // A query clears the table's corners on all rows, since the first or last entry of a group
        // may now stand in the middle of the matches. Without one they come back as the table
        // gives them.
        entry.row->SetCorners(query.empty() && entry.isTop, query.empty() && entry.isBottom);
        if (isShown)
            shown.push_back(entry.row.get());
    }
    // Must follow the loop, which would clear these corners again. When one entry matches, front
    // and back are the same row and it gets both; when none does, the vector is empty and has
    // neither to ask for.
    if (!query.empty() && !shown.empty()) {
        shown.front()->setTop(true);
        shown.back()->setBottom(true);
    }
    for (const Ref<Object>& spacer : m_spacers)
        spacer->setActive(query.empty());
}

void DebugMainPopup::Open(const DebugPage& page)
{
    // The menu's own window owns the answer: this page is dropped as soon as the entry's page covers it.
    const Popup::ClosedCallback close = m_closeCallback;
    // The answer is tied to the window's content container and captures only the copied callback,
    // so it needs nothing of this page once that is dropped.
    PopupManager::instance().Show("debugEntry",
        {*m_contentContainer,
            [close](bool canceled) {
                // Back closes the entry's window with false, which leaves the menu beneath to
                // return; the close button gives true, and the menu is closed along with it.
                if (canceled)
                    close(true, {});
            }},
        {{"content", page}});
}

} // namespace rummage
