/*
 * Draws a pack's card in one of two looks, picked in Refresh by comparing the player's next level,
 * progress() + 1, with the pack's unlockLevel. ShowUnlocked and ShowLocked both set the same
 * children, so a card can change its look on a later refresh. SetNextUnlockLevel has to come
 * before Init or be followed by Refresh, because the bar is measured against it. Taps play
 * feedback or raise OnTooltip, which leaves the tooltip itself to the subscriber.
 */
#include "home/itempacks/ItemsPackCardElement.h"

#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "level/packs/PacksManager.h"

#include <algorithm>

namespace rummage {
namespace {

void PlayFeedback(Object& container, std::string_view sound)
{
    container.Get<Animator>()->Play("Feedback");
    SoundEffectManager::Play(sound);
}

} // namespace

void ItemsPackCardElement::Init(const PackProperties& pack)
{
    m_pack = &pack;
    Bind<Button>("Bundle")->OnClick.Subscribe(this, [this] { OnUnlockedFeedback(); });
    // The marker and the plane are looked up with Find, since a card may lack either; it then
    // simply has no such tap.
    if (const auto dot = Find<Button>("ProgresBarMarkerLocked"))
        dot->OnClick.Subscribe(this, [this] { OnTooltip.Raise(*this, *m_pack, false); });
    if (const auto plane = Find<Button>("HighlightIcon"))
        plane->OnClick.Subscribe(this, [this] { OnTooltip.Raise(*this, *m_pack, true); });
    Refresh();
}

void ItemsPackCardElement::OnUnlockedFeedback()
{
    if (PacksManager::instance().IsUnlocked(m_pack->id))
        PlayFeedback(*Bind("UnlockedBundleContainer"), "itemPackReaction");
    else
        PlayFeedback(*Bind("LockedBundleContainer"), "itemPacksLockedmode");
}

void ItemsPackCardElement::Refresh()
{
    // Switched off first for both looks; ShowLocked turns it back on only for the card that
    // beckons.
    Bind<Animator>("ProgressBarMarkerContainer")->setComponentEnabled(false);
    const int nextLevel = PacksManager::instance().progress() + 1;
    if (nextLevel >= m_pack->unlockLevel)
        ShowUnlocked(nextLevel);
    else
        ShowLocked();
    const std::string name = StringManager::GetString(m_pack->name);
    Bind<Text>("BundleNameText01")->setText(name);
    Bind<Text>("BundleNameText02")->setText(name);
}

void ItemsPackCardElement::ShowUnlocked(int nextLevel)
{
    Bind("UnlockedBundleContainer")->setActive(true);
    Bind("LockedBundleContainer")->setActive(false);
    Bind("UnlockLevelTextContainer")->setActive(false);
    Bind("LockIcon")->setActive(false);
    Bind("ProgresBarMarkerLocked")->setActive(false);
    Bind("ProgresBarMarkerUnlocked")->setActive(true);

    const auto fill = Bind<Graphic>("ProgressBarFill");
    // Without a next pack m_nextUnlockLevel is 0, which counts as reached.
    const bool isNextReached = nextLevel >= m_nextUnlockLevel;
    Bind("HighlightIcon")->setActive(!isNextReached);
    if (isNextReached) {
        fill->setFillAmount(1);
    } else {
        // Above zero here, as nextLevel is at least unlockLevel and below m_nextUnlockLevel. With
        // unlock levels 10 and 20 and a next level of 15, the share is 1 - 5 / 10 = 0.5, and
        // RemapProgress gives 0.065 + 0.5 * 0.83 = 0.48.
        const float span = float(m_nextUnlockLevel - m_pack->unlockLevel);
        fill->setFillAmount(RemapProgress(1 - float(m_nextUnlockLevel - nextLevel) / span));
    }
    const auto packs = PacksManager::instance().packs();
    // The last pack has nothing to fill towards, so this replaces the full bar set above. It must
    // run before the fill is read back for the plane.
    if (!packs.empty() && packs.back() == m_pack)
        fill->setFillAmount(0);
    // The plane rides the top of the fill.
    const Vec2 atFill(0.5f, fill->fillAmount());
    Bind<RectTransform>("HighlightIcon")->setAnchors(atFill, atFill);
}

void ItemsPackCardElement::ShowLocked()
{
    Bind("UnlockedBundleContainer")->setActive(false);
    Bind("LockedBundleContainer")->setActive(true);
    Bind("UnlockLevelTextContainer")->setActive(true);
    Bind("LockIcon")->setActive(true);
    const std::string text = UnlockText(*m_pack, false);
    Bind<Text>("UnlockLevelText01")->setText(text);
    Bind<Text>("UnlockLevelText02")->setText(text);
    Bind("ProgresBarMarkerLocked")->setActive(true);
    Bind("ProgresBarMarkerUnlocked")->setActive(false);
    Bind<Graphic>("ProgressBarFill")->setFillAmount(0);
    Bind("HighlightIcon")->setActive(false);

    // The marker of the next pack to unlock beckons.
    const PacksManager& manager = PacksManager::instance();
    const auto packs = manager.packs();
    const auto self = std::ranges::find(packs, m_pack);
    // std::prev must not be taken at begin(), so the two iterator checks have to stay in front.
    // With packs A, B and C, and A the last unlocked, only B's marker plays.
    const bool followsLastUnlocked
        = self != packs.begin() && self != packs.end() && *std::prev(self) == manager.GetLastUnlockedPack();
    const auto marker = Bind<Animator>("ProgressBarMarkerContainer");
    marker->setComponentEnabled(followsLastUnlocked);
    if (followsLastUnlocked)
        marker->Play("Beckon");
}

Object* ItemsPackCardElement::tooltipDotLocator() const
{
    return Find("ProgresBarMarkerLocked/TooltipLocator").get();
}

Object* ItemsPackCardElement::tooltipPlaneLocator() const
{
    return Find("HighlightIcon/TooltipLocator").get();
}

float ItemsPackCardElement::RemapProgress(float value)
{
    return MIN_PROGRESS_VALUE + std::clamp(value, 0.f, 1.f) * (MAX_PROGRESS_VALUE - MIN_PROGRESS_VALUE);
}

std::string ItemsPackCardElement::UnlockText(const PackProperties& pack, bool fromPlane)
{
    const PacksManager& manager = PacksManager::instance();
    if (manager.GetNextPackToUnlocked() != &pack)
        return StringManager::GetString("itemsPacksLockedPackDescription");
    if (pack.unlockLevel == PacksManager::ITEM_PACKS_START_LEVEL && !fromPlane)
        return StringManager::FormatString("itemsPacksFirstUnlockPackDescription", pack.unlockLevel);
    // With an unlockLevel of 20 and a progress() of 14 the next level is 15, so 20 - 14 - 1 = 5
    // levels are left.
    return StringManager::FormatString("itemsPacksUnlockPackDescription", pack.unlockLevel - manager.progress() - 1);
}

} // namespace rummage
