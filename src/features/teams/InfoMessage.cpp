/*
 * Shows one notice at a time by switching labels and restarting a shared fade; Init must run
 * first, because the other methods use the bound references unchecked.
 */
#include "features/teams/InfoMessage.h"

#include "app/tweens/Tweens.h"
#include "engine/scene/Object.h"

namespace rummage {

void InfoMessage::Init()
{
    m_alreadyHelpText = Bind<Object>("AlreadyHelpText");
    m_needToWaitText = Bind<Object>("NeedToWaitText");
    m_alreadyMaxLivesText = Bind<Object>("AlreadyMaxLivesText");
    m_alreadyClaimedText = Bind<Object>("AlreadyClaimedText");
    m_fade = object().Get<TweenAlpha>();
}

void InfoMessage::ChooseText(ETextTypes type)
{
    m_alreadyHelpText->setActive(type == ETextTypes::ALREADY_HELPED);
    m_needToWaitText->setActive(type == ETextTypes::NEED_TO_WAIT);
    m_alreadyMaxLivesText->setActive(type == ETextTypes::ALREADY_MAX_LIVES);
    m_alreadyClaimedText->setActive(type == ETextTypes::ALREADY_CLAIMED_REWARD);
}

void InfoMessage::Show(ETextTypes type)
{
    ChooseText(type);
    // The label is already switched here, and Animate(0) rewinds the fade, so a notice shown
    // during an earlier one starts over.
    m_fade->Animate(0);
    m_fade->Play();
}

} // namespace rummage
