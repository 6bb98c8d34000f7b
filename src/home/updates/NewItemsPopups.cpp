/*
 * Runs the three popups that change the items' look. The overlay and the intro switch to the new
 * look together with a reward, each as one save, and the change popup switches back. The overlay
 * claims at the click, while the intro first plays the reward's flight and claims in Accept. Both
 * the intro and the change popup report the look that results.
 */
#include "home/updates/NewItemsPopups.h"

#include "analytics/AnalyticsManager.h"
#include "app/TimeUtils.h"
#include "app/widgets/ToggleSwitch.h"
#include "app/windows/ScreenManager.h"
#include "economy/overlays/FeedbackManager.h"
#include "economy/overlays/RewardReceiveFeedback.h"
#include "economy/rewards/RewardElement.h"
#include "economy/rewards/RewardManager.h"
#include "engine/graphics/Text.h"
#include "home/MainScreen.h"
#include "home/updates/NewItems.h"
#include "profile/Profile.h"
#include "profile/SaveAsOne.h"
#include "profile/core/ProfilePlayer.h"

namespace rummage {
namespace {

constexpr int UPDATE_REWARD_PLACES = 3;
// One day, 1440 minutes. The popup's text and the reward are both made from it, so the promise and
// the gift agree.
constexpr int INTRO_REWARD_MINUTES = 24 * 60;
/// How much of the reward's flight plays before the offer closes.
constexpr float INTRO_ACCEPT_FRACTION = 0.8f;

std::vector<Reward> UnlimitedLives()
{
    return {Reward(Reward::Type::UNLIMITED_LIFE, INTRO_REWARD_MINUTES)};
}

void ReportPopup(std::string_view uiName, std::string_view uiLocation)
{
    AnalyticsManager::ReportEvent(
        "uiInteraction", Json::Object({{"uiType", "popup"}, {"uiName", uiName}, {"uiLocation", uiLocation}}));
}

} // namespace

void NewItemsUpdateOverlay::OnInit()
{
    // Drawn once and kept, so that the click claims the very rewards that were on display.
    m_rewards = RewardManager::instance().GetRewards("newItemsUpdate", false);
    RewardElement::FillAll(*Bind("RewardsContainer"), "Reward0{0}", UPDATE_REWARD_PLACES, m_rewards);
    ReportPopup("newLookItems", ScreenManager::instance().currentScreenName());
}

void NewItemsUpdateOverlay::OnButtonClicked(const std::string& button)
{
    if (button != "ClaimButton")
        return;
    // The new look and its rewards are written as one, so that a kill cannot take the rewards and leave the look.
    SaveAsOne([this] {
        NewItems::SwitchToNew();
        RewardManager::instance().Claim(m_rewards, "newLookItems");
    });
    // Queued before the main screen is asked to play its feedback, or there would be nothing of
    // this gift to play. The screen may not exist, hence the check below.
    FeedbackManager::instance().AddToFeedbackList(m_rewards);
    Close(false);
    if (MainScreen* screen = MainScreen::existing())
        screen->TryToForceFeedbackSequence();
}

void NewItemsIntroPopup::OnInit()
{
    Bind<Text>("UnlimitedLivesText")->setText(TimeUtils::NormalizedUnlimitedTime(INTRO_REWARD_MINUTES));
    m_rewardFeedback = RewardReceiveFeedback::Create(*Bind("ConfirmButton"));
    // Marked when the popup is made, not when it is answered, so that a refusal or a run that ends
    // here also starts the wait.
    NewItems::MarkPopupShown();
}

void NewItemsIntroPopup::OnShow(const Params&)
{
    ReportPopup("toggle", name());
}

void NewItemsIntroPopup::OnButtonClicked(const std::string& button)
{
    // Ignores clicks during the flight; a second confirmation could otherwise start another one,
    // and a cancel could close the popup before Accept has run.
    if (m_rewardFeedback->isAnimating())
        return;
    // Nothing is granted yet at this point. Accept is handed over as the callback, and the
    // fraction of 0.8 lets it run before the flight is quite over.
    if (button == "ConfirmButton")
        m_rewardFeedback->Animate(UnlimitedLives(), {}, {this, &NewItemsIntroPopup::Accept}, INTRO_ACCEPT_FRACTION);
    else
        Close(true);
}

void NewItemsIntroPopup::Accept()
{
    SaveAsOne([] {
        NewItems::SwitchToNew();
        RewardManager::instance().Claim(UnlimitedLives(), "Toggle");
    });
    NewItems::ReportToggle();
    Close(false);
}

void NewItemsChangePopup::OnInit()
{
    m_confirmationToggleButton = Bind<ToggleSwitch>("ConfirmationToggleButton");
    // On stands for the new look, so the toggle starts from the look now in force.
    m_confirmationToggleButton->Set(!Profile::instance().player().isClassicItems());
    m_confirmationToggleButton->OnValueChanged.Subscribe(this, &NewItemsChangePopup::RefreshConfirmationText);
    RefreshConfirmationText();
}

void NewItemsChangePopup::RefreshConfirmationText()
{
    const char* text = m_confirmationToggleButton->isOn() ? "newItemsPopupsTurnOff" : "newItemsPopupsTurnOn";
    Bind<Text>("ConfirmationText")->setText(StringManager::GetString(text));
}

// Moving the toggle changes only the text; the look changes on confirmation. Confirming with the
// toggle on keeps the new look and still reports it, and every other button closes without a
// change or a report.
void NewItemsChangePopup::OnButtonClicked(const std::string& button)
{
    if (button == "ConfirmButton") {
        if (!m_confirmationToggleButton->isOn())
            NewItems::SwitchToClassic();
        NewItems::ReportToggle();
    }
    Close(false);
}

} // namespace rummage
