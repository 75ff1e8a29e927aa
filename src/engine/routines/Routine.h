#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace dusk {

struct RunningRoutine;

/// What every coroutine of a routine knows: the routine it belongs to, and the coroutine that awaits it.
struct TaskPromiseBase {
    struct ResumeCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
            return finished.promise().Caller;
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { Failure = std::current_exception(); }

    RunningRoutine* Owner = nullptr;
    std::coroutine_handle<> Caller = std::noop_coroutine();
    std::exception_ptr Failure;
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    void return_value(T value) { Result = std::move(value); }
    std::optional<T> Result;
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    void return_void() {}
};

/// A coroutine on the main thread. It does nothing until it is started as a routine or awaited by another task.
///
/// Take parameters by value and do not use a capturing lambda: neither references nor captures live in the frame.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : TaskPromise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (_frame) {
            _frame.destroy();
        }
    }

    bool await_ready() const { return false; }

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        _frame.promise().Owner = caller.promise().Owner;
        _frame.promise().Caller = caller;
        return _frame;
    }

    T await_resume() {
        if (_frame.promise().Failure) {
            std::rethrow_exception(_frame.promise().Failure);
        }
        if constexpr (!std::is_void_v<T>) {
            return std::move(*_frame.promise().Result);
        }
    }

private:
    friend class RoutineScheduler;

    explicit Task(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

using Routine = Task<void>;

/// Suspends a routine until a later frame; made by `Seconds`, `NextFrame`, `Until` and `While`.
struct [[nodiscard]] RoutineWait {
    float Duration = 0;
    std::function<bool()> Condition;

    bool await_ready() const { return Condition && Condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        Park(*waiting.promise().Owner, waiting);
    }
    void await_resume() const {}

    void Park(RunningRoutine& routine, std::coroutine_handle<> waiting);
};

/// Waits that much game time, and at least until the next frame.
inline RoutineWait Seconds(float duration) {
    return {duration, nullptr};
}

inline RoutineWait NextFrame() {
    return Seconds(0);
}

/// Goes on at once if the condition holds, else checks it every frame.
inline RoutineWait Until(std::function<bool()> condition) {
    return {0, std::move(condition)};
}

inline RoutineWait While(std::function<bool()> condition) {
    return Until(std::not_fn(std::move(condition)));
}

/// Names a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;
    /// Harmless when the routine has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> _routine;
};

/// Starts a routine that no component hosts: it outlives scenes and ignores the time scale.
RoutineHandle StartDetached(Routine routine);

} // namespace dusk
