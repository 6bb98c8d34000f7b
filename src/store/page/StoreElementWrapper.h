// The part of a product tile that depends on what it sells. This base shows nothing.
// A sale derives its own, and hands it out through StoreHooks::tileContents.
#pragma once

#include "profile/records/StorePayout.h"

#include <vector>

namespace rummage {

class StoreElementWrapper {
public:
    virtual ~StoreElementWrapper() = default;

    /// First in each refresh: the moment to give the tile its product, discount, countdown or rewards.
    virtual void Prepare() { }
    /// Last in each refresh that found the product, once the price is written.
    virtual void Show(const std::vector<StorePayout>& /*payouts*/) { }
    /// Also once from the tile's Init.
    virtual void OnLanguageChanged() { }
    virtual void Update() { }
};

} // namespace rummage
