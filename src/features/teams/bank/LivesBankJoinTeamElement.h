// The lives bank's invitation to a team as a row of its list, for a screen that lists it among the vouchers. The
// bank's own popup and panel show theirs in their join-team container instead.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string_view>

namespace rummage {

class LivesBankJoinTeamElement : public Component {
public:
    static constexpr std::string_view PREFAB_PATH = "LivesBankJoinTeamElement";

    /// The row under `parent`; `clickCallback` hears a tap on any of its buttons.
    static Ref<LivesBankJoinTeamElement> Create(Object& parent, std::function<void()> clickCallback);

private:
    void Init(std::function<void()> clickCallback);
    void OnButtonClicked();

    std::function<void()> m_clickCallback;
};

} // namespace rummage
