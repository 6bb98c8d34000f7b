// The popup "livesBankPopup": the lives stored for the player, claimed one at a time, each heart flying to the lives
// counter that the opener passes as "livesCounterIcon". It also offers the unlimited-lives sale while one runs, or
// leads a player without a team to one.
#pragma once

#include "app/windows/Popup.h"
#include "features/teams/bank/LivesBankList.h"

namespace rummage {

class LivesCounter;
class Text;
struct UnlimitedLivesOffer;

class LivesBankPopup : public Popup {
public:
    /// Shows it over the main screen, with hearts landing on `counter`.
    static void Open(LivesCounter& counter);

private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;
    void Update() override;

    void Refresh();
    /// Shows the sale's offer while lives are below the cap; true when a running sale takes the invitation's place.
    bool ShowUnlimitedLivesOffer();
    void OnVoucherSelected(int idx);
    void AskForLives();
    void OnTeamsJoinPopupClosed(bool canceled);
    void BuyUnlimitedLives();
    void OnUnlimitedLivesSalePurchaseComplete(bool success);

    LivesBankList m_list;
    Ref<Object> m_offlineContainer;
    Ref<Object> m_flyingHeartIconReference;
    bool m_lastIsOnline = false;
    Ref<LivesCounter> m_livesCounterReference;
    Ref<Object> m_unlimitedLivesContainer;
    Ref<Text> m_unlimitedLivesTimerText;
    Ref<Text> m_unlimitedLivesPriceText;
};

} // namespace rummage
