// The store's card for the free gift: its video button or its cooldown, the preview of the gift, and the gift's
// opening.
#pragma once

#include "ads/StoreRVManager.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace rummage {

class RewardOverlay;
class TooltipRewards;

class StoreRVBundle : public Component {
public:
    /// The gift opens under `overlayPanel`.
    void Init(Object& overlayPanel, Callback<> onGiftClaimed);
    void UpdateRVButtons();
    /// Reports it when the card offers a video and none can be shown.
    void TrySendVideoFailedEvent() const;

private:
    void Update() override;
    void PlayTooltipRewards();
    void PlayPrompt(const std::string& text);
    void OnVideoClicked();
    void OnDisabledClicked();
    void OnVideoEnded(bool completed);
    void OnGiftClaimed();

    Ref<Object> m_overlayPanel;
    Callback<> m_onGiftClaimed;
    Ref<Object> m_button;
    Ref<TooltipRewards> m_videoTooltipRewards;
    Ref<RewardOverlay> m_rewardOverlay;
    StoreRVManager::TooltipShowOption m_tooltipOption{};
};

} // namespace rummage
