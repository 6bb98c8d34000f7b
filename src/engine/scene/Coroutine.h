// Timed sequences written top to bottom. A member function that returns Coroutine may `co_await` a wait or another
// Coroutine, and runs once it is given to Component::StartCoroutine.
//
// Take its parameters by value, never make a capturing lambda a coroutine, and inside a `co_await` expression let
// lambdas capture by reference only (GCC 12 destroys other temporaries there twice).
#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace rummage {

class Wait;

/// One started coroutine together with those that it awaits.
class Routine : public Tracked {
public:
    /// It is not resumed again. A routine that stops itself runs on to its next wait.
    void Stop();

private:
    friend class Coroutine;
    friend class Coroutines;
    friend class Wait;

    std::coroutine_handle<> m_innermost;
    Wait* m_wait = nullptr;
    long long m_suspendedFrame = -1;
    bool m_stopped = false;
};

class [[nodiscard]] Coroutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) const noexcept { return self.promise().caller; }
        };

        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() { }
        void unhandled_exception() { failure = std::current_exception(); }

        Routine* routine = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Coroutine(Coroutine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) { }
    ~Coroutine();

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class Coroutines;
    explicit Coroutine(Handle handle) : m_handle(handle) { }

    Handle m_handle;
};

/// Something to `co_await`. It is asked once a frame, after every Update, from the next frame on.
class Wait {
public:
    virtual bool IsOver() = 0;

    bool await_ready() const { return false; }
    void await_suspend(Coroutine::Handle waiting);
    void await_resume() const { }

protected:
    ~Wait() = default;
};

class NextFrame final : public Wait {
public:
    bool IsOver() override { return true; }
};

/// Scaled seconds: it stands still while the game is paused.
class WaitSeconds final : public Wait {
public:
    explicit WaitSeconds(float seconds);
    bool IsOver() override;

private:
    double m_end;
};

class WaitUnscaledSeconds final : public Wait {
public:
    explicit WaitUnscaledSeconds(float seconds);
    bool IsOver() override;

private:
    double m_end;
};

/// Does not suspend if the condition already holds.
template <class Condition>
class WaitUntil final : public Wait {
public:
    explicit WaitUntil(Condition condition) : m_condition(std::move(condition)) { }
    bool IsOver() override { return m_condition(); }
    bool await_ready() { return IsOver(); }

private:
    Condition m_condition;
};

/// The coroutines of this run. Components reach it through StartCoroutine.
class Coroutines {
public:
    /// Runs `coroutine` up to its first wait. The answer is empty once it has ended or been stopped.
    static Ref<Routine> Start(const Owner& owner, Coroutine coroutine);
    static void StopAll(const Owner& owner);
    /// Resumes those whose wait is over. The engine calls it.
    static void Update();

private:
    struct Entry;
    struct Running;
    static Running& running();
    static void Resume(Entry& entry);
};

} // namespace rummage
