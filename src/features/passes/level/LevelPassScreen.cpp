/*
 * Fits the shared pass screen to the level pass by handing it a LevelPassView, a card template for
 * each tier and the profile's tutorial flag. The claim-all button is handled here and other
 * buttons go on to PassScreen. Claiming runs through the manager, which reports back by tier so
 * that the cards can show it.
 */
#include "features/passes/level/LevelPassScreen.h"

#include "app/audio/SoundEffectManager.h"
#include "features/passes/common/PassRewardCard.h"
#include "features/passes/level/LevelPassManager.h"
#include "features/passes/level/LevelPassView.h"
#include "profile/Profile.h"
#include "profile/passes/ProfilePasses.h"

namespace rummage {
namespace {

LevelPassManager& levelPass()
{
    return LevelPassManager::instance();
}

} // namespace

LevelPassScreen::LevelPassScreen() : PassScreen(std::make_unique<LevelPassView>()) { }

std::string_view LevelPassScreen::cardTemplate(int tier) const
{
    return LevelPassManager::HasFreeSide(tier) ? "LevelPassRewardCard" : "LevelPassRewardCardPremium";
}

bool& LevelPassScreen::showedTutorial()
{
    // Returned by reference, so what the base screen writes through it lands in the profile.
    return Profile::instance().levelPass().showedTutorial;
}

void LevelPassScreen::OnEventButtonClicked(const std::string& name)
{
    if (name == "ClaimAllButton")
        ClaimAll();
    else
        PassScreen::OnEventButtonClicked(name);
}

void LevelPassScreen::ClaimAll()
{
    if (!levelPass().hasRewardsPending())
        return;
    Bind("ClaimAllButton")->setActive(false);
    levelPass().ClaimAll([this](int tier, bool isPremium, const std::vector<Reward>& rewards) {
        // Tiers are reported by index, which may lie past the cards built or meet an empty entry;
        // such a tier has no card to update.
        if (tier < static_cast<int>(cards().size()) && cards()[tier])
            cards()[tier]->ShowClaimed(isPremium, rewards);
    });
}

void LevelPassScreen::OnArrived()
{
    SoundEffectManager::Play("levelPassWindowIn");
    PassScreen::OnArrived();
}

void LevelPassScreen::OnLeaving()
{
    levelPass().OnPassCompletionScreenClosed();
}

} // namespace rummage
