/*
 * Fills the season pass's sale and start popups from the running SeasonPassManager. The sale popup
 * keeps no state of its own: product, purchase context, rewards and time left are asked from the
 * manager at each call, and the isFromLastChance flag picks between the two offers. The start
 * popup polls the manager each update, closes once the season's time is up, and hands the pressed
 * button's name on when it closes.
 */
#include "features/passes/season/SeasonPassOffers.h"

#include "features/events/pictures/picture/PictureEventManager.h"

#include "app/audio/SoundEffectManager.h"
#include "economy/rewards/RewardElement.h"
#include "engine/animation/Animator.h"
#include "features/passes/season/SeasonPassManager.h"
#include "features/passes/season/SeasonPassSkin.h"

#include <cmath>

namespace rummage {
namespace {

SeasonPassManager& season()
{
    return SeasonPassManager::instance();
}

} // namespace

void SeasonPassSalePopup::OnInit()
{
    SeasonPassSkin::Apply(*this, "Background/Pattern", "ScreenBackgroundPattern");
}

std::string SeasonPassSalePopup::productId() const
{
    return season().GetProductId();
}

PurchaseContext SeasonPassSalePopup::context(bool isFromLastChance) const
{
    return season().AsEngineAnalytics(isFromLastChance);
}

std::vector<Reward> SeasonPassSalePopup::lastChanceRewards() const
{
    return season().lastChanceRewards();
}

TimeSpan SeasonPassSalePopup::timeLeft(bool isFromLastChance) const
{
    // The ordinary offer sells the premium pass of the season that runs, and leaves with it.
    return isFromLastChance ? season().LastChanceTimeRemaining() : season().timeRemaining();
}

void SeasonPassSalePopup::ShowRewards(bool isFromLastChance)
{
    // The ordinary offer keeps the perks that its template shows.
    if (!isFromLastChance)
        return;
    Object& container = *Bind("RewardsContainer");
    // The slot count is read from the container's children, so it follows the template. D2 pads
    // the number to two digits: slot 3 is Reward03.
    RewardElement::FillAll(
        container, "Reward{0:D2}", static_cast<int>(container.children().size()), lastChanceRewards());
}

void SeasonStartPopup::OnShow(const Params&)
{
    SeasonPassSkin::Apply(*this, "SeasonHeaderIllustration", "StartHeaderIllustration");
    SeasonPassSkin::Apply(*this, "PictureEventButton/PictureEventIcon", "StartPictureEventIcon");
    // It leads on to the picture, which the home screen's chain brings next, only while a picture runs.
    const PictureEventManager* pictures = PictureEventManager::existing();
    // The order of the tests matters: existing() may give null, and the status is read only from
    // an initialized manager.
    const bool pictureRuns = pictures && pictures->initialized()
        && (pictures->status() == RevealEventStatus::ACTIVE || pictures->status() == RevealEventStatus::DONE);
    Bind("PictureEventButton")->setActive(pictureRuns);
    m_idleLastNormalizedTime = 0;
}

void SeasonStartPopup::OnUpdate()
{
    ClickOnBackKey();
    if (const Ref<Animator> animator = Find<Animator>("Frame"); animator && animator->IsIn("Idle")) {
        // The whole part counts finished loops, so only the fraction is compared. A step from 2.98
        // to 3.03 gives 0.03 after 0.98, a drop that marks a new loop and plays the sound once.
        const float loop = animator->normalizedTime() - std::floor(animator->normalizedTime());
        if (loop < m_idleLastNormalizedTime)
            SoundEffectManager::Play("seasonPassIdle");
        m_idleLastNormalizedTime = loop;
    } else {
        // With 1 stored, the first frame back in Idle has a smaller fraction and plays the sound
        // at once.
        m_idleLastNormalizedTime = 1;
    }
    if (season().timeRemaining() <= TimeSpan())
        Close(true);
}

void SeasonStartPopup::OnButtonClicked(const std::string& name)
{
    const bool accepted = name == "SeasonPassButton" || name == "PictureEventButton";
    if (accepted || name == "CloseButton" || name == "DeclineButton")
        Close(!accepted, {{"buttonName", name}});
}

} // namespace rummage
