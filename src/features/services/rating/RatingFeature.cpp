/*
 * Registers the rating popup, adds its manager and fills two home hooks: one records the prompt as
 * shown and opens the popup, while the other asks whether it is due without changing anything.
 */
#include "features/services/rating/RatingFeature.h"

#include "app/windows/PopupManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/services/rating/RateUsPopup.h"
#include "features/services/rating/RatingManager.h"
#include "home/HomeHooks.h"

namespace rummage {

void InstallRating(Scene& scene)
{
    Components::Register<RateUsPopup>();
    auto& rating = scene.AddManager<RatingManager>();
    HomeHooks::autoPopups.Fill("rateUs", rating, [](RatingManager& manager) {
        if (!manager.HandleRatingPrompt())
            return false;
        PopupManager::instance().Show("rateUs");
        return true;
    });
    HomeHooks::pendingPopups.Fill("rateUs", rating, &RatingManager::IsGoingToShowPopup);
}

} // namespace rummage
