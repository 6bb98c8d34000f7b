// The popup "endlessSale": six steps of the path joined by a trail. The next step is taken by a tap, collected when
// free and bought when paid, and the chain then moves one step on.
#pragma once

#include "app/windows/Popup.h"
#include "engine/core/Math.h"
#include "engine/values/Json.h"

#include <array>
#include <string>

namespace rummage {

class EndlessSaleElement;
class RewardReceiveFeedback;
class Text;

class EndlessSalePopup : public Popup {
public:
    static constexpr int SLOTS = 6;
    static constexpr float INITIAL_SCALE_DURATION = 0.25f;
    static constexpr float MOVE_DURATION = 0.35f;
    static constexpr float LAST_SCALE_DURATION = 0.5f;

protected:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnHide() override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;
    Object& animatingElement() const override { return *m_frame; }

private:
    void OnElementClicked(const std::string& product, bool isIAP, int step);
    void TakeFreeStep(int step);
    void BuyStep(const std::string& product);
    void OnPurchase(bool success);
    void StartAnimationSequence();
    void UpdateConnectivityPanels();
    bool HandleSFX(int index);
    void Shift();
    void HandleEndAnimation();
    void AnimateRemovePathForItem(int segment);
    Json SaleParameters() const;
    bool isFeedbackAnimating() const;
    EndlessSaleElement& ElementIn(int slot) const;

    Ref<Object> m_frame;
    std::array<Ref<Object>, SLOTS> m_saleElementsArray;
    std::array<Ref<Object>, SLOTS - 1> m_pathsArray;
    Ref<Text> m_timerText;
    Ref<Object> m_connectingOverlay;
    Vec3 m_initialScale{1};
    Ref<RewardReceiveFeedback> m_rewardFeedback;
    bool m_isFromMapIcon = false;
    std::string m_seasonalID;
    bool m_lockedElementsButton = false;
    bool m_refreshOnOnline = false;
    bool m_isAnimating = false;
    float m_animationTimer = 0;
    int m_markSFXCounter = 0;
    bool m_isSecondItemLocked = false;
    bool m_removeLastPath = false;
};

} // namespace rummage
