/*
 * Dresses the overlay for one completed achievement and starts it. Create makes a copy from the
 * template and sets it up, and Animate then fills in medal, badge and texts before Begin takes the
 * callback. ShowState and AnimateOut are the hooks that tie the base class's states to the
 * animator's clips.
 */
#include "features/services/achievements/BadgeAchievedOverlay.h"

#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Surface.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"

#include <algorithm>
#include <array>

namespace rummage {
namespace {

/// Bronze, silver, gold, then the colours of gems.
constexpr std::array<std::string_view, 5> TIER_COLORS{"#F0A868 #B8672E #7A3E14", "#F4F7FB #B7C2D0 #7C889A",
    "#FFE27A #F5B21F #A86B05", "#8FF0D8 #22B58F #0E7257", "#E9A2FF #A34BE0 #6A2399"};

} // namespace

Ref<BadgeAchievedOverlay> BadgeAchievedOverlay::Create(Object& parent)
{
    const auto overlay = Templates::Instantiate<BadgeAchievedOverlay>("BadgeAchievedOverlay", parent);
    overlay->SetUp();
    return overlay;
}

void BadgeAchievedOverlay::Animate(const Achievement& achievement, int tier, Callback<> onComplete)
{
    // Tiers count from 1 and colours from 0, so tier 1 takes index 0 and tier 5 index 4. Tiers
    // outside the table are held at its ends: 7 still takes index 4, and 0 takes index 0. Only the
    // colours are clamped; the label prints the tier as given.
    const size_t colors = static_cast<size_t>(std::clamp(tier, 1, static_cast<int>(TIER_COLORS.size())) - 1);
    Bind<Surface>("Medal")->setColors(std::string(TIER_COLORS[colors]));
    Bind<Image>("Medal/Badge")->setPicture(achievement.badge);
    Bind<Text>("Title")->setText(
        StringManager::GetString(fmt::format("badgeAchieved_{}", Achievement::KeyOf(achievement.type))));
    Bind<Text>("Tier/Label")->setText(StringManager::FormatString("badgeAchievedTier", tier));
    Bind<Text>("Info")->setText(StringManager::FormatString(
        fmt::format("badgeAchievedInfo_{}", Achievement::KeyOf(achievement.type)), achievement.target));
    Begin(std::move(onComplete));
    SoundEffectManager::Play("rewardTrophyIn");
}

void BadgeAchievedOverlay::ShowState(State state)
{
    animator().Play(state == State::ANIMATING_IN ? "In" : state == State::ANIMATING_IDLE ? "Idle" : "Out");
}

bool BadgeAchievedOverlay::AnimateOut(float seconds)
{
    return seconds >= animator().LengthOf("Out");
}

} // namespace rummage
