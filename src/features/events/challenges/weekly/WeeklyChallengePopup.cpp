/*
 * Fills the popup afresh each time it is shown, and again when the language changes, so each pass
 * replaces what an earlier one left. An active feature with a current challenge gives the picture,
 * mission and title of that challenge. Otherwise the text names the opening level, and the picture
 * comes from the event found for the present date, once the clock is ready.
 */
#include "features/events/challenges/weekly/WeeklyChallengePopup.h"

#include "app/strings/StringManager.h"
#include "base/Clock.h"
#include "economy/rewards/RewardManager.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "features/events/challenges/weekly/WeeklyChallengeManager.h"

namespace rummage {
namespace {

WeeklyChallengeManager& weekly()
{
    return WeeklyChallengeManager::instance();
}

void ShowIllustration(Object& place, const WeeklyChallengeProperties* challenge)
{
    place.DestroyChildren();
    if (challenge && Templates::Exists(challenge->uiPrefab))
        Templates::Instantiate(challenge->uiPrefab, place);
}

} // namespace

void WeeklyChallengePopup::OnShow(const Params&)
{
    Bind("ConnectingOverlay")->setActive(false);
    const std::vector<WeeklyChallengeTierProperties>& tiers = weekly().tiers();
    // The last tier holds the grand prize; the amount of its first reward is shown, and no tiers
    // or no rewards leave the text empty.
    const std::vector<Reward> grand
        = tiers.empty() ? std::vector<Reward>() : RewardManager::instance().GetRewards(tiers.back().reward);
    Bind<Text>("GrandPrizeAmountText")->setText(grand.empty() ? "" : std::to_string(grand.front().amount));

    const Ref<Text> objective = Bind<Text>("ObjectiveText");
    const Ref<Text> title = Bind<Text>("Title");
    const WeeklyChallengeProperties* challenge = weekly().GetCurrentChallengeProperties();
    if (weekly().IsFeatureActive() && challenge) {
        ShowIllustration(*Bind("Illustration"), challenge);
        objective->setText(StringManager::GetString(challenge->id + "WeeklyChallengeMission"));
        m_titleDress.Apply(*title, StringManager::GetString(challenge->id + "WeeklyChallengeTitle"));
        return;
    }
    objective->setText(StringManager::FormatString("weeklyChallengeLocked", weekly().minLevel()));
    // The last argument forbids an occasion's dress here and takes away one that an earlier pass
    // laid over the title.
    m_titleDress.Apply(*title, StringManager::GetString("weeklyChallengePopupTitle"), false);
    const WeeklyChallengeProperties* dated = Clock::isReady() ? weekly().FindFixedEvent(Clock::utcNow()) : nullptr;
    ShowIllustration(*Bind("Illustration"), dated);
    Bind("ConnectingOverlay")->setActive(!dated);
}

} // namespace rummage
