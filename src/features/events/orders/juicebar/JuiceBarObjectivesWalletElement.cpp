/*
 * Shows the held fruits of one kind as an animation clip chosen by their count, while Refresh sets
 * the pictures on them. PlayFalling also settles whether this jar may sound, and the animator's
 * int events then reach OnLanded. Init must run first, since it binds the animator.
 */
#include "features/events/orders/juicebar/JuiceBarObjectivesWalletElement.h"

#include "app/audio/SoundEffectManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "features/events/orders/juicebar/JuiceBarManager.h"

#include <fmt/core.h>

namespace rummage {

void JuiceBarObjectivesWalletElement::Init(JuiceBarFruit kind)
{
    m_kind = kind;
    m_animator = Bind<Animator>("AnimationContainer");
    m_animator->OnIntEvent.Subscribe(this, &JuiceBarObjectivesWalletElement::OnLanded);
    PlayEmpty();
}

void JuiceBarObjectivesWalletElement::Refresh()
{
    const VisualItemProperties* fruit = JuiceBarManager::instance().fruit(m_kind);
    if (!fruit)
        return;
    for (int item = 1; item <= MAX_ITEMS_COUNT; ++item) {
        for (int icon = 1; icon <= MAX_ICONS_COUNT; ++icon) {
            // Object names are padded and picture names are not: item 3, icon 7 is
            // ObjectiveItem03/ObjectiveItemCube07 with picture 7.
            const std::string path = fmt::format("ObjectiveItem{:02}/ObjectiveItemCube{:02}", item, icon);
            Bind<Image>(path)->setPicture(fmt::format("{}/{}", fruit->tumbleIconPath, icon));
        }
    }
}

void JuiceBarObjectivesWalletElement::PlayFalling(bool animated)
{
    ProfileJuiceBar& saved = JuiceBarManager::entry();
    const int held = saved.fruitsHeld(m_kind);
    JuiceBarFruit most = JuiceBarFruit::FRUIT_1;
    // The strict comparison leaves a tie to the earlier kind, so only one jar sounds: with 3, 5
    // and 5 held, FRUIT_2 wins.
    for (const JuiceBarFruit kind : JuiceBarManager::KINDS) {
        if (saved.fruitsHeld(kind) > saved.fruitsHeld(most))
            most = kind;
    }
    m_maxCubesAmount = most == m_kind;
    if (held < 1)
        return PlayEmpty();
    // Counts above eight share the last clip: 12 held plays the one ending in 08.
    m_animator->Play(
        fmt::format("JuiceBarObjectivesWalletFalling{:02}", std::min(held, MAX_ITEMS_COUNT)), animated ? 0.0f : 1.0f);
}

void JuiceBarObjectivesWalletElement::PlayEmpty()
{
    m_animator->Play("JuiceBarObjectivesWalletEmpty");
}

void JuiceBarObjectivesWalletElement::OnLanded(int number)
{
    if (m_maxCubesAmount)
        SoundEffectManager::Play(fmt::format("juiceBarFruitIn{}", number));
}

} // namespace rummage
