/*
 * Turns the confirm button into a pager: OnShow fills the panel of lost items, and OnButtonClicked
 * asks it for another page until there is none, then closes as not canceled.
 */
#include "gameflow/popups/LevelQuitConfirmationPopup.h"

#include "economy/lives/LivesManager.h"
#include "engine/ui/pointer/Input.h"
#include "gameflow/lostitems/LostItemsPanel.h"
#include "level/data/LevelTypes.h"

namespace rummage {

void LevelQuitConfirmationPopup::OnInit()
{
    m_lostItemsPanel = Bind<LostItemsPanel>("LostItemsPanel");
}

void LevelQuitConfirmationPopup::OnShow(const Params& params)
{
    if (params.empty() || isReturning())
        return;
    const auto badge = params.Get("levelBadge", LevelBadge::NONE);
    Bind("TitleHard")->setActive(badge == LevelBadge::HARD);
    Bind("TitleExtraHard")->setActive(badge == LevelBadge::EXTREME);

    // An earlier showing with nothing to lose may have left the panel off.
    m_lostItemsPanel->setActive(true);
    m_lostItemsPanel->OnShow(params.Get("pearlsCollected", 0), params.Get("coinsCollected", 0));
    m_lostItemsPanel->setActive(m_lostItemsPanel->itemsCount() > 0);
    // Reads the state settled by the line above, so the lives note appears only when no lost item
    // is listed.
    Bind("LivesContainer")->setActive(!m_lostItemsPanel->isActive() && LivesManager::instance().isUsedUnlimitedLives());
}

void LevelQuitConfirmationPopup::OnUpdate()
{
    if (Input::TakeBack())
        OnClick("CloseButton");
    else if (Input::isEnterPressed())
        OnClick("ConfirmButton");
}

void LevelQuitConfirmationPopup::OnButtonClicked(const std::string& name)
{
    // Any name but these two counts as confirming. With two pages, the first press turns to the
    // second page and the next press closes.
    if (name == "CloseButton" || name == "CancelButton")
        Close(true);
    else if (!m_lostItemsPanel->TryPlayNext())
        Close(false);
}

} // namespace rummage
