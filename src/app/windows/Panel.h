// A tab or section inside a screen, which calls its hooks.
#pragma once

#include "app/windows/Params.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace rummage {

class Panel : public Component {
public:
    virtual void Init() { }
    virtual void Show(const Params&) { }
    virtual void Hide() { }
    virtual void Refresh() { }
    virtual bool animating() const { return false; }
    /// Every button under the panel calls `handler` with its name.
    virtual void RegisterButtons(const Callback<const std::string&>& handler);
    /// No popup is open and the busy overlay is down.
    virtual bool IsInputEnabled() const;
    /// Whether a tap on its button of that name would be acted on now, rather than dropped.
    virtual bool TakesTap(const std::string& /*button*/) const { return IsInputEnabled(); }
};

} // namespace rummage
