// Starts the scene's managers by priority, a few each frame so that the loading bar keeps moving.
// It lives for the whole run, so it also hosts coroutines that must outlive the window that starts them.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/core/Event.h"

namespace rummage {

class InitializationManager : public Component, public Singleton<InitializationManager> {
public:
    static constexpr int MANAGERS_PER_FRAME = 5;

    static inline Event<const std::string&> OnManagerLoadingStarted;
    static inline Event<const std::string&> OnManagerLoadingEnded;
    static inline Event<> OnManagersInitialized;

    /// Collects the managers and begins; only the first call counts. Called after this frame's step, it starts the
    /// first managers at once, since this frame has started none.
    void Init();

    bool initializing() const { return m_state == State::INITIALIZING; }
    /// Every Init has returned, though a manager may still be waiting for a reply.
    bool done() const { return m_state == State::DONE; }
    /// 0 to 1.
    float progress() const;

    /// In start order.
    template <class T>
    std::vector<T*> GetManagersOfType() const
    {
        std::vector<T*> found;
        for (const Ref<ManagerBase>& manager : m_managers) {
            if (T* typed = dynamic_cast<T*>(manager.get()))
                found.push_back(typed);
        }
        return found;
    }

private:
    enum class State { IDLE, INITIALIZING, DONE };

    void Update() override;
    void StartChunk();
    bool IsNextInSingleFrame() const;
    void StartNext();

    std::vector<Ref<ManagerBase>> m_managers;
    State m_state = State::IDLE;
    size_t m_index = 0;
    int64_t m_steppedFrame = -1;
};

} // namespace rummage
