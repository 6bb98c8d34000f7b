/*
 * Shows a tier's card and the card of the secret bonus. RefreshUI picks the bonus card's look from
 * the manager: locked, locked with an offer, or unlocked with a claim. A claim hands the rewards
 * to the screen together with a closure that marks and grants them, and an accepted offer flows
 * straight into such a claim.
 */
#include "features/passes/season/SeasonPassCards.h"

#include "app/windows/PopupManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "features/passes/season/SeasonPassManager.h"
#include "features/passes/season/SeasonPassSkin.h"

#include <fmt/core.h>

namespace rummage {
namespace {

SeasonPassManager& season()
{
    return SeasonPassManager::instance();
}

} // namespace

void SeasonPassRewardCard::ShowRewards()
{
    PassRewardCard::ShowRewards();
    // Not the icon that lockPath() names: this one is LockIcon, that one LockedIcon. It is hidden
    // on tier 0, where showsPerksInstead() is true.
    Bind("PremiumRewardContainer/LockIcon")->setActive(!showsPerksInstead());
}

void SeasonPassRewardCard::ShowTutorial(Ref<Object> tooltip)
{
    if (!tooltip)
        return;
    tooltip->setActive(true);
    tooltip->Get<Animator>()->Play("Hold");
}

void SeasonPassRewardCard::HideTutorial(Ref<Object> tooltip)
{
    if (tooltip)
        tooltip->setActive(false);
}

void SeasonPassSecretBonusCard::Init(ClaimHandler onClaim, std::function<void()> onPremiumPurchase)
{
    m_onClaim = std::move(onClaim);
    m_onPremiumPurchase = std::move(onPremiumPurchase);
    // The exchange yields false on the first call alone, so a later Init replaces the two handlers
    // without subscribing the buttons again.
    if (!std::exchange(m_isWired, true)) {
        Bind<Button>("ActiveContainer/ClaimButton")
            ->OnClick.Subscribe(this, &SeasonPassSecretBonusCard::ClaimSecretBonus);
        Bind<Button>("LockedContainer/OfferButton")
            ->OnClick.Subscribe(this, &SeasonPassSecretBonusCard::OfferSeasonPass);
    }
    RefreshUI();
}

void SeasonPassSecretBonusCard::RefreshUI()
{
    const int unclaimed = season().GetUnclaimedSecretBonusesCount();
    Object& claim = *Bind("ActiveContainer/ClaimButton");
    Object& offer = *Bind("LockedContainer/OfferButton");
    // Both buttons start hidden, so that a branch has to show just the one it needs and an early
    // return leaves neither behind from the last refresh.
    claim.setActive(false);
    offer.setActive(false);
    if (!season().IsSecretBonusActive())
        return ShowLocked();
    if (season().HasPremiumPass()) {
        ShowUnlocked();
        claim.setActive(season().CanClaimCurrentSecretBonus());
        Bind<Text>("ActiveContainer/ClaimButton/NotificationText")->setText(fmt::format("{}", unclaimed));
        return;
    }
    ShowLocked();
    // Without the premium pass, earned bonuses are shown as a reason to buy; with none waiting
    // there is no offer.
    offer.setActive(unclaimed > 0);
    Bind<Text>("LockedContainer/OfferButton/NotificationText")->setText(fmt::format("{}", unclaimed));
}

void SeasonPassSecretBonusCard::ShowLocked()
{
    Bind("ActiveContainer")->setActive(false);
    SeasonPassSkin::Apply(*this, "InactiveBackground", "EndRewardCardInactiveBackground");
    SeasonPassSkin::Apply(*this, "InactiveBackground/Pattern", "EndRewardCardInactiveBackgroundPattern");
    SeasonPassSkin::Apply(*this, "LockedContainer/Background", "EndRewardCardBackground");
    Bind("InactiveBackground")->setActive(true);
    Bind("LockedContainer")->setActive(true);
}

void SeasonPassSecretBonusCard::ShowUnlocked()
{
    Bind("LockedContainer")->setActive(false);
    Bind("InactiveBackground")->setActive(false);
    SeasonPassSkin::Apply(*this, "ActiveBackground", "ScreenBackground");
    SeasonPassSkin::Apply(*this, "ActiveBackground/Pattern", "ScreenBackgroundPattern");
    SeasonPassSkin::Apply(*this, "ActiveContainer/Background", "EndRewardCardBackground");
    Bind("ActiveContainer")->setActive(true);
}

void SeasonPassSecretBonusCard::ClaimSecretBonus()
{
    if (!season().CanClaimCurrentSecretBonus())
        return;
    // Receives how many bonuses the rewards cover. The closure keeps both by value, so the claim
    // marks the same number that was shown, even if more bonuses are earned before it runs.
    int count = 0;
    const std::vector<Reward> rewards = season().GetScaledSecretBonusRewards(count);
    // The chests are counted in the save that grants them, so a kill before the claim loses nothing.
    m_onClaim(rewards, [this, count, rewards] {
        season().ClaimSecretBonuses(count, rewards);
        RefreshUI();
    });
    // Hidden while the rewards are on show, so that a second press cannot hand out the same
    // bonuses; the RefreshUI after the claim decides whether it returns.
    Bind("ActiveContainer/ClaimButton")->setActive(false);
}

void SeasonPassSecretBonusCard::OfferSeasonPass()
{
    // The premium pass is checked as well as the popup's result, since the claim needs it. Despite
    // its name, m_onPremiumPurchase runs after a canceled popup too.
    const auto closed = [this](bool canceled, const Params&) {
        if (!canceled && season().HasPremiumPass()) {
            RefreshUI();
            ClaimSecretBonus();
        }
        m_onPremiumPurchase();
    };
    PopupManager::instance().Show("seasonPassSalePopup", {this, closed}, {{"isFromLastChance", false}});
}

} // namespace rummage
