/*
 * Switches a template's parts to the look of a level's badge, by toggling the variants named for
 * it and by colouring the popup frame.
 */
#include "gameflow/hud/BadgeVariants.h"

#include "engine/graphics/Surface.h"

namespace rummage {

Object& ShowBadgeVariant(const Component& owner, std::string_view part, LevelBadge badge)
{
    static constexpr std::pair<LevelBadge, const char*> VARIANTS[]{
        {LevelBadge::NONE, "Regular"}, {LevelBadge::HARD, "Hard"}, {LevelBadge::EXTREME, "ExtraHard"}};

    Ref<Object> shown;
    for (const auto& [variantBadge, suffix] : VARIANTS) {
        const Ref<Object> variant = owner.Bind(std::string(part) + suffix);
        variant->setActive(variantBadge == badge);
        if (variantBadge == badge)
            shown = variant;
    }
    // The badge must be one of the three in the table, as only a match sets the object returned
    // here.
    return *shown;
}

void DressFrameForBadge(const Component& popup, LevelBadge badge)
{
    const bool isHard = badge == LevelBadge::HARD;
    const bool isExtreme = badge == LevelBadge::EXTREME;
    // A badge of NONE hides both tags and gets the violet frame.
    popup.Bind("TitleHard")->setActive(isHard);
    popup.Bind("TitleExtraHard")->setActive(isExtreme);
    popup.Bind<Surface>("Frame")->setColors(isExtreme ? "@pink" : isHard ? "@red" : "@violet");
}

} // namespace rummage
