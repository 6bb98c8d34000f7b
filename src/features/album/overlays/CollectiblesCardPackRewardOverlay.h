// A pack of two to five cards opened in front of the player: it opens on a tap, its cards turn over one after
// another with a badge on each new one, and a second tap sends them away: those already held as duplicates currency
// that flies to its counter, the new ones a moment later.
#pragma once

#include "features/album/AlbumCatalogue.h"
#include "features/album/overlays/CollectiblesRewardOverlay.h"

#include <deque>
#include <vector>

namespace rummage {

class CollectiblesCardElement;
class CollectiblesDuplicateCurrencyElement;

class CollectiblesCardPackRewardOverlay : public CollectiblesRewardOverlay {
public:
    static constexpr std::string_view TEMPLATE = "RewardOverlayCollectiblesCardPack";

    /// A hidden overlay that fills `parent`.
    static Ref<CollectiblesCardPackRewardOverlay> Create(Object& parent);

    void Init(Reward::Type rewardType, const std::string& rewardSource, Callback<> onClaimedCallback) override;
    void AnimateIn(bool useBackground) override;
    /// One diamond more on the counter, up to what the claim left.
    void CountDiamondIn();

private:
    float GetInAnimationDuration() const override { return ClipLength("Reward_collectiblescardpack_animation_in"); }
    float GetOutAnimationDuration() const override { return ClipLength("Reward_collectiblescardpack_animation_out"); }
    float GetOpenAnimationDuration() const override;
    void AnimateOpen() override;
    void AnimateClaim() override;
    void SetState(State state) override;
    void OnButtonClicked() override;
    void Update() override;
    void OnClipEvent(const std::string& event);

    void FlipNext();
    void SkipOpening();
    /// 1 to 4 for the packs of two to five cards; 0 for any other kind.
    int packIndex() const;

    std::vector<Card> m_distributedCards;
    std::vector<Ref<CollectiblesCardElement>> m_cards;
    std::vector<Ref<CollectiblesDuplicateCurrencyElement>> m_duplicateCurrency;
    std::deque<Ref<CollectiblesCardElement>> m_flipQueue;
    Ref<Object> m_currencyIcon;
    std::string m_currentOpenAnimation;
    float m_flipAnimationDuration = 0;
    int m_currency = 0;
    int m_currencyShown = 0;
};

/// The duplicates currency that one card is worth, as icons that fly to the counter one after another.
class CollectiblesDuplicateCurrencyElement : public Component {
public:
    static constexpr float FLY_OUT_ANIMATION_DURATION = 0.5f;
    static constexpr float FLY_OUT_ANIMATION_MIN_DELAY = 0;
    static constexpr float FLY_OUT_ANIMATION_MAX_DELAY = 0.15f;

    /// Shows the icons of a card of that rarity.
    void Init(int tier);
    bool isInitialized() const { return m_isInitialized; }
    /// Flies every icon to `locator`, whose animator plays "Feedback" at each arrival.
    void AnimateOut(Object& locator);

private:
    struct Flight {
        Ref<Object> icon;
        Vec3 start{0};
        float delay = 0; ///< Seconds before it leaves.
        float t = 0;
    };

    void Update() override;
    void Arrive(Object& icon);

    std::vector<Flight> m_flights;
    Ref<Object> m_locator;
    int m_tier = 0;
    bool m_isInitialized = false;
};

} // namespace rummage
