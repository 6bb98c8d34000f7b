/*
 * Keeps the callback given to Show until the cancel button answers it with false or the countdown,
 * run in unscaled time, ends and answers true. The overlay is switched off before the answer goes
 * out.
 */
#include "store/webshop/WebShopRedirectOverlay.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/values/Checked.h"
#include "store/StoreReports.h"

namespace rummage {

void WebShopRedirectOverlay::OnCreate()
{
    Bind<Button>("CancelButton")->OnClick.Subscribe(this, [this] { Hide(false); });
}

void WebShopRedirectOverlay::Show(Callback<bool> onComplete)
{
    m_closeCB = std::move(onComplete);
    StoreReports::PopupShown(name());
    m_secondsLeft = REDIRECTION_DELAY_SECONDS + object().Get<Animator>()->LengthOf("In");
    setActive(true);
}

void WebShopRedirectOverlay::Hide(bool shouldRedirect)
{
    setActive(false);
    m_closeCB(shouldRedirect);
}

void WebShopRedirectOverlay::Update()
{
    m_secondsLeft -= Time::unscaledDeltaTime();
    if (m_secondsLeft <= 0)
        return Hide(true);
    // The time added for "In" is hidden by the cap: with 3.5 seconds left the ceiling is 4, and 3
    // is shown.
    Bind<Text>("CounterText")->setText(std::to_string(std::min(CeilToInt(m_secondsLeft), REDIRECTION_DELAY_SECONDS)));
}

} // namespace rummage
