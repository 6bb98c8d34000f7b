/*
 * Moves a heart from where it stands to a lives counter, then announces the landing and destroys
 * the heart's object. FlyTo records the start, the target and the voucher index, and Update does
 * the rest frame by frame. An index below 0 means no flight, so Update idles before FlyTo.
 */
#include "features/teams/bank/LivesBankFlyingIcon.h"

#include "base/Easing.h"
#include "economy/counters/LivesCounter.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace rummage {

void LivesBankFlyingIcon::FlyTo(LivesCounter& livesCounterReference, int index)
{
    const RectTransform& icon = *object().Get<RectTransform>();
    m_livesCounterReference = &livesCounterReference;
    m_flyStartPosition = object().position();
    // The target is taken once, so a counter that moves later is not followed. The start's z is
    // kept, which leaves the flight in its own plane.
    m_flyEndPosition = Vec3(livesCounterReference.locationToFly().center(), m_flyStartPosition.z);
    m_flyStartPivot = icon.pivot();
    m_flyEndPivot = Vec2(0.5f);
    m_timer = 0;
    m_index = index;
}

void LivesBankFlyingIcon::Update()
{
    if (m_index < 0)
        return;
    m_timer += Time::unscaledDeltaTime();
    object().setPosition(
        Easing::Apply(m_flyStartPosition, m_flyEndPosition, m_timer, FLY_DURATION, Easing::IN_OUT_QUADRATIC, 1));
    // The pivot slides to the centre along with the position: from x 0.25 it is 0.375 at half
    // time.
    object().Get<RectTransform>()->setPivot(
        m_flyStartPivot + (m_flyEndPivot - m_flyStartPivot) * std::clamp(m_timer / FLY_DURATION, 0.f, 1.f));
    if (m_timer < FLY_DURATION)
        return;
    // A counter that has gone with its screen takes no bump; the life has landed all the same.
    if (m_livesCounterReference)
        m_livesCounterReference->OnIncome();
    // Raised while the index still stands, because listeners read index() to know which voucher
    // has landed.
    OnEnded.Raise(*this);
    m_index = -1;
    object().Destroy();
}

} // namespace rummage
