/*
 * Shows the next level's number, coloured by its kind, beside the suitcase of a pack. The suitcase
 * lags behind on purpose: refreshes draw the last presented pack, and only an event in the
 * animator's clip swaps in the last unlocked one and marks it as presented. Animate chooses the
 * clip, and animating tells callers when one of the longer ones is under way.
 */
#include "home/play/HomePanelLevelCounter.h"

#include "app/audio/SoundEffectManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "home/HomeHooks.h"
#include "home/play/NextLevel.h"
#include "level/data/LevelManager.h"
#include "level/packs/PacksManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"

namespace rummage {

void HomePanelLevelCounter::OnCreate()
{
    m_text = Bind<Text>("LevelText");
    m_itemPacksAnimator = Bind<Animator>("ItemPacksInnerContainer");
    m_itemPacksAnimator->OnStringEvent.Subscribe(this, &HomePanelLevelCounter::OnClipEvent);
}

void HomePanelLevelCounter::Update()
{
    // A saved level of 41 reads as 42. Widening before the addition keeps the largest saved value
    // from overflowing.
    m_text->setText(std::to_string(int64_t{Profile::instance().progress().savedLevel} + 1));
}

void HomePanelLevelCounter::UpdateContainers(bool isSeasonal)
{
    const bool showsSuperBooster = HomeHooks::isSuperBoosterActive();
    Bind("SuperBoosterContainer")->setActive(showsSuperBooster);
    Bind("LevelBodyTextContainer")->setActive(!showsSuperBooster);
    Bind("SeasonalEvent")->setActive(isSeasonal);
    RefreshLevelBadges();
    RefreshItemsPackSuitcase();
}

void HomePanelLevelCounter::RefreshLevelBadges()
{
    // By LevelKind.
    const Color colors[] = {Rgb(0x5A3A1E), Rgb(0xE8364F), Rgb(0xD42A88), Rgb(0x2A86F0)};
    // The colours follow the order of LevelKind, so a new kind needs its colour at the same index,
    // or this reads past the array.
    m_text->setColor(colors[static_cast<size_t>(NextLevelKind())]);
}

void HomePanelLevelCounter::RefreshItemsPackSuitcase()
{
    ShowPack(PacksManager::instance().GetLastPresentedPack());
}

void HomePanelLevelCounter::ShowPack(const PackProperties* pack)
{
    if (pack)
        Bind<Image>("ItemPacksBundleIcon")->setPicture(pack->icon);
}

void HomePanelLevelCounter::OnClipEvent(const std::string& event)
{
    PacksManager& packs = PacksManager::instance();
    const PackProperties* pack = packs.GetLastUnlockedPack();
    if (event != "suitcaseChange" || !pack)
        return;
    // The picture is changed and the pack presented before the event is raised, so that
    // subscribers come after both.
    ShowPack(pack);
    packs.Present(pack->id);
    OnItemPacksSuitcaseChanged.Raise();
}

void HomePanelLevelCounter::Animate(bool isIdle)
{
    const PacksManager& packs = PacksManager::instance();
    if (isIdle) {
        // Idle calls leave a running reaction alone instead of cutting it short.
        if (!animating())
            m_itemPacksAnimator->Play("Idle");
    } else if (packs.IsGoingToShowRewardOverlay() && !packs.IsPresented(packs.GetLastUnlockedPack()->id)) {
        m_itemPacksAnimator->Play("Feedback02");
        SoundEffectManager::Play("itemPacksProgressPlaneComplete");
    } else if (packs.progress() < LevelManager::instance().count()) {
        m_itemPacksAnimator->Play("Feedback01");
        SoundEffectManager::Play("itemPacksProgressPlaneIn");
    }
}

bool HomePanelLevelCounter::animating() const
{
    const Animator& animator = *m_itemPacksAnimator;
    return animator.IsPlaying("Feedback01") || animator.IsIn("Feedback02") || animator.IsPlaying("PackChange");
}

} // namespace rummage
