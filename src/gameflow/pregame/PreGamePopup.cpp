/*
 * Prepares an attempt: it shows the level, the boosters and the feature cards, takes a life when
 * play is pressed, and then tells the caller to start. OnInit builds the cards once; OnShow
 * refreshes everything at each showing. Input passes through OnButtonClicked, which stops it while
 * the level is starting or the overlay is up and otherwise sends it to the popup or to the card
 * that was pressed.
 */
#include "gameflow/pregame/PreGamePopup.h"

#include "ads/AdvertisingManager.h"
#include "app/windows/PopupManager.h"
#include "backend/FeatureManagerBase.h"
#include "config/Config.h"
#include "economy/lives/LivesManager.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "gameflow/hud/BadgeVariants.h"
#include "gameflow/pregame/PreGameBoosters.h"
#include "gameflow/pregame/PreGameHooks.h"
#include "gameflow/tutorials/TutorialHosts.h"
#include "level/data/LevelManager.h"
#include "level/packs/PacksManager.h"
#include "level/tutorials/TutorialOverlay.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"

#include <algorithm>

namespace rummage {

bool PreGamePopup::shouldShowBoostPopup()
{
    return FeatureManagerBase::HasReachedLevel(Config::instance().GetValue("game.preGamePopup.minimumLevel", 0));
}

bool PreGamePopup::hasTakenLife()
{
    // Below the minimum level the popup does not open, so no life is taken by it.
    return shouldShowBoostPopup() && !LivesManager::instance().isUsedUnlimitedLives();
}

void PreGamePopup::TryShow(const ClosedCallback& callback)
{
    // Where the popup is skipped, the caller gets not canceled at once and can go straight on to
    // the level.
    if (shouldShowBoostPopup())
        PopupManager::instance().Show("preGame", callback);
    else
        callback(false, {});
}

void PreGamePopup::OnInit()
{
    m_frame = Bind("Frame");
    m_tutorials = Bind<PreGameTutorials>("TutorialContainer");
    m_boosters = Bind<PreGameBoosters>("PreGameBoosters");
    m_boosters->Init(*Bind<TutorialOverlay>("SuperBoosterTutorialOverlay"));
    for (const auto& slot : PreGameHooks::cards) {
        const Ref<PreGameCard> card = Templates::Instantiate<PreGameCard>(slot.value, *Bind("Cards"));
        // A card whose template gives no instance is left out; the others still load.
        if (!card)
            continue;
        // A card hears its own buttons alone: two cards may each have a "StartButton".
        for (Button* button : card->object().GetAllInChildren<Button>()) {
            // OnClick carries only a name, so the card is remembered for the length of the call.
            // It is cleared afterwards so that the popup's own buttons are not taken for a card's.
            button->OnClick.Subscribe(this, [this, card, name = button->name()] {
                m_pressedCard = card.get();
                OnClick(name);
                m_pressedCard = nullptr;
            });
        }
        // Has to follow the wiring of the buttons: Init may move a panel to the info layer, where
        // a search of the card's children would no longer find its buttons.
        card->Init(*Bind("InfoLayer"));
        m_cards.push_back(card);
    }
}

void PreGamePopup::OnShow(const Params& params)
{
    // A successful press of play leaves the blocker on, so each showing has to lift it.
    setStarting(false);
    m_frame->setActive(true);
    RefreshTitle();
    m_boosters->OnShow();
    // The overlay and the other tutorials exclude each other. Coming back from a covering popup
    // does not play the overlay again.
    if (params.Get("superBoosterTutorial", false) && !isReturning())
        m_boosters->PlaySuperBoosterTutorialOverlay();
    else
        m_tutorials->TryPlayTutorial();
    for (const Ref<PreGameCard>& card : m_cards)
        card->OnShow();
    // Checked after the cards' OnShow, in which a card may switch itself off. With none left, the
    // whole column goes.
    Bind("Cards")->setActive(std::ranges::any_of(m_cards, [](const auto& card) { return card->isActive(); }));
}

void PreGamePopup::OnHide()
{
    m_tutorials->Clear();
}

void PreGamePopup::RefreshTitle()
{
    const int level = Profile::instance().progress().savedLevel;
    // The saved level counts from 0, so a stored 0 is shown as level 1.
    Bind<Text>("Title")->setText(StringManager::FormatString("preGamePopupLevelFormat", level + 1));
    const auto meta = LevelManager::instance().GetMetaProperties(level);
    DressFrameForBadge(*this, meta ? meta->badge : LevelBadge::NONE);

    const PacksManager& packs = PacksManager::instance();
    const PackProperties* pack = packs.GetPackForCurrentLevel();
    // The pack may be null; the test comes first, so it is not read unless there is one.
    const bool hasNewToys = pack && packs.IsClaimed(pack->id);
    Bind("TitleItemPacks")->setActive(hasNewToys);
    if (hasNewToys) {
        Bind<Image>("PackIcon")->setPicture(pack->icon);
        Bind<Text>("PackName")->setText(StringManager::GetString(pack->name));
    }
}

void PreGamePopup::OnUpdate()
{
    // Polled each frame, so the bubble returns as soon as the tutorial is gone.
    m_boosters->setSuperBoosterSilent(m_tutorials->tutorial() != nullptr);
    if (m_frame->isActive() && !m_boosters->isOverlayShowing() && !m_tutorials->tutorial())
        ClickOnBackKey();
}

void PreGamePopup::OnButtonClicked(const std::string& name)
{
    if (m_isStarting || m_boosters->isOverlayShowing())
        return;
    // The popup's own names are matched before the pressed card, so a card's button with one of
    // these names would never reach its card.
    if (name == "PlayButton") {
        Play();
    } else if (name == "CloseButton") {
        // Stops at the first card that closes a panel, so one press closes one panel. Only when
        // every card answers false does the popup close.
        if (std::ranges::none_of(m_cards, [](const auto& card) { return card->TryCloseInfo(); }))
            Close(true);
    } else if (m_pressedCard) {
        m_pressedCard->OnButtonClicked(name);
    }
}

void PreGamePopup::Play()
{
    // Nothing has started yet if this fails, so the popup stays usable while more lives are
    // offered.
    if (!LivesManager::instance().TryToTakeOneLife()) {
        return PopupManager::instance().Show(
            "getMoreLives", {this, &PreGamePopup::OnGetMoreLivesPopupClosed}, {{"from_level", false}});
    }
    // Set before the hooks and the ad, so a second press cannot take another life.
    setStarting(true);
    PreGameHooks::lifeTaken.CallAll();

    // Holds its own copy of the callback, because the ad may run this later.
    const auto start = [callback = m_callback] { callback(false, {}); };
    // When an ad is shown, it gets the start as its callback and the frame is hidden meanwhile.
    // With the setting off or no ad, the level starts at once.
    if (Config::instance().GetValue("ads.interstitials.showBeforeLevel", false)
        && AdvertisingManager::instance().TryShowInterstitial("levelStart", {this, start}))
        m_frame->setActive(false);
    else
        start();
}

void PreGamePopup::OnGetMoreLivesPopupClosed(bool canceled)
{
    // If lives were obtained, the popup stays open and play has to be pressed again. It closes
    // only if it is still active.
    if (canceled && isActive())
        Close(true);
}

void PreGamePopup::setStarting(bool starting)
{
    m_isStarting = starting;
    Bind("StartBlocker")->setActive(starting);
}

} // namespace rummage
