// Receives the links with which the game is opened from outside, keeps the last and announces each.
// A listener that starts after this manager reads `url` for the link that it has missed.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/core/Event.h"

#include <string>

namespace rummage {

class DeepLinkManager : public ManagerBase, public Singleton<DeepLinkManager> {
public:
    static inline Event<const std::string&> OnLinkReceived;

    void Init() override;

    /// Hands in a link from any source. An empty one is ignored.
    void ReceiveUrl(std::string deepLink);

    /// Empty until a link arrives.
    const std::string& url() const { return m_url; }

private:
    void OnCreate() override;

    std::string m_url;
};

} // namespace rummage
