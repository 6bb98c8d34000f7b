/*
 * Shows the user's crowns in the pre-game popup and opens a panel that lists the prize of each
 * tier. Init must run before OnShow, since it finds the panel and moves it to another layer.
 * OnShow then starts from a closed panel and shows either the progress or the level that unlocks
 * it. Taps arrive by button name, and m_isInfoOpen records whether the panel has anything to
 * close.
 */
#include "features/events/crowns/CrownRushCards.h"

#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Surface.h"
#include "engine/graphics/Text.h"
#include "features/events/crowns/CrownRushManager.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

constexpr int TIERS = CrownRushManager::MAX_LEVELS_NORMAL;

/// The tournament's fourth crown shows as the third.
int CurrentTier()
{
    return std::min(CrownRushManager::instance().currentLevel(), TIERS);
}

} // namespace

void CrownRushProgressElement::Init(Object& infoLayer)
{
    m_info = Bind("CrownRushInfoContainerMask");
    // The panel no longer sits under the strip, so hiding the strip does not hide it, and its rows
    // are looked up through m_info.
    m_info->SetParent(infoLayer);
}

void CrownRushProgressElement::OnShow()
{
    const CrownRushManager& crowns = CrownRushManager::instance();
    // Being on and being active differ: the strip shows while the feature is on, but locked until
    // it is active.
    setActive(crowns.isOn());
    m_info->setActive(false);
    m_isInfoOpen = false;

    Bind("LockedContainer")->setActive(!crowns.isActive());
    for (const std::string_view part : {"AnimationContainer", "ProgressBar", "InfoButton"})
        Bind(part)->setActive(crowns.isActive());
    if (crowns.isActive()) {
        ShowProgress(CurrentTier());
    } else {
        Bind<Text>("CrownRushTextLocked")
            ->setText(StringManager::FormatString("preGamePopupCrownRushLocked", crowns.unlockLevel()));
    }
}

void CrownRushProgressElement::ShowProgress(int tier)
{
    Bind<Text>("ProgressBar/Label")->setText(fmt::format("{}/{}", tier, TIERS));
    // The cast keeps this from being an integer division, which would give 0 for every tier below
    // the last.
    Bind<Surface>("ProgressBar/Fill")->setFillAmount(static_cast<float>(tier) / TIERS);
    // There is no sound for tier 0, which has no crown to bring in.
    if (tier > 0)
        SoundEffectManager::Play(fmt::format("preGamePopupInSuitcase{}", tier));
    // Tier 2 plays "PreGamePopupCrownRushTier02In" and tier 0 "PreGamePopupCrownRushTier00Idle".
    Bind<Animator>("AnimationContainer")
        ->Play(fmt::format("PreGamePopupCrownRushTier{:02}{}", tier, tier > 0 ? "In" : "Idle"));
}

void CrownRushProgressElement::OnButtonClicked(const std::string& name)
{
    if (name == "InfoButton")
        ShowInfo();
    else if (name == "CloseInfoButton")
        TryCloseInfo();
}

void CrownRushProgressElement::ShowInfo()
{
    for (int tier = 1; tier <= TIERS; ++tier) {
        auto& row = *m_info->Find(fmt::format("Tier0{}Container", tier))->Get<CrownRushProgressItemElement>();
        row.Init(CrownRushManager::instance().GetPrize(tier));
        // At tier 0 no row matches, so none is marked. A user with the fourth crown sees the third
        // row marked.
        row.setSelected(tier == CurrentTier());
    }
    m_isInfoOpen = true;
    m_info->setActive(true);
    m_info->Get<Animator>()->Play("PreGamePopupCrownRushInfoIn");
    SoundEffectManager::Play("preGamePopupInfo");
}

bool CrownRushProgressElement::TryCloseInfo()
{
    // Clears the flag at once, so a second call while the closing clip plays returns false and
    // does not start it again.
    if (!std::exchange(m_isInfoOpen, false))
        return false;
    // The panel stays active until the clip has ended, or the closing would not be seen.
    m_info->Get<Animator>()->Play("PreGamePopupCrownRushInfoOut", this, [this] { m_info->setActive(false); });
    return true;
}

void CrownRushProgressItemElement::Init(const CrownRushPrizeConfig& prize)
{
    Bind<Text>("ClockAmountText")->setText(std::to_string(prize.clockAmount));
    Bind<Text>("LightningAmountText")->setText(std::to_string(prize.lightningBoltAmount));
}

void CrownRushProgressItemElement::setSelected(bool selected)
{
    Bind("Selected")->setActive(selected);
    Bind("UnSelected")->setActive(!selected);
}

} // namespace rummage
