// Counts down, over the whole game, before the player is sent to the web shop. They may call it off.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Component.h"

namespace rummage {

class WebShopRedirectOverlay : public Component, public Singleton<WebShopRedirectOverlay> {
public:
    static constexpr int REDIRECTION_DELAY_SECONDS = 3;

    /// `onComplete` is told whether to redirect.
    void Show(Callback<bool> onComplete);
    void Hide(bool shouldRedirect);

private:
    void OnCreate() override;
    void Update() override;

    Callback<bool> m_closeCB;
    float m_secondsLeft = 0;
};

} // namespace rummage
