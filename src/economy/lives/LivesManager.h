// The player's lives: spent on levels, recharged by the server clock, and stored as vouchers in the lives bank.
// The profile holds the data; these are the rules.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "engine/values/DateTime.h"
#include "profile/records/LifeVoucher.h"

#include <string>

namespace rummage {

class LivesManager : public ManagerBase, public Singleton<LivesManager> {
public:
    enum class State { INITIAL, WAITING, READY };

    /// The vouchers that rewards may fill, and those that team mates may.
    static constexpr int MAX_VOUCHERS = 10;
    static constexpr int MAX_VOUCHERS_WITH_HELPS = 15;

    static inline Event<const LifeVoucher&> OnVoucherAdded;
    static inline Event<> OnVoucherAmountChanged;
    static inline Event<const LifeVoucher&> OnConsumedVoucher;

    void Init() override;
    /// READY first catches up on the lives that came in the meantime.
    void SetState(State state);

    int maxLivesRechargeCap() const;
    TimeSpan rechargeInterval() const;
    /// Universal time: the server's, or the device's while that is unknown.
    DateTime GetTime() const;
    /// Zero while the lives are full or the server's time is unknown.
    TimeSpan timeToNextRecharge() const;
    /// The most negative span while the lives are full or the server's time is unknown.
    TimeSpan timeToFullRecharge() const;
    /// 1 right after a life came, falling to 0.
    float rechargeProgress() const;
    /// The lives in all vouchers.
    int livesBankBalance() const;
    /// Whether an unlimited period is running.
    bool hasUnlimitedLives() const;

    /// Takes the life that a level costs; false when there is none. Free during an unlimited period. Does not save.
    bool TryToTakeOneLife();
    /// Whether the last level was started during an unlimited period.
    bool isUsedUnlimitedLives() const { return m_isUsedUnlimitedLives; }
    /// Whether the last life was taken from above the cap.
    bool isBeyondMaxRechargeCap() const { return m_isBeyondMaxRechargeCap; }

    /// Starts or extends the unlimited period. Does not save.
    void GiveUnlimitedLives(int minutes);
    /// Checks no limit: callers keep to MAX_VOUCHERS or MAX_VOUCHERS_WITH_HELPS.
    void AddVoucher(LifeVoucher::SourceType sourceType, std::string sourceData, int count);
    /// Turns a voucher into lives, up to the cap; false when there is none at that index.
    bool ConsumeVoucher(int index);
    /// Up to the cap, but lives held above it stay. Does not save.
    void AddLivesUpToCap(int count);
    void DiscardOverchargedLives(bool isNeedSaveProfile);

private:
    void Update() override;
    bool isRecharging() const;
    void UpdateRecharge();
    void AddDueLives();
    void VerifyUnlimitedEndDate();

    State m_state = State::INITIAL;
    bool m_isUsedUnlimitedLives = false;
    bool m_isBeyondMaxRechargeCap = false;
};

} // namespace rummage
