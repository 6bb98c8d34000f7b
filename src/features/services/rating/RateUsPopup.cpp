/*
 * Runs the rating popup: a tap on a star lights the row, saves the rating through RatingManager
 * and, after a short delay, closes the popup and may open the store. The later and close buttons
 * postpone instead.
 */
#include "features/services/rating/RateUsPopup.h"

#include "ads/AdvertisingManager.h"
#include "engine/Application.h"
#include "engine/graphics/Image.h"
#include "features/services/rating/RatingManager.h"

#include <fmt/core.h>

namespace rummage {
namespace {

constexpr int STARS = 5;
/// Long enough to see the stars light before the popup goes.
constexpr float THANKS_SECONDS = 0.35f;

} // namespace

void RateUsPopup::OnShow(const Params&)
{
    m_hasRated = false;
    LightStars(0);
}

void RateUsPopup::OnButtonClicked(const std::string& button)
{
    // The popup stays open during the delay after a rating, and a second tap then must neither
    // rate again nor postpone.
    if (m_hasRated)
        return;
    if (button == "LaterButton" || button == "CloseButton") {
        RatingManager::instance().Postpone();
        return Close(true);
    }
    for (int stars = 1; stars <= STARS; ++stars) {
        if (button == fmt::format("Star{}", stars))
            return Rate(stars);
    }
}

void RateUsPopup::Rate(int stars)
{
    m_hasRated = true;
    LightStars(stars);
    // The rating is saved before the delay, so it does not depend on the delayed step.
    const bool goesToStore = RatingManager::instance().Rate(stars);
    After(THANKS_SECONDS, [this, goesToStore] {
        Close(false);
        if (!goesToStore || RatingManager::storeLink().empty())
            return;
        // The player comes back from the store to the game, not to an advertisement.
        AdvertisingManager::instance().setShowInterstitialOnResume(false);
        Application::OpenUrl(RatingManager::storeLink());
    });
}

void RateUsPopup::LightStars(int stars)
{
    // For 3 stars, icons 1 to 3 get greyscale 0 and icons 4 and 5 get 1.
    for (int star = 1; star <= STARS; ++star)
        Bind<Image>(fmt::format("Star{}/Icon", star))->setGreyscale(star <= stars ? 0.f : 1.f);
}

} // namespace rummage
