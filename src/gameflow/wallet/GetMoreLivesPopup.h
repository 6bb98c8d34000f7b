// The popup "getMoreLives": a refill for coins, a life for a video, the lives bank, the player's mates and the sale of
// unlimited lives.
// It takes the flag "from_level", and closes not canceled once the player has lives, by itself when they are full.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class CoinCounter;
struct UnlimitedLivesOffer;

class GetMoreLivesPopup : public Popup {
public:
    /// Unlike other popups, it forgets the last opener's callback when a new opener gives none.
    void Show(const ClosedCallback& callback, const Params& params, bool immediate) override;

private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnHide() override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

    void BringCoinCounterToFront();
    void RefreshButtons();
    void RefreshUnlimitedLivesOffer();
    void WriteOfferDuration(const UnlimitedLivesOffer& offer);
    void RefreshLivesTimer();

    void Refill();
    void AskMates();
    void UseVoucher();
    void ShowRewardedVideo();
    void OnRewardedVideoEnded(bool completed);
    void ShowStorePopup();
    void OnStorePopupClosed();
    void BuyUnlimitedLives();

    Ref<Object> m_frame;
    Ref<CoinCounter> m_coinCounter;
    /// The main screen's, while it lies over this popup.
    Ref<CoinCounter> m_borrowedCounter;
    bool m_fromLevel = false;
};

} // namespace rummage
