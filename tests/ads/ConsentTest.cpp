/*
 * Follows a player's consent from the question to the ad: the game's own popups, the platform's
 * consent form, and the country rules that decide whether to ask at all. An offer made without
 * full consent opens a question first; accepting leads on to the video, while declining, going
 * back or losing the popup answers the offer with false. The last test checks which legal page
 * each link opens.
 */
#include "ads/consent/CMPManager.h"
#include "ads/consent/ConsentByCountry.h"
#include "backend/Legal.h"
#include "engine/Application.h"
#include "engine/graphics/Text.h"
#include "engine/io/Preferences.h"
#include "platform/ads/TestConsentService.h"
#include "tests/ads/AdsTest.h"

namespace rummage {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using ConsentTest = AdsTest;

TEST(ConsentByCountryTest, EachCountryHasItsRegime)
{
    using enum DataProtection::Regime;
    // Brazil shares a regime with Germany here, and an empty code falls under none.
    for (const auto& [country, regime] : {std::pair{"DE", GDPR}, {"br", GDPR}, {"us", CCPA}, {"JP", NONE}, {"", NONE}})
        EXPECT_EQ(ConsentByCountry::DataProtectionByCountryCode(country, true).regime, regime) << country;
}

TEST_F(ConsentTest, APlayerWhoDeclinedIsAskedBeforeAVideo)
{
    Launch({.consent = AdvertisingConsent::DENIED});
    EXPECT_FALSE(TestAds::instance().isPersonalised());

    Offer();
    Press("targetedAdsRewardedVideo/DeclineButton");
    // The second question is left with the back key, which has to refuse the offer just as the
    // decline button does.
    Offer();
    RunFor(1);
    Input::PressKey(Input::Key::BACK);
    Step(2);
    EXPECT_THAT(m_answers, ElementsAre(false, false));
    EXPECT_EQ(popup(), "");

    Offer();
    Press("targetedAdsRewardedVideo/AcceptButton");
    WatchVideo();
    EXPECT_THAT(m_answers, ElementsAre(false, false, true));
    // Accepting does more than let this one video play: it changes the player's consent itself.
    EXPECT_EQ(ads().consent(), AdvertisingConsent::GRANTED);
}

TEST_F(ConsentTest, BrazilIsExemptUnlessTheOfferSaysOtherwise)
{
    Launch({.consent = AdvertisingConsent::DENIED, .country = "br"});
    Offer({.exemptsBrazil = false});
    Press("targetedAdsRewardedVideo/DeclineButton");
    EXPECT_FALSE(ads().fullScreenAdShowing());
    // The default options exempt Brazil, so this offer plays at once although consent is still
    // denied.
    Offer();
    EXPECT_TRUE(ads().fullScreenAdShowing());
}

TEST_F(ConsentTest, ThePlatformsAnswerOverridesTheGamesOwn)
{
    // The game's own consent is GRANTED by default, yet once the platform's form is declined an
    // offer brings up a question again.
    Launch({.country = "fr"});
    CMPManager::instance().TryShowPreCMPPopup({});
    Press("preCMPPopup/AcceptButton");
    Press("TestConsentService/DeclineButton");
    EXPECT_EQ(popup(), "");
    EXPECT_TRUE(CMPManager::instance().isCMPUser());

    Offer();
    Press("rewardedVideoCMPPopup/DeclineButton");
    Offer();
    Press("rewardedVideoCMPPopup/AcceptButton");
    Press("TestConsentService/AcceptButton");
    WatchVideo();
    EXPECT_THAT(m_answers, ElementsAre(false, true));

    // Each digit is the consent to one purpose, counted from the first. 1011 is full although the
    // second is 0, 1110111111 fails with only the fourth at 0, and a lone 1 says nothing of the
    // later purposes.
    for (const auto& [purposes, isFull] : {std::pair{"1011", true}, {"1110111111", false}, {"1", false}}) {
        Preferences::SetString(TestConsentService::PURPOSE_CONSENTS_KEY, purposes);
        EXPECT_EQ(CMPManager::instance().IsFullConsent(), isFull) << purposes;
    }

    // A reset forgets the answers, so that the form is due once more.
    EXPECT_EQ(CMPManager::instance().GetCurrentStatusString(), "OBTAINED");
    // The loop's last round left this 1 behind, so the reset has something to erase.
    EXPECT_EQ(CMPManager::instance().GetConsentStringFromSharedPreferences(), "1");
    CMPManager::instance().Reset();
    EXPECT_EQ(CMPManager::instance().GetConsentStringFromSharedPreferences(), "");
    EXPECT_EQ(CMPManager::instance().GetCurrentStatusString(), "REQUIRED");
    EXPECT_TRUE(CMPManager::instance().ShouldShowPreCMP());
}

TEST_F(ConsentTest, AQuestionThatIsSweptAwayRefusesTheOfferOnce)
{
    Launch({.consent = AdvertisingConsent::DENIED, .country = "fr"});
    Offer();
    PopupManager::instance().Show("termsAndPrivacy");
    Step(2);
    EXPECT_THAT(m_answers, IsEmpty()) << "only covered";
    PopupManager::instance().Close();
    Step(2);
    // The covered question has gone as well by now, and its offer is answered once, with false.
    EXPECT_THAT(m_answers, ElementsAre(false));

    // The platform's form stays up, and its late answer neither plays a video nor closes another popup.
    CMPManager::instance().OpenCMPForm(CMPManager::CMPFormMode::INIT);
    Step(2);
    Press("TestConsentService/DeclineButton");
    Offer();
    Press("rewardedVideoCMPPopup/AcceptButton");
    // Closing the question refuses the offer while the platform's form is still open, so the
    // form's acceptance below comes too late to count.
    PopupManager::instance().Close();
    PopupManager::instance().Show("termsAndPrivacy");
    Press("TestConsentService/AcceptButton");
    EXPECT_THAT(m_answers, ElementsAre(false, false));
    EXPECT_FALSE(ads().fullScreenAdShowing());
    EXPECT_EQ(popup(), "termsAndPrivacy");
}

TEST_F(ConsentTest, LinksOpenTheLegalPagesOfThePlayersCountry)
{
    Launch({.country = "jp"});
    std::vector<std::string> opened;
    Application::OnOpenUrl.Subscribe(m_owner, [&](const std::string& url) { opened.push_back(url); });
    const auto tapLink = [this](const std::string& id, int link) {
        PopupManager::instance().Show(id, {}, {}, false, true);
        Step();
        const Text& text = The<Text>(id + "/ObjectiveText");
        const Rect area = text.rectTransform().worldRect();
        // Scans the text in steps of 10 units for a point that belongs to the link, so the tap
        // finds it wherever the lines wrap. If no point matches, nothing is tapped and the list of
        // opened pages comes out short.
        for (float y = area.min.y; y < area.max.y; y += 10) {
            for (float x = area.min.x; x < area.max.x; x += 10) {
                if (text.LinkAt({x, y}) == link)
                    return Tap({x, y});
            }
        }
    };

    Legal::OpenPrivacyPolicy("");
    EXPECT_THAT(opened, IsEmpty());
    // The code is accepted with spaces and capitals, and France gets the page without a country
    // suffix, unlike Japan below.
    Legal::OpenTermsOfService(" FR ");
    tapLink("targetedAdsConsent", 0);
    tapLink("targetedAdsConsent", 1);
    tapLink("targetedAdsRewardedVideo", 0);
    EXPECT_THAT(opened,
        ElementsAre(EndsWith("/terms-of-service"), EndsWith("/terms-of-service-jp"), EndsWith("/privacy-policy-jp"),
            EndsWith("/privacy-policy-jp")));
}

} // namespace
} // namespace rummage
