// Parts of a template that come in one look for each badge: "<part>Regular", "<part>Hard" and "<part>ExtraHard".
#pragma once

#include "engine/scene/Component.h"
#include "level/data/LevelTypes.h"

namespace rummage {

/// Shows that badge's variant of the part under `owner`, which it answers, and hides the other two.
Object& ShowBadgeVariant(const Component& owner, std::string_view part, LevelBadge badge);

/// Gives the PopupFrame "Frame" under `popup` that badge's colours, and shows its tag "TitleHard" or "TitleExtraHard".
void DressFrameForBadge(const Component& popup, LevelBadge badge);

} // namespace rummage
