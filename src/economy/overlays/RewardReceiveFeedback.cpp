/*
 * Plays a short clip of the given prizes and reports back through two callbacks. Animate queues
 * feature units, fills the elements and starts the clip; Update runs the earlier callback once a
 * set share of the clip has passed, and ends the showing when the clip is done. Stop and a pause
 * of the application end it early by the same path.
 */
#include "economy/overlays/RewardReceiveFeedback.h"

#include "app/audio/SoundEffectManager.h"
#include "economy/EconomyHooks.h"
#include "economy/rewards/RewardElement.h"
#include "economy/rewards/RewardManager.h"
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/templates/Templates.h"
#include "engine/values/Format.h"

namespace rummage {

Ref<RewardReceiveFeedback> RewardReceiveFeedback::Create(Object& parent)
{
    return Templates::Instantiate<RewardReceiveFeedback>(PREFAB_PATH, parent);
}

void RewardReceiveFeedback::Animate(const std::vector<Reward>& rewards, Callback<> endCallback,
    Callback<> earlierCallback, float normalizedTimeToBackEarlier, float animationSpeed,
    const std::string& rewardSource)
{
    for (const Reward& reward : rewards) {
        const RewardHandler* handler = RewardManager::FindHandler(reward.type);
        // An amount of 3 queues three times; an amount of 0, or a handler without a queue
        // function, queues nothing.
        for (int unit = 0; handler && handler->queue && unit < reward.amount; ++unit)
            handler->queue(reward.type, rewardSource);
    }
    m_endCallback = std::move(endCallback);
    m_earlierAnimationCallback = std::move(earlierCallback);
    m_normalizedTimeToBackEarlier = normalizedTimeToBackEarlier;
    m_forceNotAnimating = false;
    setActive(true);
    object().SetAsLastSibling();

    const int count = RewardElement::FillAll(object(), "RewardElement{0:D2}", MAX_REWARDS, rewards);
    m_mainAnimator->setSpeed(animationSpeed);
    m_mainAnimator->Play(Format("RewardReceiveFeedbackPrize{0:D2}", count));
}

void RewardReceiveFeedback::Stop()
{
    if (isActive())
        EndAnimation();
}

void RewardReceiveFeedback::OnCreate()
{
    m_mainAnimator = object().GetInChildren<Animator>();
    m_mainAnimator->OnEvent.Subscribe(this, [] { SoundEffectManager::Play("rewardFeedbackBoostShows"); });
    Application::OnPause.Subscribe(this, [this](bool paused) {
        if (paused)
            Stop();
    });
}

void RewardReceiveFeedback::Update()
{
    // With 0.6 it runs on the first update at or past 60 percent of the clip, and the exchange
    // keeps it from running again.
    if (m_earlierAnimationCallback && m_mainAnimator->normalizedTime() >= m_normalizedTimeToBackEarlier) {
        m_forceNotAnimating = true;
        std::exchange(m_earlierAnimationCallback, {})();
    }
    if (m_mainAnimator->isDone())
        Stop();
}

void RewardReceiveFeedback::EndAnimation()
{
    // Switched off first, so a showing that the callback starts with Animate is not hidden again.
    setActive(false);
    std::exchange(m_endCallback, {})();
}

} // namespace rummage
