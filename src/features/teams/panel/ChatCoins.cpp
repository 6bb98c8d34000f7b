/*
 * Pays coins and flies them from the chat to the counter. Start books the payment, adds it to a
 * count shared by all chats and creates the effect. Animator events then light the glow and
 * release the coin, and Update moves it until it lands. Landing takes its coins off the shared
 * count and calls the owner back. Update must be called each frame for coins to move.
 */
#include "features/teams/panel/ChatCoins.h"

#include "app/TimeScalerManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/tweens/AnimatorEventDispatcher.h"
#include "base/Easing.h"
#include "engine/core/PerRun.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/templates/Templates.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"

namespace rummage {
namespace {

PerRun<int> s_coinsInFlight;

} // namespace

ChatCoins::ChatCoins(Object& parent, std::function<Vec3()> target, std::function<void()> onLanded)
    : m_parent(&parent), m_target(std::move(target)), m_onLanded(std::move(onLanded))
{
    AnimatorEventDispatcher::OnEvent.Subscribe(this, [this](Animator& animator) { OnAnimatorEvent(animator); });
}

ChatCoins::~ChatCoins()
{
    // Coins still flying are taken off the shared count, or the counter would go on leaving them
    // out after this chat is gone. They are already paid, so nothing is lost. existing() is used
    // so that no count is made just for this.
    if (int* inFlight = s_coinsInFlight.existing()) {
        for (const Flight& flight : m_flights)
            *inFlight -= flight.coins;
    }
}

int ChatCoins::coinsInFlight()
{
    return *s_coinsInFlight;
}

float ChatCoins::Start(int coins, Vec3 from)
{
    // Paid before it flies, so that a kill on the way neither loses the coins nor pays them twice.
    Profile::instance().player().coins += coins;
    Profile::Save();
    *s_coinsInFlight += coins;
    Object& holder = m_parent->AddChild("CoinFromHelp");
    holder.setPosition(from);
    const Ref<Object> effect = Templates::Instantiate("CoinsAdded", holder);
    Flight flight{.holder = &holder,
        .animator = effect->Get<Animator>(),
        .glow = effect->Find("Glow"),
        .coins = coins,
        .from = from};
    if (flight.glow)
        flight.glow->setActive(false);
    // Hung on the parent, not on the holder, so the text stays where the coin started.
    const Ref<Object> label = Templates::Instantiate("CoinsAddedText", *m_parent);
    label->setPosition(from);
    if (Text* text = label->GetInChildren<Text>())
        text->setText(fmt::format("+{}", coins));
    SoundEffectManager::Play("teamsCoinFly");
    // Read before the push, after which the list is never empty.
    const bool isFirst = m_flights.empty();
    m_flights.push_back(std::move(flight));
    // Nothing has been shown yet, so the whole animation counts: a length of 2 s gives a flight of
    // 4 s, and 0.7 of that is 2.8 s.
    return isFirst ? 0.7f * TotalDuration(m_flights.back()) : 0.f;
}

// Twice what is left of the animation after the wait: length 2 s with 0.5 s shown gives 3 s.
// showingTime stops growing at take-off, so the result then holds still.
float ChatCoins::TotalDuration(const Flight& flight) const
{
    const float length = flight.animator ? flight.animator->length() : 0;
    return std::max(0.f, length - flight.showingTime) * 2;
}

void ChatCoins::OnAnimatorEvent(Animator& animator)
{
    for (Flight& flight : m_flights) {
        // The dispatcher reports other animators as well; only those of this chat's coins count.
        if (flight.animator.get() != &animator)
            continue;
        if (flight.events == 0 && flight.glow)
            flight.glow->setActive(true);
        else if (flight.events == 1) {
            flight.flyTimer = 0;
            flight.isFlying = true;
        }
        ++flight.events;
    }
}

void ChatCoins::Update(float seconds)
{
    // Goes backwards because Destroy erases from the list: the flights that shift down have
    // already been handled.
    for (size_t i = m_flights.size(); i-- > 0;) {
        Flight& flight = m_flights[i];
        if (!flight.isFlying) {
            flight.showingTime += seconds;
            continue;
        }
        flight.flyTimer += seconds;
        const float total = TotalDuration(flight);
        if (flight.flyTimer <= total) {
            // The target is asked for again each frame, so the coin follows a counter that moves.
            flight.holder->setPosition(Easing::Apply(flight.from, m_target(), flight.flyTimer, total, Easing::IN_SINE));
            continue;
        }
        Land(flight);
        Destroy(i);
    }
}

void ChatCoins::LandAll()
{
    while (!m_flights.empty()) {
        Land(m_flights.back());
        Destroy(m_flights.size() - 1);
    }
}

void ChatCoins::Land(const Flight& flight)
{
    *s_coinsInFlight -= flight.coins;
    SoundEffectManager::Play("teamsCoinBarFeedback");
    if (m_onLanded)
        m_onLanded();
    TimeScalerManager::instance().OnSpeedupSequenceEnded();
}

void ChatCoins::Destroy(size_t index)
{
    if (m_flights[index].holder)
        m_flights[index].holder->Destroy();
    m_flights.erase(m_flights.begin() + std::ptrdiff_t(index));
}

} // namespace rummage
