// The store as a tab of the main screen. Its page is shown while the tab is in view.
#pragma once

#include "app/windows/Panel.h"
#include "store/page/StoreContent.h"

namespace rummage {

class StorePanel : public Panel {
public:
    /// Set while a button or code, and not a swipe, is moving the tabs.
    bool didNotUsedSwipe = false;

    StoreContent& content() const { return *m_storeContent; }

    void Show(const Params& params) override { m_storeContent->Show(params); }
    void Hide() override { m_storeContent->Hide(); }
    void Refresh() override { m_storeContent->Refresh(); }
    void UserScrolledToPanel(bool isStorePanel);

private:
    void OnCreate() override { m_storeContent = object().GetInChildren<StoreContent>(); }

    Ref<StoreContent> m_storeContent;
    bool m_isFocused = false;
};

} // namespace rummage
