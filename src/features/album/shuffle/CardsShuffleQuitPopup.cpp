/*
 * Shows what the player gives up by leaving, chosen from the saved poison flag each time the popup
 * is shown. The grand prize picture is set once at initialisation. The answer goes back through
 * the value passed to Close: false for quitting, true for staying.
 */
#include "features/album/shuffle/CardsShuffleQuitPopup.h"

#include "app/strings/StringManager.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Text.h"
#include "features/album/shuffle/CardsShuffleManager.h"
#include "features/album/shuffle/CardsShuffleViews.h"
#include "profile/album/ProfileCardsShuffle.h"

namespace rummage {

void CardsShuffleQuitPopup::OnInit()
{
    const std::string& icon = CardsShuffleManager::entry().grandPrizeIllustrationPath;
    // Without a matching picture the icon keeps the one it already has.
    if (Pictures::Exists(icon))
        Bind<Image>("GrandPrizeContianer/GrandPrizeIcon")->setPicture(icon);
}

void CardsShuffleQuitPopup::OnShow(const Params&)
{
    const ProfileCardsShuffle& saved = CardsShuffleManager::entry();
    // A paid continue still leaves the poison flag set until the next pick, and leaving then loses the prizes.
    const bool losesPrizes = saved.didGotPoison;
    // The two containers are switched by opposite values, so exactly one is active and the texts
    // below match it.
    Bind("RewardContainerHolder")->setActive(losesPrizes);
    Bind("GrandPrizeContianer")->setActive(!losesPrizes);
    Bind<Text>("BodyText")
        ->setText(StringManager::GetString(
            losesPrizes ? "cardsShuffleQuitPopupBodyRewards" : "cardsShuffleQuitPopupBodyGrand"));
    Bind<Text>("QuitText")
        ->setText(StringManager::GetString(
            losesPrizes ? "cardsShuffleQuitPopupQuitRewards" : "cardsShuffleQuitPopupQuitGrand"));
    if (losesPrizes)
        CardsShuffleViews::FillRewardSlots(*Bind("RewardContainerHolder"), saved.rewardsCollected, false);
}

void CardsShuffleQuitPopup::OnUpdate()
{
    // The back key acts as CloseButton and therefore means staying in the run.
    ClickOnBackKey("CloseButton");
}

void CardsShuffleQuitPopup::OnButtonClicked(const std::string& name)
{
    if (name == "QuitButton")
        Close(false);
    else if (name == "CloseButton" || name == "ContinuetButton")
        Close(true);
}

} // namespace rummage
