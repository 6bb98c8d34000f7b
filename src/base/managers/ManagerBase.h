// A service that lives for the whole run. Its module adds it with Scene::AddManager; InitializationManager starts it.
// class LivesManager : public ManagerBase, public Singleton<LivesManager>
#pragma once

#include "engine/core/Singleton.h"
#include "engine/scene/Component.h"

namespace rummage {

class ManagerBase : public Component {
public:
    /// The one-time start-up. Its Update is called before this too.
    virtual void Init() = 0;

    /// Set by the manager itself, almost always as the last step of Init.
    bool initialized() const { return m_initialized; }
    /// Lower starts first; equals start in the order in which they were added, so after the modules below them.
    int initializationPriority() const { return m_initializationPriority; }
    /// Whether its Init is heavy enough to get a frame to itself.
    bool IsLoadInSingleFrame() const { return m_isLoadInSingleFrame; }

protected:
    int m_initializationPriority = 0;
    bool m_isLoadInSingleFrame = false;
    bool m_initialized = false;
};

} // namespace rummage
