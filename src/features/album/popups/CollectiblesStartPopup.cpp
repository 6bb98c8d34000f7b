/*
 * Introduces the current album with its illustration, a text and title that depend on the saved
 * progress, and a countdown. OnShow sets all of it up, and the buttons, the back key and a
 * countdown that has run out lead to GiveCardsAndClose.
 */
#include "features/album/popups/CollectiblesStartPopup.h"

#include "app/strings/StringManager.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "features/album/CollectionManager.h"
#include "features/events/common/Countdown.h"
#include "profile/album/ProfileCollection.h"

namespace rummage {

void CollectiblesStartPopup::OnShow(const Params&)
{
    const CollectionManager& album = CollectionManager::instance();
    const auto illustration = Bind("Illustration");
    // Clears the picture of an earlier showing, so that two don't lie on top of each other.
    illustration->DestroyChildren();
    if (const CardsCollection* collection = album.currentCollection())
        Templates::Instantiate(collection->introPopupIllustrationPath, *illustration);
    // CollectiblesPanel sets isMainTutorialShown on the first visit to its tab, so text A is for
    // players who haven't been there yet.
    const ProfileCollection& saved = CollectionManager::entry();
    Bind<Text>("ObjectiveText")
        ->setText(StringManager::GetString(
            saved.isMainTutorialShown ? "collectiblesStartPopupBodyB" : "collectiblesStartPopupBodyA"));
    Bind("TitleTier01")->setActive(saved.eventTier == 0);
    Bind("TitleTier02")->setActive(saved.eventTier > 0);
    // OnUpdate uses this reference unchecked, so it has to be bound before the first update.
    m_countdown = Bind<Countdown>("TimerText");
    m_countdown->Follow([] {
        const CollectionManager& album = CollectionManager::instance();
        return album.currentCollection() ? std::optional(album.timeRemaining()) : std::nullopt;
    });
}

void CollectiblesStartPopup::OnUpdate()
{
    // An album that ends under its intro closes it, the way out that every other is: with the free pack.
    if (m_countdown->hasRunOut())
        return GiveCardsAndClose();
    ClickOnBackKey("StartButton");
}

void CollectiblesStartPopup::OnButtonClicked(const std::string& name)
{
    if (name == "StartButton" || name == "CloseButton")
        GiveCardsAndClose();
}

void CollectiblesStartPopup::GiveCardsAndClose()
{
    CollectionManager& album = CollectionManager::instance();
    // The intro is marked as shown before the pack is given, and closing comes last.
    album.MarkIntroPopupShown();
    album.GiveCardPack(album.freeCards(), std::string(CollectionManager::FREE_PACK_SOURCE));
    Close(false);
}

} // namespace rummage
