// The screen "mixAndMatchSaleScreen": nine cards of the set on offer, of which the player picks at least the
// configured number and buys them as one bundle, priced by the pick. After each purchase the next set is dealt, until
// the window's purchases are used. It acts only on the set it dealt: once the window has moved on, it buys nothing.
#pragma once

#include "home/FadingScreen.h"
#include "profile/records/Reward.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class Button;
class MixAndMatchSaleCard;
class RewardOverlay;
class Countdown;
class Text;

class MixAndMatchSaleScreen : public FadingScreen {
public:
    static constexpr std::string_view NAME = "mixAndMatchSaleScreen";
    /// Numbered as the reports know them.
    enum class State {
        INITIAL = 0,
        FADING_IN = 1,
        IN_ANIMATION = 2,
        IDLE = 3,
        PURCHASING = 4,
        SHUFFLE = 5,
        FADING_OUT = 6
    };

    State state() const { return m_state; }
    /// Only while it is idle, with nothing over it.
    bool IsInputEnabled() const override;
    /// The picked cards, ascending.
    std::vector<int> GetSelectedIdx() const;

private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnButtonClicked(const std::string& name) override;
    void OnLanguageChanged(const std::string& languageID) override;
    void Update() override;
    /// It opens over the home screen as it stands, which does not cover the display first.
    bool fadesIn() const override { return false; }
    void RefreshVisual() override { SetState(State::FADING_IN); }
    void OnArrived() override;

    void SetState(State state);
    void ReportShown();
    void InitCardsWithCurrentSet();
    void CardClicked(int cardIdx);
    /// Swaps the buy button for its disabled twin below the least pick, and writes the texts and the price.
    void Refresh(bool withSounds);
    /// The set dealt is still the one on offer in a running window.
    bool isShownSetSelling() const;
    void TryPurchase();
    void OnPurchaseComplete(bool success);
    void OnPurchaseSuccessPopupClosed();
    void OnRewardOverlayEnded();

    State m_state = State::INITIAL;
    Ref<Object> m_content;
    Ref<RewardOverlay> m_rewardOverlayGenericGift;
    Ref<Countdown> m_countdown;
    Ref<Object> m_buyButton;
    Ref<Object> m_buyButtonDisabled;
    Ref<Text> m_priceText;
    Ref<Text> m_chooseTextContainer;
    Ref<Text> m_availableTextContainer;
    std::array<Ref<MixAndMatchSaleCard>, 9> m_mixAndMatchSaleCards;
    std::vector<int> m_selectedIdx;
    std::vector<Reward> m_lastPurchaseRewards;
    bool m_canPurchase = false;
    bool m_isFromMapIcon = false;
    /// The window and the set that the cards show.
    std::string m_shownSale;
    int m_shownSet = -1;
};

} // namespace rummage
