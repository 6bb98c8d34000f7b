/*
 * Connects the booster tiles and the super booster to what a tap on them leads to: the purchase
 * popup, a speech bubble or the tutorial overlay. The tiles hold their own state; this class
 * refreshes them together when the popup opens and after the purchase popup closes. Init has to
 * run before anything else, since it fills the references the other methods use without a check.
 */
#include "gameflow/pregame/PreGameBoosters.h"

#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "config/Config.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "gameflow/pregame/PreGameBoosterElement.h"
#include "gameflow/pregame/PreGameSuperBoosterElement.h"
#include "level/boosters/super/SuperBoosterManager.h"
#include "level/tutorials/TutorialOverlay.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/economy/ProfileSuperBooster.h"

namespace rummage {
namespace {

std::string DescribeSuperBooster(const SuperBoosterManager& manager)
{
    if (manager.isBonusActive())
        return StringManager::GetString("superBoosterLevelPopupTooltipActive");
    // Wins still needed. With a target of 5 and 4 wins, 1 remains and the text id gets the suffix
    // "Single"; with 3 wins, 2 remain and the plain id is used.
    const int remaining = manager.levelsTargetToActivate() - Profile::instance().superBooster().winsCounter;
    const char* id = manager.isStreakMode() ? "superBoosterLevelPopupTooltipInactiveStreakMode"
                                            : "superBoosterLevelPopupTooltipInactiveNoStreakMode";
    return StringManager::FormatString(Format("{0}{1}", id, remaining == 1 ? "Single" : ""), remaining);
}

} // namespace

// Meant to run once: a second call would add each tile to the list again and subscribe the buttons
// twice.
void PreGameBoosters::Init(TutorialOverlay& superBoosterOverlay)
{
    for (PreGameBoosterElement* element : object().GetAllInChildren<PreGameBoosterElement>()) {
        element->emptyCallback = {this, &PreGameBoosters::OnBoostEmpty};
        // Captures the tile instead of using the type passed in, because the bubble has to be
        // placed over that tile.
        element->unlimitedCallback = {this, [this, element] { OnUnlimitedBoostClicked(*element); }};
        m_boosts.emplace_back(element);
    }
    m_superBooster = Bind<PreGameSuperBoosterElement>("SuperBooster");
    // The tile and its button are two components of the same object.
    Bind<Button>("SuperBooster")->OnClick.Subscribe(this, &PreGameBoosters::OnSuperBoosterClicked);
    Bind<Button>("SuperBoosterInfoButton")->OnClick.Subscribe(this, &PreGameBoosters::PlaySuperBoosterTutorialOverlay);
    m_superBoosterOverlay = &superBoosterOverlay;
    superBoosterOverlay.Init();
}

void PreGameBoosters::OnShow()
{
    // Without a config value the choice is remembered. Clearing it has to come before
    // RefreshBoosts, which draws the tiles from these flags.
    if (!Config::instance().GetValue("game.preGameBoosts.rememberSelection", true)) {
        ProfilePlayer& player = Profile::instance().player();
        player.extraTime.selected = player.superLightning.selected = false;
    }
    RefreshBoosts();
}

void PreGameBoosters::RefreshBoosts()
{
    for (const Ref<PreGameBoosterElement>& boost : m_boosts)
        boost->Refresh();
    m_superBooster->Refresh();
}

void PreGameBoosters::PlaySuperBoosterTutorialOverlay()
{
    m_superBoosterOverlay->Animate();
}

bool PreGameBoosters::isOverlayShowing() const
{
    return m_superBoosterOverlay->isActive();
}

void PreGameBoosters::OnBoostEmpty(const std::string& booster)
{
    // Refreshing on close makes a changed stock show, and moves a tile out of EMPTY when its count
    // is no longer 0.
    PopupManager::instance().Show("preGameBoostersBuy", {this, &PreGameBoosters::RefreshBoosts}, {{"boost", booster}});
}

void PreGameBoosters::OnUnlimitedBoostClicked(const PreGameBoosterElement& element)
{
    const bool isExtraTime = element.type() == PreGameBoostType::EXTRA_TIME;
    ShowToast(element.object(),
        StringManager::GetString(
            isExtraTime ? "preGamePopupHaveUnlimitedExtraTime" : "preGamePopupHaveUnlimitedSuperLightning"));
}

void PreGameBoosters::OnSuperBoosterClicked()
{
    const SuperBoosterManager& manager = SuperBoosterManager::instance();
    // A locked super booster gives no bubble, nor does one silenced by a tutorial.
    if (!m_isSuperBoosterSilent && manager.isUnlocked())
        ShowToast(m_superBooster->object(), DescribeSuperBooster(manager));
}

void PreGameBoosters::ShowToast(const Object& over, std::string text)
{
    Bind<Text>("ToastUnlimitedBoostersText")->setText(std::move(text));
    // Only the tip moves, and only sideways. The target's world position is turned into this row's
    // space and just its x is kept: a tile at x 120 puts the tip at (120, 0, 0).
    Bind("ToastTip")->setLocalPosition({object().InverseTransformPoint(over.position()).x, 0, 0});
    Bind<Animator>("ToastUnlimitedBoosters")->Play("Show");
}

} // namespace rummage
