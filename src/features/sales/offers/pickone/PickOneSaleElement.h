// One of the pick-one sale's three places: the bundle it offers, that bundle's contents for this place, and its
// price on the buy button.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <string>

namespace rummage {

class Text;

class PickOneSaleElement : public Component {
public:
    /// (store product id, place): the buy button was tapped on a place with a bundle.
    using ClickCallback = Callback<const std::string&, int>;

    /// Place 0, 1 or 2; fills it in from the sale.
    void Init(ClickCallback callback, int index);
    /// Fills in the bundle of its place; a place without a bundle or product keeps its template's look.
    void InitProduct();
    /// The store product shown; empty when none.
    const std::string& productId() const { return m_productId; }

private:
    void OnButtonClicked();

    int m_index = -1;
    ClickCallback m_clickCallback;
    std::string m_productId;
    bool m_isBound = false;
};

} // namespace rummage
