// "Save Progress": the cloud save's sign-in state, and sending, syncing or deleting the account's saved data.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"

namespace rummage {

class DebugSaveProgress : public DebugPopupBase {
public:
    std::string title() const override { return "Save Progress"; }

protected:
    void CreateControls(Object& parent) override;
};

} // namespace rummage
