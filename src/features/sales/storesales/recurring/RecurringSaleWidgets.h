// How a recurring sale is shown and sold: its home button, its overlay and its page in the carousels.
#pragma once

#include "features/sales/storesales/recurring/RecurringSaleManager.h"
#include "features/sales/storesales/widgets/SaleButton.h"
#include "home/HomeHooks.h"

namespace rummage {

class HomePanel;

/// The names by which one such sale is known. All are literals.
struct RecurringSaleNames {
    std::string_view slot; ///< In every list of hooks.
    HomeButton button;
    std::string_view overlay;
    std::string_view banner;
    std::string_view page;
    std::string_view reviveType;
};

class RecurringSaleButton : public SaleButton {
public:
    void Init() override;
    void RefreshOnShow() override;
    void OnClicked() override;
    int unlockLevel() const override { return m_sale.unlockLevel(); }
    bool forceHideNotification() const override { return m_sale.IsGoingToShowPopup(); }

protected:
    RecurringSaleButton(RecurringSaleManager& sale, std::string_view overlay);

private:
    Status status() const override;
    /// Both follow the options of the current segmented sale.
    std::optional<TimeSpan> countdown() const override;
    std::string discountText() const override;

    RecurringSaleManager& m_sale;
    std::string_view m_overlay;
};

/// Fills the sale's slots in the level, the home screen, the carousels and the revive offers.
void FillRecurringSaleSlots(RecurringSaleManager& sale, const RecurringSaleNames& names);

} // namespace rummage
