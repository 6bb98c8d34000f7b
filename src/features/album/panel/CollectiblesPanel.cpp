/*
 * Fills the album tab from the CollectionManager and the saved profile, and links its tiles to the
 * book. Refresh is the centre: it picks the locked page or the running album, rebuilds the tiles
 * when the album or its tier has changed, and then updates tiles, tier reward and shop badge. A
 * tapped tile raises a static event that leads to OpenBook, and the book's OnHide leads back to
 * OnBookClosed, which updates the tiles again. The tab listens for an album's start and end only
 * while the player is on it.
 */
#include "features/album/panel/CollectiblesPanel.h"

#include "analytics/AnalyticsManager.h"
#include "app/TimeUtils.h"
#include "app/strings/StringManager.h"
#include "app/strings/TextGroup.h"
#include "app/windows/PopupManager.h"
#include "config/Config.h"
#include "economy/counters/LivesCoinsCounterBridge.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/TooltipRewards.h"
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/values/Checked.h"
#include "engine/values/Format.h"
#include "features/album/CollectionManager.h"
#include "features/album/panel/CollectiblesAlbumElement.h"
#include "features/album/panel/CollectiblesAlbumOverlay.h"
#include "features/events/common/Countdown.h"
#include "level/tutorials/TutorialOverlay.h"
#include "profile/Profile.h"
#include "profile/album/ProfileCollection.h"

#include <algorithm>

namespace rummage {
namespace {

CollectionManager& Album()
{
    return CollectionManager::instance();
}

// The last test matters to ShowTierReward, which dereferences the current collection without a
// check of its own.
bool IsRunning()
{
    return Album().isUnlocked() && Album().isEventStarted() && Album().currentCollection();
}

/// What the tab shows of the album's own reward: the last coins, the boosters together, or the minutes.
struct TierRewardSummary {
    int coins = 0;
    int boosters = 0;
    int minutes = 0;
};

TierRewardSummary Summarize(const std::vector<Reward>& rewards)
{
    // Coins are replaced and the others added up: coins 100 and 250 give 250, a SHUFFLE of 2 and
    // an UNDO of 3 give 5 boosters, and unlimited times of 30 and 15 give 45 minutes. Sums are
    // made in 64 bits, as two ints could overflow before the clamp. Other reward types don't show
    // here.
    TierRewardSummary summary;
    for (const Reward& reward : rewards) {
        switch (reward.type) {
        case Reward::Type::COIN: summary.coins = reward.amount; break;
        case Reward::Type::SHUFFLE:
        case Reward::Type::MAGNET:
        case Reward::Type::FREEZE_TIME:
        case Reward::Type::UNDO: summary.boosters = ClampToInt(int64_t{summary.boosters} + reward.amount); break;
        case Reward::Type::UNLIMITED_LIFE:
        case Reward::Type::UNLIMITED_EXTRA_TIME:
        case Reward::Type::UNLIMITED_SUPER_LIGHTNING:
            summary.minutes = ClampToInt(int64_t{summary.minutes} + reward.amount);
            break;
        default: break;
        }
    }
    return summary;
}

} // namespace

void CollectiblesPanel::Init()
{
    m_book = Bind<CollectiblesAlbumOverlay>("CollectiblesAlbumOverlay");
    // Init comes before the book is first shown, because its OnEnable uses the animator that Init
    // finds.
    m_book->Init();
    m_book->setActive(false);
    m_tutorial = Bind<TutorialOverlay>("CollectiblesTutorialOverlay");
    m_tutorial->Init();
    Bind<Button>("CollectiblesTutorialOverlay/InfoText")->OnClick.Subscribe(this, [this] { OpenInfo(); });
    RegisterButtons({this, &CollectiblesPanel::OnButtonClicked});
    m_tutorial->setActive(false);
    // The timer is optional in the layout. With no current album the source gives nullopt instead
    // of a time.
    if (const auto timer = Find<Countdown>("TimerText"))
        timer->Follow(
            [] { return Album().currentCollection() ? std::optional(Album().timeRemaining()) : std::nullopt; });
}

void CollectiblesPanel::OnEnable()
{
    CollectiblesAlbumElement::OnShowOverlay.Subscribe(this, &CollectiblesPanel::OpenBook);
    CollectiblesAlbumOverlay::OnHide.Subscribe(this, &CollectiblesPanel::OnBookClosed);
}

void CollectiblesPanel::OnDisable()
{
    CollectiblesAlbumElement::OnShowOverlay.Unsubscribe(Owner(this));
    CollectiblesAlbumOverlay::OnHide.Unsubscribe(Owner(this));
}

void CollectiblesPanel::Show(const Params& params)
{
    Panel::Show(params);
    // The count of pages is read again at each showing, since the album may have changed since the
    // last one.
    m_book->navigation().Init();
    Refresh();
}

void CollectiblesPanel::Refresh()
{
    // Everything below relies on a current collection, so the locked page has to return here.
    if (!IsRunning() || !Album().isActive())
        return ShowLocked();
    Bind("AlbumsContainer")->setActive(true);
    Bind("LockedContainer")->setActive(false);
    BuildTiles();
    for (const auto& tile : m_openAlbums)
        tile->Refresh();
    ShowTierReward();
    // The cheapest product decides the badge: with prices 50, 120 and 300, a currency of 60 lights
    // it and 40 doesn't. The empty list is handled apart because std::ranges::min must not be
    // given an empty range.
    const int price = Album().catalogue().duplicateProducts().empty()
        ? 0
        : std::ranges::min(Album().catalogue().duplicateProducts(), {}, &DuplicateProduct::price).price;
    Bind("DuplicatesShopButton/NotificationIcon")
        ->setActive(!Album().catalogue().duplicateProducts().empty() && CollectionManager::entry().currency >= price);
}

void CollectiblesPanel::ShowLocked()
{
    Bind("LockedContainer")->setActive(true);
    Bind("AlbumsContainer")->setActive(false);
    m_tutorial->setActive(false);
    // Switched off directly, without the closing clip, so OnHide isn't raised and OnBookClosed
    // doesn't run.
    m_book->setActive(false);
    // A player who has reached the level is told that an album is coming; one who hasn't is told
    // which level is needed.
    const std::string text = Album().hasReachedUnlockLevel()
        ? StringManager::GetString("collectiblesCardComingSoon")
        : StringManager::FormatString("collectiblesLockedText", Album().unlockLevel());
    Bind<TextGroup>("LockedTextContainer")->setText(text);
}

void CollectiblesPanel::BuildTiles()
{
    const CardsCollection* album = Album().currentCollection();
    const int tier = CollectionManager::entry().eventTier;
    // Tiles are kept while both album and tier are the same, so a plain Refresh doesn't create
    // them anew. Both remembered values start at -1, and they are set at the end, after the build.
    if (!album || (album->id == m_lastCardsCollectionId && tier == m_lastCardsCollectionTier))
        return;
    const auto content = Bind("ScrollView/Content");
    content->DestroyChildren();
    // The list is emptied together with the content, or Refresh would go on calling tiles that
    // were destroyed.
    m_openAlbums.clear();
    const int pages = static_cast<int>(album->sets.size());
    for (int i = 0; i < pages; ++i) {
        const auto tile = Templates::Instantiate<CollectiblesAlbumElement>(TILE_TEMPLATE, *content);
        tile->Init(album->sets[static_cast<size_t>(i)], i, pages);
        m_openAlbums.push_back(tile);
    }
    const auto illustration = Bind("IllustrationContainer");
    illustration->DestroyChildren();
    Templates::Instantiate(album->panelIllustrationPath, *illustration);
    m_lastCardsCollectionId = album->id;
    m_lastCardsCollectionTier = tier;
}

void CollectiblesPanel::ShowTierReward()
{
    const CardsCollection& album = *Album().currentCollection();
    const int tier = CollectionManager::entry().eventTier;
    // Tier 0 shows the first reward and every later tier the second, also once both rounds are
    // done.
    const std::vector<Reward> rewards
        = RewardManager::instance().GetRewards(tier == 0 ? album.firstTierReward : album.secondTierReward, true);
    const TierRewardSummary summary = Summarize(rewards);
    Bind<Text>("CoinsAmountText")->setText(Format("{0}", summary.coins));
    const auto boosters = Bind<Text>("BoostersAmountText");
    // Boosters and minutes share one label, and boosters win when the reward has both.
    if (summary.boosters > 0)
        boosters->setText(Format("x{0}", summary.boosters));
    else if (summary.minutes > 0)
        boosters->setText(TimeUtils::NormalizedUnlimitedTime(summary.minutes));

    const int owned = Album().OwnedCardCount();
    // A first card has to be visible on the bar: 1 of 100 would be 0.01 and is raised to 0.08,
    // while 45 of 90 stays 0.5 and no cards stay 0. An album with a card count of 0 skips the
    // division.
    float fill = album.cardCount > 0 ? static_cast<float>(owned) / static_cast<float>(album.cardCount) : 0.f;
    if (owned > 0)
        fill = std::max(fill, 0.08f);
    Bind<Graphic>("ProgressionContainer/ProgressFill/Fill")->setFillAmount(std::clamp(fill, 0.f, 1.f));
    Bind<Text>("ProgressionContainer/ProgressFill/ProgressText")
        ->setText(tier >= 2 ? StringManager::GetString("collectiblesSetCompleted")
                            : Format("{0}/{1}", owned, album.cardCount));
    Bind<TooltipRewards>("ProgressionContainer/TooltipRewards")->Init(rewards);
    // From tier 1 on the second look stays; at tier 2 only the chest goes and the progress text
    // changes.
    for (const auto& [name, shown] :
        {std::pair{"ProgressionBackgroundTier01", tier == 0}, {"ProgressionTitleContainerTier01", tier == 0},
            {"ProgressionBackgroundTier02", tier >= 1}, {"ProgressionTitleContainerTier02", tier >= 1}})
        Bind(name)->setActive(shown);
    Bind("ChestIcon")->setActive(tier < 2);
}

void CollectiblesPanel::ShowTooltip(std::string_view tooltip)
{
    const auto rewards = Bind<TooltipRewards>(tooltip);
    rewards->setActive(true);
    rewards->Animate();
}

void CollectiblesPanel::OnButtonClicked(const std::string& name)
{
    const int tier = CollectionManager::entry().eventTier;
    if (name == "ChestIcon" || (name == "RewardsContainer" && tier <= 1)) {
        ShowTooltip("ProgressionContainer/TooltipRewards");
    } else if (name == "DuplicatesShopButton") {
        PopupManager::instance().Show("collectiblesDuplicatesShopPopup");
    } else if (name == "InfoButton") {
        m_tutorial->setActive(true);
        m_tutorial->Animate();
    } else if (name == "ObjectiveIcon") {
        Bind<Text>("CollectTooltip/TooltipText")
            ->setText(
                StringManager::GetString(tier > 1 ? "collectiblesSetCompleted" : "collectiblesCardsProgressTooltip"));
        const auto tooltip = Bind("CollectTooltip");
        tooltip->setActive(true);
        if (Animator* fade = tooltip->Get<Animator>())
            fade->Play("Fade");
    }
}

void CollectiblesPanel::OpenInfo()
{
    m_tutorial->setActive(false);
    // The callback runs after the popup's answer and reads the link only then; a cancelled popup
    // or an empty link opens nothing.
    PopupManager::instance().Show("collectiblesInfoPopup",
        {this, [](bool canceled) {
             const std::string link = Config::instance().GetValue<std::string>("collectibles.infoLink", "");
             if (!canceled && !link.empty())
                 Application::OpenUrl(link);
         }});
}

void CollectiblesPanel::UserScrolledToPanel(bool isCurrentPanel)
{
    if (!isCurrentPanel) {
        CollectionManager::OnEventStarted.Unsubscribe(Owner(this));
        CollectionManager::OnEventEnded.Unsubscribe(Owner(this));
        m_tutorial->setActive(false);
        return;
    }
    // Subscribed before the check below, so that an album starting while the player waits on the
    // locked page still refreshes the tab.
    CollectionManager::OnEventStarted.Subscribe(this, [this] { Refresh(); });
    CollectionManager::OnEventEnded.Subscribe(this, [this] { Refresh(); });
    LivesCoinsCounterBridge::ShowStoreCounter(true);
    if (!Album().isActive() || !Album().isEventStarted()) {
        m_tutorial->setActive(false);
        return;
    }
    ProfileCollection& saved = CollectionManager::entry();
    saved.newCardsReceived = 0;
    Profile::Save();
    Refresh();
    // The tutorial opens by itself once per save, as the flag is stored right away.
    // CollectiblesStartPopup reads the same flag to choose its text.
    if (!saved.isMainTutorialShown && Album().isUnlocked()) {
        m_tutorial->setActive(true);
        m_tutorial->Animate();
        saved.isMainTutorialShown = true;
        Profile::Save();
    }
    if (const auto scroll = Find<ScrollView>("ScrollView"))
        scroll->setNormalizedPosition(Axis::VERTICAL, 1);
    OnShowPanel.Raise();
    AnalyticsManager::ReportEvent("uiInteraction",
        Json::Object({{"uiType", "swipe"}, {"uiLocation", object().name()}, {"uiName", "Collectibles"}}));
}

void CollectiblesPanel::OpenBook(const CardsSet& set, int pageIndex, int maxPages)
{
    m_book->setActive(true);
    // The order matters: SetCurrentPage clamps to the count that Init reads, so page 3 against an
    // old count of 0 would become -1, and Show sets the arrows from the page chosen here.
    m_book->navigation().Init();
    m_book->navigation().SetCurrentPage(pageIndex);
    m_book->Show(set, pageIndex, maxPages);
}

void CollectiblesPanel::OnBookClosed(const CardsSet& set)
{
    // Covers the page the book was closed on, as the pages turned before it were marked by the
    // turn itself. The cards are marked before the tiles refresh, so that the tiles work from the
    // new state.
    for (ProfileCard& held : CollectionManager::entry().cards) {
        if (set.FindCard(held.id))
            held.isViewed = true;
    }
    Profile::Save();
    for (const auto& tile : m_openAlbums)
        tile->Refresh();
}

} // namespace rummage
