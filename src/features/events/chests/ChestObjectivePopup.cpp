/*
 * Shows one of two layouts, chosen by the popup's parameter, and fills it from the profile and the
 * chest's settings when it opens. Nothing is updated while it stays open.
 */
#include "features/events/chests/ChestObjectivePopup.h"

#include "engine/graphics/Text.h"
#include "features/events/chests/Chest.h"
#include "profile/Profile.h"
#include "profile/economy/ProfileChests.h"

namespace rummage {

void ChestObjectivePopup::OnShow(const Params& params)
{
    // Coming back from under another popup, it keeps what it showed.
    if (params.empty() || isReturning())
        return;
    // Any other value shows the star chest.
    const bool isLevelChest = params.Get<std::string>("chest_type") == LEVEL_CHEST.popupType;
    Bind("LevelChestContainer")->setActive(isLevelChest);
    Bind("StarChestContainer")->setActive(!isLevelChest);
    if (isLevelChest)
        ShowLevelObjective();
    else
        ShowStarObjective();
}

void ChestObjectivePopup::ShowLevelObjective()
{
    constexpr const char* LEVEL_VALUE_COLOR = "ffe600";
    Bind<Text>("ObjectiveText")
        ->setText(StringManager::FormatString("chestObjectivePopupLevelChestBody", LEVEL_VALUE_COLOR,
            Profile::instance().chests().calculatedReachLevelChestObjective()));
}

void ChestObjectivePopup::ShowStarObjective()
{
    // A negative objective becomes 0, as clamp needs ordered bounds. Of 20 with 8 left, 12 are
    // collected; 3 over gives 23, shown as 20.
    const int64_t objective = std::max(STAR_CHEST.objective(), 0);
    const int64_t collected = std::clamp<int64_t>(objective - STAR_CHEST.left(), 0, objective);
    Bind<Graphic>("ProgressBarFill/Fill")->setFillAmount(STAR_CHEST.Fraction(0));
    Bind<Text>("ProgressText")->setText(fmt::format("{}/{}", collected, objective));
}

} // namespace rummage
