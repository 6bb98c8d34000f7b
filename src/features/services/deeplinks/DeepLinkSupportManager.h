// Finds a support compensation code in each link that opens the game ("...support=CODE") and keeps the last for the
// home screen, which offers it for redeeming once.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/core/Event.h"

#include <string>

namespace rummage {

class DeepLinkSupportManager : public ManagerBase, public Singleton<DeepLinkSupportManager> {
public:
    /// With the code of every link that carries one, also an empty code.
    static inline Event<const std::string&> OnSupportCodeReceived;

    void Init() override;

    /// The code of the last link; empty when it had none.
    const std::string& code() const { return m_code; }
    bool IsGoingToShowPopup() const { return !m_code.empty() && !m_popupShown; }
    /// As IsGoingToShowPopup, and true only once for a link.
    bool HandlePopup();

private:
    void ProcessLink(const std::string& link);

    std::string m_code;
    bool m_popupShown = false;
};

} // namespace rummage
