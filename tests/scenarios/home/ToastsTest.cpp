// The toasts that confirm a tap on the home screen's popups stand clear of the banner ad, on the shortest phones and
// on tall ones, with every feature on to make the popups as tall as they get.
#include "ads/AdvertisingManager.h"
#include "game/EveryFeature.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

namespace rummage {
namespace {

struct Toast {
    const char* popup;
    /// What the player taps on the popup to raise the toast.
    const char* button;
    const char* toast;
};

const Toast TOASTS[] = {
    // "Notifications on", under the frame of the settings, which every feature on makes as tall as it gets.
    {"settings", "NotificationsButton", "TogglesInfoText"},
    // "Come back tomorrow", on a day of the streak still to come, at the foot of the daily bonus.
    {"dailyBonus", "Day5", "ToastContainer"},
};

struct Phone {
    glm::ivec2 size;
    const char* name;

    friend void PrintTo(const Phone& phone, std::ostream* out) { *out << phone.name; }
};

class HomeToasts : public testing::TestWithParam<Phone> {
protected:
    // Past the banner's level, on a Saturday.
    Driver game{{.profile = PlayerAtLevel(110),
        .now = DateTime(2026, 12, 19, 12, 0, 0),
        .size = GetParam().size,
        .config = EveryFeatureOn()}};
};

TEST_P(HomeToasts, StandClearOfTheBanner)
{
    game.Home();
    ASSERT_TRUE(AdvertisingManager::instance().bannerShowing());
    const Rect banner = game.RectOf("TestBanner");
    for (const auto& [popup, button, toast] : TOASTS) {
        SCOPED_TRACE(popup);
        game.Show(popup);
        game.Until(popup);
        game.Tap(button);
        // Fully in.
        game.Wait(0.4f);
        const Rect shown = game.RectOf(toast);
        EXPECT_GE(shown.min.y, banner.max.y)
            << "the toast's foot lies " << banner.max.y - shown.min.y << " units under the banner";
        game.Home();
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, HomeToasts,
    testing::Values(Phone{{540, 960}, "At9By16"}, Phone{{540, 1170}, "At9By19"}, Phone{{540, 1260}, "At9By21"}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace rummage
