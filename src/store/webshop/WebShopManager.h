// The game's shop on the web: sends the player there, and collects what they bought from the game server.
// It also decides when to introduce that shop, which is after the store was left without a purchase.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "store/webshop/WebShopTransaction.h"

#include <set>
#include <vector>

namespace rummage {

struct ServerReply;

class WebShopManager : public ManagerBase, public Singleton<WebShopManager> {
public:
    /// Where the store was left.
    enum class Trigger { MAIN_SCREEN, GAME_SCREEN };

    static constexpr int EXTRA_COINS_PERCENT = 10;

    /// With the total price of what has just been granted; 0 for gifts alone.
    static inline Event<float> OnPurchasesCompleted;
    /// The player is back from the browser.
    static inline Event<> OnReturned;

    void Init() override;

    static bool isEnabled();
    static bool ShouldShowShopItem();
    /// What the configuration says of the home screen's button, which stays away all the same.
    static bool ShouldShowMapButton();
    /// The first gift is on the day after this is first asked.
    static bool CanClaimFreeGift();

    /// `redirectCB` is told whether the player really leaves: they may call the countdown off.
    void GoToWebShop(Callback<bool> redirectCB = {});
    /// The home screen's button: the first press introduces the shop, and later ones go there.
    void HomeButtonClicked();

    void TryGetTransactions();
    /// Grants and confirms them, and answers their total price; none when there was nothing new to grant.
    std::optional<float> TryProcessTransactions();

    void ArmPopupTrigger(Trigger trigger) { m_armedTriggers.insert(trigger); }
    void ResetPopupTriggers() { m_armedTriggers.clear(); }
    bool IsGoingToTrigger(Trigger trigger) const;
    /// True, once, when the introduction is due.
    bool TriggerPopup(Trigger trigger);

private:
    void RedirectToWebShop();
    void OnFocus(bool hasFocus);
    void OnTransactions(const ServerReply& reply);
    bool WasGranted(const WebShopTransaction& transaction) const;

    bool m_linkOpened = false;
    bool m_gettingTransactions = false;
    std::vector<WebShopTransaction> m_transactionsToProcess;
    /// Of this run. A gift leaves no record, and comes again until its confirmation has got through.
    std::set<int> m_grantedIds;
    std::set<Trigger> m_armedTriggers;
};

} // namespace rummage
