#include "features/sales/offers/steps/RewardOverPopups.h"

#include "engine/ui/Canvas.h"
#include "home/HomePanel.h"
#include "home/MainScreen.h"

namespace rummage {
namespace {

/// Above the popups and below the busy overlay.
constexpr int OVER_POPUPS = 60;

} // namespace

void PlayRewardOverPopups(MainScreen& screen, std::vector<Reward> rewards, RewardOverlay::Options options)
{
    const bool shows = !rewards.empty();
    screen.homePanel().PlayRewardOverlay(RewardOverlay::GENERIC, std::move(rewards), std::move(options));
    // The panel's overlays lie under the popups.
    if (shows && !screen.overlayParent().children().empty()) {
        Canvas& layer = screen.overlayParent().children().back()->GetOrAdd<Canvas>();
        layer.setSortOrder(OVER_POPUPS);
        layer.setOverridesSorting(true);
    }
}

} // namespace rummage
