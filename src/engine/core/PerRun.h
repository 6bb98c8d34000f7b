// State that is global to one run of the game: made on first use, destroyed when the engine stops.
// Every static that changes is one of these, so that a second run in the same process starts clean.
#pragma once

namespace rummage {

class PerRunBase {
public:
    /// Destroys every value, the newest first.
    static void ResetAll();

protected:
    constexpr PerRunBase() = default;
    ~PerRunBase() = default;
    void Enlist();

private:
    virtual void Reset() = 0;
};

/// Give it static storage: `static PerRun<State> s_state;`.
template <class T>
class PerRun final : PerRunBase {
public:
    constexpr PerRun() = default;
    PerRun(const PerRun&) = delete;

    T& operator*()
    {
        if (!m_value) {
            m_value = new T();
            Enlist();
        }
        return *m_value;
    }
    T* operator->() { return &**this; }

    /// The value if this run has used it, without making it.
    T* existing() const { return m_value; }

private:
    void Reset() override
    {
        delete m_value;
        m_value = nullptr;
    }

    T* m_value = nullptr;
};

} // namespace rummage
