// The offer after a defeat: play on for coins, for a video or with a sale, or give up after seeing what that costs.
// It takes the ints "revivesCount", "pearlsCollected" and "coinsCollected", and "levelBadge". It closes canceled, or
// with "reviveType" and what the revive brings ("time", "lightningCount"); the game screen applies that.
#pragma once

#include "app/windows/Popup.h"
#include "store/StoreHooks.h"
#include "store/StoreProduct.h"

#include <memory>

namespace rummage {

class Level;
class LostItemsPanel;
class PressAndHoldDetector;

enum class PopupType { TIME_UP, COLLECTOR_FULL };

class ReviveOfferPopup : public Popup {
public:
    /// Seconds in which a finger that was still playing can buy nothing.
    static constexpr float IGNORE_INPUT_DURATION = 0.35f;

    PopupType type() const { return m_kind.type; }
    /// The seconds that coins or a sale would add.
    virtual int extraTimeReward() const { return 0; }
    /// For a banner of the carousel: runs the purchase and, if ReviveHooks::sales knows the product, revives.
    void Buy(std::string productId, PurchaseContext context, std::vector<StorePayout> payouts = {});

protected:
    struct Kind {
        PopupType type;
        // String ids
        const char* title;
        const char* sureTitle;
        const char* buyText;
        // Its names in analytics
        const char* name;
        const char* adName;
    };

    explicit ReviveOfferPopup(const Kind& kind) : m_kind(kind) { }

    /// `isNew` is false when the offer returns from under another popup.
    virtual void ShowRewards(bool /*isNew*/) { }
    /// The seconds that a video would add.
    virtual int videoTimeReward() const { return 0; }

    const Level& level() const;
    int reviveIteration() const { return m_reviveIteration; }
    /// Whether so much of the goals is missing that the video follows its other rules.
    bool isFarFromGoals() const;

private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnHide() override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

    void BeginOffer(const Params& params);
    void ShowConfirmation(bool show);
    bool acceptsInput() const;
    void setBlockedByAd(bool blocked);
    void CloseWithRevive(std::string reviveType, int time, Params result = {});

    void BuyWithCoins();
    void ReportCoinsSpent(int price, int lightningCount) const;
    void ShowStorePopup();

    bool IsRewardedVideoEnabled() const;
    void UpdateRVButton(bool onShow);
    void ShowRewardedVideo();
    void OnRewardedVideoEnded(bool completed);

    void GiveUp();

    void UpdateSales();
    void OnPurchaseComplete(bool success, const StoreProduct& product);

    void SeeBoard(bool held);

    const Kind& m_kind;
    Ref<Level> m_level;
    /// All that is seen; hidden while an ad plays.
    Ref<Object> m_offer;
    Ref<LostItemsPanel> m_lostItemsPanel;
    Ref<PressAndHoldDetector> m_background;
    std::unique_ptr<StoreCarousel> m_salesWrapper;

    int m_reviveIteration = 0;
    double m_shownAt = 0;
    bool m_tryToQuitOnce = false;
    bool m_blockedByAd = false;
    bool m_holdToSeeTheBoardPressed = false;
};

} // namespace rummage
