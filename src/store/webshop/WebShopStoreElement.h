// The web shop's entry on the store page: its coin bonus, and a button that says when the daily gift is waiting.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class WebShopStoreElement : public Component {
private:
    void OnCreate() override;
    void Update() override;

    Ref<Object> m_webShopButton;
    Ref<Object> m_webShopGiftButton;
};

} // namespace rummage
