/*
 * Words its thanks for either a purchase or a free gift, and on closing hands the parameters it
 * was shown with back to its opener.
 */
#include "store/purchases/PurchaseFeedbackPopup.h"

#include "engine/graphics/Text.h"
#include "engine/ui/pointer/Input.h"

namespace rummage {

void PurchaseFeedbackPopup::OnShow(const Params& params)
{
    m_params = params;
    const bool isFreeGift = params.Get<bool>("isFreeGift");
    Bind<Text>("Title")->setText(
        StringManager::GetString(isFreeGift ? "purchaseFeedbackPopupFreeGiftTitle" : "purchaseFeedbackPopupTitle"));
    Bind<Text>("InfoText")
        ->setText(
            StringManager::GetString(isFreeGift ? "purchaseFeedbackPopupFreeGiftBody" : "purchaseFeedbackPopupBody"));
}

void PurchaseFeedbackPopup::OnUpdate()
{
    // Enter stands for the confirm button, and the back key is not looked at in the same update.
    if (Input::isEnterPressed())
        OnClick("ConfirmButton");
    else
        ClickOnBackKey();
}

void PurchaseFeedbackPopup::OnButtonClicked(const std::string& name)
{
    // Only CloseButton counts as cancelling.
    Close(name == "CloseButton", m_params);
}

} // namespace rummage
