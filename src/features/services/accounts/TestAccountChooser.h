// The face of TestAccountSignIn: a sheet of test accounts in place of a social network's own.
// Like a device's sheet it lies over everything, the busy overlay too. With a real sign-in installed it never shows.
#pragma once

#include "base/managers/ManagerBase.h"

namespace rummage {

class TestAccountChooser : public ManagerBase {
public:
    void Init() override;

private:
    void Update() override;
    void Open();
    void Cancel();
    void Close();

    Ref<Object> m_sheet;
};

} // namespace rummage
