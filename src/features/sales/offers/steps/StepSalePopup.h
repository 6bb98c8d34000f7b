// The popup of a path of steps: six of them joined by a trail. The next step is taken by a tap, collected when free
// and bought when paid, and the chain then shifts one step on. A sale's popup names its sale and its few differences.
#pragma once

#include "app/windows/Popup.h"
#include "engine/core/Math.h"
#include "engine/values/Json.h"

#include <array>
#include <string>
#include <string_view>

namespace rummage {

class RewardReceiveFeedback;
class StepSale;
class StepSaleElement;
struct StepSaleLook;
class Countdown;
class Text;

class StepSalePopup : public Popup {
public:
    static constexpr int SLOTS = 6;
    static constexpr float INITIAL_SCALE_DURATION = 0.25f;
    static constexpr float MOVE_DURATION = 0.35f;
    static constexpr float LAST_SCALE_DURATION = 0.5f;

protected:
    /// How the reward feedback of a taken step plays.
    struct Feedback {
        /// Of the animation, 0 to 1, at which the shift starts.
        float earlierAt = 0.15f;
        float speed = 2;
        /// It shows what the element showed, rather than a new draw of the step's rewards.
        bool showsElementRewards = false;
    };

    virtual StepSale& sale() const = 0;
    virtual const StepSaleLook& look() const = 0;
    /// The name of the step element's object in each slot.
    virtual std::string_view elementName() const = 0;
    virtual Feedback feedback() const = 0;
    /// "saleId", "saleName" and, where it has one, "saleSeasonalName": of its free claims and its purchases.
    virtual Json SaleParameters() const = 0;
    bool isFromMapIcon() const { return m_isFromMapIcon; }

    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnHide() override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;
    Object& animatingElement() const override { return *m_frame; }

private:
    void ShowSteps();
    void OnElementClicked(const std::string& product, bool isIAP, int step);
    void TakeFreeStep(int step);
    void BuyStep(const std::string& product);
    void OnPurchase(bool success, int bought);
    void PlayFeedback(int step);
    void StartAnimationSequence();
    void UpdateConnectivityPanels();
    bool HandleSFX(int index);
    void Shift();
    void HandleEndAnimation();
    void AnimateRemovePathForItem(int segment);
    bool isFeedbackAnimating() const;
    bool isShownSaleSelling() const;
    Object& ElementObjectIn(int slot) const;
    StepSaleElement& ElementIn(int slot) const;

    Ref<Object> m_frame;
    std::array<Ref<Object>, SLOTS> m_saleElementsArray;
    std::array<Ref<Object>, SLOTS - 1> m_pathsArray;
    Ref<Countdown> m_countdown;
    Ref<Object> m_connectingOverlay;
    Vec3 m_initialScale{1};
    Ref<RewardReceiveFeedback> m_rewardFeedback;
    std::string m_shownSale;
    bool m_isFromMapIcon = false;
    bool m_lockedElementsButton = false;
    bool m_refreshOnOnline = false;
    bool m_isAnimating = false;
    float m_animationTimer = 0;
    int m_markSFXCounter = 0;
    bool m_isSecondItemLocked = false;
    bool m_removeLastPath = false;
};

} // namespace rummage
