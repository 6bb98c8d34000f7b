/*
 * Switches on the frame and icon that belong to the next level's kind and switches off the rest.
 */
#include "home/play/BadgeController.h"

#include "home/play/NextLevel.h"
#include "level/packs/PacksManager.h"

namespace rummage {

void BadgeController::Refresh()
{
    constexpr std::pair<std::string_view, LevelKind> PARTS[] = {
        {"DefaultFrame", LevelKind::NORMAL},
        {"HardFrame", LevelKind::HARD},
        {"HardIcon", LevelKind::HARD},
        {"ExtraHardFrame", LevelKind::EXTRA_HARD},
        {"ExtraHardIcon", LevelKind::EXTRA_HARD},
        {"ItemPacksFrame", LevelKind::ITEM_PACKS},
    };
    const PacksManager& packs = PacksManager::instance();
    const PackProperties* pack = packs.GetPackForCurrentLevel();
    // Until its pack has been presented, a pack's level wears the plain frame, so the button does
    // not give the pack away before the suitcase has changed.
    const bool isStillSecret = pack && !packs.IsPresented(pack->id);
    const LevelKind shown = isStillSecret ? LevelKind::NORMAL : NextLevelKind();
    for (const auto& [part, kind] : PARTS)
        Bind(part)->setActive(kind == shown);
}

} // namespace rummage
