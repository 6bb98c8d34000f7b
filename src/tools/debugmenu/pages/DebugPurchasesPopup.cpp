/*
 * Lists the purchases recorded in the profile, one card each, under buttons that clear the record
 * or copy the store's products. The list comes from the profile and the copied ids from the store,
 * so a reset leaves the copied text unchanged.
 */
#include "tools/debugmenu/pages/DebugPurchasesPopup.h"

#include "engine/Application.h"
#include "profile/Profile.h"
#include "profile/purchases/ProfilePurchases.h"
#include "store/StoreManager.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugChoiceControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugpages/common/DebugCountedList.h"

#include <fmt/core.h>

namespace rummage {

std::string DebugPurchasesPopup::ProductList()
{
    const StoreProductCollection* products = StoreManager::products();
    std::string list;
    // A null collection fails the condition at once and gives an empty text. Indices count from 0,
    // so the first line starts with "0,".
    for (size_t i = 0; products && i < products->all.size(); ++i)
        list += fmt::format("{},{}\n", i, products->all[i].id);
    return list;
}

void DebugPurchasesPopup::CreateControls(Object& parent)
{
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            // The page is reloaded only after the reset, so that its list is built from the
            // emptied record.
            Profile::instance().previousPurchases().Reset();
            Profile::Save();
            Reload();
            ShowToast("Purchases were reset");
        },
        true);
    DebugButtonControl::Create(
        parent, "Enumerate Products",
        [this] {
            Application::setClipboard(ProductList());
            ShowToast("Products list copied to clipboard");
        },
        false, true);
    DebugSpacerControl::Create(parent);

    CreateCountedList(parent, Profile::instance().previousPurchases().purchases, "{0} Item{1} Purchased",
        "No Items Purchased", [](Object& rows, const ProfilePurchases::Purchase& purchase, bool isFirst, bool) {
            // The gap goes before a card instead of after it, so none trails the last one.
            if (!isFirst)
                DebugSpacerControl::Create(rows);
            DebugLabelControl::Create(rows, DebugChoiceControl::TitleCaseWords(purchase.product), {.isTop = true});
            // Two decimals are kept, so a price of 4.5 reads "$4.50".
            DebugLabelControl::Create(rows, DebugLabelControl::FormatDate(purchase.date),
                {.text = fmt::format("${:.2f}", purchase.price.ToDouble()),
                    .style = DebugLabelControl::Style::CAPTION,
                    .isBottom = true});
        });
}

} // namespace rummage
