#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Ref.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// Long sequences are coroutines, stepped once per frame after Update:
//
//     Routine Door::Swing() {
//         co_await Seconds(0.5f);
//         co_await While(DialogueScript::IsEnabled);
//         co_await Creak(); // another routine, run to its end
//     }
//
// Pass arguments by value (std::string, not string_view), and never make a capturing lambda a coroutine. g++ 12
// destroys the members of an aggregate or lambda twice when it is created inside a co_await expression, and miscompiles
// co_await inside a condition: give such values a name in a statement of their own.

namespace engine {

namespace detail {

/// One launched routine with the chain of routines it awaits.
struct Strand;

struct PromiseBase {
    struct ReturnToCaller {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
            return finished.promise().caller;
        }
        void await_resume() noexcept {}
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr exception;
};

template <class T>
struct PromiseResult : PromiseBase {
    void return_value(T value) { result = std::move(value); }
    std::optional<T> result;
};

template <>
struct PromiseResult<void> : PromiseBase {
    void return_void() {}
};

/// Something to wait for, asked once a frame from the next frame on.
class Wait {
public:
    virtual bool IsOver() = 0;

    bool await_ready() { return false; }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() {}

protected:
    ~Wait() = default;
};

} // namespace detail

/// A coroutine with a result. It does nothing until it is awaited or launched.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::PromiseResult<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (frame_)
            frame_.destroy();
    }

    bool await_ready() { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        frame_.promise().caller = caller;
        return frame_;
    }
    T await_resume() {
        if (frame_.promise().exception)
            std::rethrow_exception(frame_.promise().exception);
        if constexpr (!std::is_void_v<T>)
            return std::move(*frame_.promise().result);
    }

private:
    friend struct detail::Strand;
    explicit Task(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

using Routine = Task<void>;

/// Watches a launched routine. An empty handle is not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::Strand> strand) : strand_(std::move(strand)) {}

    /// False once it has ended or been stopped. A handle is assigned only after the routine's first step.
    bool IsRunning() const;

    /// It is never resumed again. Stopped from inside itself, it runs on as far as its next wait.
    void Stop();

private:
    std::weak_ptr<detail::Strand> strand_;
};

/// The scheduler. Game code launches with Component::StartRoutine or StartTask.
namespace Routines {

/// Runs the first step at once. An exception that leaves a routine is thrown on to whoever stepped it.
RoutineHandle Start(Routine routine, const Object* owner);
void StopOwnedBy(const Object* owner);
void StopAll();

/// Steps every routine that has not yet run this frame, oldest first.
void Step();

} // namespace Routines

/// Launches a task that belongs to no component and so outlives scenes. Its result is dropped.
template <class T>
RoutineHandle StartTask(Task<T> task) {
    constexpr auto run = [](Task<T> inner) -> Routine { co_await inner; };
    return Routines::Start(run(std::move(task)), nullptr);
}

class [[nodiscard]] NextFrame final : public detail::Wait {
    bool IsOver() override { return true; }
};

/// Counts this frame's delta and each later one until the time is used up, so it lasts at least one frame.
class [[nodiscard]] Seconds final : public detail::Wait {
public:
    explicit Seconds(float seconds) : left_(seconds - Clock::Delta()) {}

private:
    bool IsOver() override { return std::exchange(left_, left_ - Clock::Delta()) <= 0; }

    float left_;
};

/// Waits as long as the condition holds; not at all if it does not hold now.
template <class Condition>
class [[nodiscard]] While final : public detail::Wait {
    static_assert(std::is_trivially_destructible_v<Condition>, "g++ 12 would destroy the captures twice");

public:
    explicit While(Condition condition) : condition_(condition) {}
    bool await_ready() { return IsOver(); }

private:
    bool IsOver() override { return !condition_(); }

    Condition condition_;
};

/// Waits until the condition holds; not at all if it holds now.
template <class Condition>
auto Until(Condition condition) {
    return While([condition] { return !condition(); });
}

} // namespace engine
