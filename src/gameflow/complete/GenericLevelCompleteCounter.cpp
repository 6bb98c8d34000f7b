/*
 * Fills in an icon and amount, and holds the entry animation at speed zero until the panel
 * releases it; the animator's event then hands control back through a callback, which lets
 * counters pop in one after another.
 */
#include "gameflow/complete/GenericLevelCompleteCounter.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"

namespace rummage {

void GenericLevelCompleteCounter::OnCreate()
{
    m_mainAnimator = Bind<Animator>("Container");
    // The callback is taken out of the field before it runs, so it is spent after one event.
    m_mainAnimator->OnEvent.Subscribe(this, [this] { std::exchange(m_callBack, {})(); });
    ResetAnimation();
}

void GenericLevelCompleteCounter::SetText(std::string text)
{
    Bind<Text>("CounterText")->setText(std::move(text));
}

void GenericLevelCompleteCounter::Show(std::string picture, int amount)
{
    object().Find("Icon")->Get<Image>()->setPicture(std::move(picture));
    SetText(std::to_string(amount));
}

bool GenericLevelCompleteCounter::ShowIfEarned(std::string picture, int amount)
{
    if (amount < 1)
        return false;
    Show(std::move(picture), amount);
    return true;
}

void GenericLevelCompleteCounter::ResetAnimation()
{
    // Speed zero before Play keeps the state from advancing until RunInAnimation sets it to 1.
    m_mainAnimator->setSpeed(0);
    m_mainAnimator->Play("In");
}

void GenericLevelCompleteCounter::RunInAnimation(Callback<> onDone)
{
    m_callBack = std::move(onDone);
    m_mainAnimator->setSpeed(1);
}

} // namespace rummage
