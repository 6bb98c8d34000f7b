/*
 * Keeps a coin number on the screen in one of two ways: copied from the profile, or counted up
 * over a fixed time while coins land. Both write through Set, whose stored number tells whether
 * the text is out of date and where a count begins. Counting goes first in Update, so that
 * automatic updating does not jump ahead to the final balance there.
 */
#include "economy/counters/CoinCounter.h"

#include "economy/EconomyHooks.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/graphics/UIParticles.h"
#include "engine/scene/Time.h"
#include "engine/templates/Properties.h"
#include "engine/ui/Button.h"
#include "engine/values/Checked.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"

#include <algorithm>

namespace rummage {

void CoinCounter::setAutoUpdate(bool autoUpdate)
{
    m_autoUpdate = autoUpdate;
    if (autoUpdate)
        Refresh();
}

void CoinCounter::Refresh()
{
    // Summed in 64 bits and clamped at the end; a negative answer from a feature counts as zero. A
    // balance of 500 with 120 still to arrive shows 380.
    int64_t hidden = 0;
    for (const auto& feature : EconomyHooks::coinsNotYetShown)
        hidden += std::max(feature.value(), 0);
    if (const int coins = ClampToInt(int64_t{Profile::instance().player().coins} - hidden); coins != m_displayedValue)
        Set(coins);
}

void CoinCounter::Set(int count)
{
    m_displayedValue = count;
    m_text->setText(std::to_string(count));
}

void CoinCounter::AnimateCounting(int countToAdd, Callback<> callback)
{
    m_animationFinishCallback = std::move(callback);
    m_animationAmountToAdd = countToAdd;
    SetState(State::INCREMENTING);
}

void CoinCounter::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    m_animationStartDisplayedValue = m_displayedValue;
}

void CoinCounter::PlayFeedback(bool withSpark)
{
    if (auto* animator = object().Get<Animator>())
        animator->Play("TopBarCoinsWalletPurchaseFeedback");
    if (const auto spark = Find<UIParticles>("CoinBarSpark"); spark && withSpark)
        spark->Play();
}

void CoinCounter::BringToFront(bool value, Object* parent)
{
    if (value && parent) {
        // The index is noted only under the original parent, so a second move, from one front
        // parent to another, does not overwrite the place to return to.
        if (m_initialParent == object().parent())
            m_initialSiblingIndex = object().siblingIndex();
        object().SetParent(*parent, true);
    } else if (!value && m_initialParent && m_initialParent != object().parent()) {
        object().SetParent(*m_initialParent, true);
        object().setSiblingIndex(m_initialSiblingIndex);
    }
}

void CoinCounter::ReadProperties(Properties& properties)
{
    properties.Read("autoUpdate", m_autoUpdate);
}

void CoinCounter::OnCreate()
{
    m_text = Bind<Text>("Label");
    m_initialParent = object().parent();
}

void CoinCounter::OnStart()
{
    auto* button = object().Get<Button>();
    if (!button)
        return;
    // By now its window has routed the button to itself, as it does every button.
    button->OnClick.Clear();
    // The choice is made at the tap, so callbacks set after this still take effect.
    button->OnClick.Subscribe(
        this, [this] { (m_customActionCallback ? m_customActionCallback : m_mainActionCallaback)(); });
}

void CoinCounter::OnEnable()
{
    if (m_autoUpdate)
        Refresh();
}

void CoinCounter::Update()
{
    if (m_state == State::INCREMENTING)
        UpdateCounting();
    else if (m_autoUpdate)
        Refresh();
}

void CoinCounter::UpdateCounting()
{
    const int64_t start = m_animationStartDisplayedValue;
    // An amount of zero or less ends here on the first update.
    if (m_displayedValue >= ClampToInt(start + m_animationAmountToAdd)) {
        // The state is reset and the callback moved out before it runs, so it may start another
        // count without this one undoing it.
        SetState(State::IDLE);
        std::exchange(m_animationFinishCallback, {})();
        return EconomyHooks::coinsShown();
    }
    // From 100 with 50 to add, half the time gives 25 and shows 125. The minimum below keeps a
    // late frame from overshooting.
    const int counted = FloorToInt(double{m_timer} * m_animationAmountToAdd / FEEDBACK_COINS_ANIMATION_TOTAL_TIME);
    Set(ClampToInt(start + std::min(counted, m_animationAmountToAdd)));
    m_timer += Time::unscaledDeltaTime();
}

} // namespace rummage
