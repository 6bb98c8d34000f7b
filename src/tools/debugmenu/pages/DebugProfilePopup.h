// "Profile": the saved level and item-packs level, attempts, lives, coins and boosters, the timed free periods, life
// vouchers, a few dates and flags, and the item art override; also resets the whole profile or copies it.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"

namespace rummage {

class DebugValueControl;

class DebugProfilePopup : public DebugPopupBase {
public:
    std::string title() const override { return "Profile"; }
    std::set<std::string> keywords() const override;
    /// Counts the free periods down while the page is open.
    void Update() override;

    /// The profile's document as compact text, without the server token, which is the player's credential.
    static std::string CopiedProfile();

protected:
    void CreateControls(Object& parent) override;

private:
    void CreateLevelRows(Object& parent);
    void CreateBalanceRows(Object& parent);
    void CreatePeriodRows(Object& parent);
    void CreateVoucherRows(Object& parent);
    void CreateFlagRows(Object& parent);

    std::vector<Ref<DebugValueControl>> m_periods;
};

} // namespace rummage
