/*
 * Dresses the play button from the state of packs and of the home hooks, and plays its reactions.
 * Refresh compares what is wanted with what was last shown, the claimed pack's id and the dress
 * template, so that repeated calls neither replay the tag's entrance nor rebuild the dress.
 */
#include "home/play/PlayButtonElement.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/UIParticles.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "home/HomeHooks.h"
#include "level/packs/PacksManager.h"

#include <fmt/core.h>

namespace rummage {
namespace {

std::string LastClaimedPackId()
{
    const PackProperties* pack = PacksManager::instance().GetLastClaimedPack();
    return pack ? pack->id : "";
}

} // namespace

void PlayButtonElement::OnCreate()
{
    m_animator = Bind<Animator>("PlayButtonBody");
    m_animator->OnEvent.Subscribe(this, [this] { Bind<UIParticles>("PlayButtonSpark")->Play(); });
    // Starting from the pack already claimed keeps the first Refresh from animating an old claim.
    m_lastClaimedItemPack = LastClaimedPackId();
}

void PlayButtonElement::Refresh()
{
    RefreshCrowns();
    RefreshDress();

    const PacksManager& packs = PacksManager::instance();
    const PackProperties* pack = packs.GetPackForCurrentLevel();
    const bool showsTag = pack && packs.IsClaimed(pack->id);
    Bind("ItemPacksContainer")->setActive(showsTag);
    // The stored id is replaced only while the tag shows, so a claim made before that still gets
    // its entrance later. Going from "a" to "b" plays once; the next call compares "b" with "b"
    // and stays still.
    if (showsTag && std::exchange(m_lastClaimedItemPack, LastClaimedPackId()) != LastClaimedPackId())
        m_animator->Play("ItemPacksAppearing");
}

bool PlayButtonElement::animating() const
{
    return m_animator->IsPlaying("ItemPacksAppearing");
}

void PlayButtonElement::RefreshDress()
{
    const std::optional<PlayButtonDress> dress = HomeHooks::playButtonDresses.First();
    const std::string wanted = dress && Templates::Exists(dress->templateName) ? dress->templateName : "";
    if (wanted != m_dressTemplate) {
        m_dressTemplate = wanted;
        Object& place = *Bind("DressPlace");
        place.DestroyChildren();
        m_dress = wanted.empty() ? Ref<Object>() : Templates::Instantiate(wanted, place);
    }
    // m_dress is only filled for a non-empty template name, which needs a dress, so dress holds a
    // value wherever animator is set.
    Animator* animator = m_dress ? m_dress->Get<Animator>() : nullptr;
    if (animator && !animator->IsIn(dress->idleState))
        animator->Play(dress->idleState);
}

void PlayButtonElement::RefreshCrowns()
{
    const int crownLevel = HomeHooks::crownLevel();
    // Level 1 lights CrownIcon0 and level 2 CrownIcon1; level 0 lights none.
    for (int i = 0; i < CROWN_LEVELS; ++i)
        Bind(fmt::format("CrownIcon{}", i))->setActive(crownLevel == i + 1);
}

void PlayButtonElement::AnimateCrown()
{
    // The icon of the new level has to be active before its clip is played.
    RefreshCrowns();
    if (const auto crown = Find<Animator>(fmt::format("CrownIcon{}", HomeHooks::crownLevel() - 1)))
        crown->Play("CrownAppearing");
}

void PlayButtonElement::PlayRewardFeedback(bool withSpark)
{
    m_animator->Play("PlayButtonRewardFeedback");
    if (!withSpark)
        return;
    const auto spark = Bind<UIParticles>("PlayButtonSpark");
    spark->Clear();
    spark->Play();
}

float PlayButtonElement::rewardFeedbackLength() const
{
    return m_animator->LengthOf("PlayButtonRewardFeedback");
}

Vec3 PlayButtonElement::landingPoint() const
{
    // The middle of the top edge if the pivot is central: a position of y 100 and a height of 60
    // give 130.
    return object().position() + Vec3(0, object().Get<RectTransform>()->height() / 2, 0);
}

} // namespace rummage
