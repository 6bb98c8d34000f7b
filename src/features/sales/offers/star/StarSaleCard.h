// One tier of the star sale's ladder in its popup: the stars towards its target, its coins, a padlock while the
// promotion is not bought, and the claim of its reward once it is.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <string>

namespace rummage {

class Animator;
class Button;
class Graphic;
class Text;

class StarSaleCard : public Component {
public:
    static constexpr float PROGRESS_FILL_ANIMATION_DURATION = 1.15f;
    static constexpr float BUTTON_SOUND_DELAY = 0.15f;

    /// `cardIndex` counts tiers from 0; a target below 1 counts as 1.
    void Init(int cardIndex, int currentStars, int requiredStars, int coinsAmount, bool hasPurchasedPromotion,
        bool isClaimed);
    /// Shows `stars` of the target, filling up over PROGRESS_FILL_ANIMATION_DURATION when animated.
    void SetProgress(int stars, bool animate = true);
    /// Marks the tier claimed; the first time, it plays the claim's feedback and grants it.
    void SetClaimed(bool isClaimed);
    /// The promotion has just been bought: the padlock opens, where it can be seen.
    void SetPromotionPurchased(bool hasPurchasedPromotion);
    void SetOnCardPressedCallback(Callback<> callback) { m_onCardPressed = std::move(callback); }
    void HideTooltips();
    /// The list has moved: a press that began it makes no click.
    void OnDragged() { m_isButtonSoundScheduled = false; }
    int requiredStars() const { return m_requiredStars; }

    bool canClaim() const;
    bool hasFullProgress() const { return m_currentStars >= m_requiredStars; }
    bool ShouldShowClaimButton() const;

protected:
    void OnCreate() override;
    void OnDisable() override { HideTooltips(); }
    void Update() override;

private:
    void OnPressed();
    void OnClaimButtonClicked();
    void ShowTooltip(bool reward);
    void ShowProgress(float fill, int stars);
    void RefreshClaimButtonState();
    void UpdateFill();
    bool isVisibleInViewport() const;

    int m_cardIndex = 0;
    int m_currentStars = 0;
    int m_requiredStars = 1;
    bool m_isClaimed = false;
    bool m_hasPurchasedPromotion = false;
    struct {
        float fromFill = 0;
        float toFill = 0;
        float timer = 0;
        int fromStars = 0;
        int toStars = 0;
        bool isAnimating = false;
    } m_progressAnimation;
    float m_claimAnimationTimer = -1;
    float m_lockedUnlockAnimationTimer = -1;
    float m_buttonSoundDelayTimer = 0;
    bool m_isButtonSoundScheduled = false;
    Callback<> m_onCardPressed;
    Ref<Animator> m_animator;
    Ref<Graphic> m_progressFill;
    Ref<Text> m_progressText;
    Ref<Object> m_lockedContainer;
};

} // namespace rummage
