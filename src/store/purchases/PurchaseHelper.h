// The one way to start a purchase. It covers the screen until the store has answered, and shows the failure popup.
//
//     PurchaseHelper::Start("coinPack01", {}, {this, [this](bool success) { if (success) … "purchaseFeedback" … }});
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Component.h"
#include "store/StoreProduct.h"

#include <string>
#include <vector>

namespace rummage {

class PurchaseHelper : public Component, public Singleton<PurchaseHelper> {
public:
    /// (success, product, context). The product has its id even when the store does not know it.
    using CompleteCallback = Callback<bool, const StoreProduct&, const PurchaseContext&>;

    /// Calls back exactly once: after the grant, or when the failure popup has closed. That popup hides the one
    /// beneath, which is then shown again with no parameters. A sale's own contents, `dynamicPurchasePayout`, are
    /// granted after the catalogue's, even if the game is killed in between.
    static void Start(std::string productID, PurchaseContext context, CompleteCallback onComplete,
        std::vector<StorePayout> dynamicPurchasePayout = {});

private:
    struct Parameters {
        std::string productID;
        PurchaseContext context;
        CompleteCallback onComplete;
        std::vector<StorePayout> dynamicPurchasePayout;
    };

    void Initiate();
    void OnResult(bool success, const StoreProduct& product, const PurchaseContext& context);
    void ShowFailure(const StoreProduct& product, const PurchaseContext& context);

    Parameters m_parameters;
    bool m_initializedOffline = false;
};

} // namespace rummage
