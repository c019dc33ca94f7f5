#pragma once
// Timed routines: C++20 coroutines that run their steps over several frames.
//
//   Routine<> Blink() {
//       co_await Wait(0.5f);                       // game time, stretches with the time scale
//       co_await WaitUntil([this] { return ready; });
//       bool won = co_await Spin();                // runs Spin to its end, takes its result
//   }
//
// A routine is started by its owner (Component::StartRoutine), runs at once up to its first wait
// and is then resumed by the RoutineScheduler. Waits are small values: a prebuilt `WaitSeconds`
// may be awaited again and again and allocates nothing.
#include <coroutine>
#include <cstdlib>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace medal {

// What the innermost running routine of one started chain is waiting for.
struct RoutineWait {
    enum class Kind { None, GameTime, RealTime, Until, While, NextFrame, EndOfFrame };
    Kind kind = Kind::None;
    float remaining = 0.0f;
    long long frame = 0;
    std::function<bool()> predicate;
};

// One started chain of routines: the outermost frame, the frame that is suspended and its wait.
struct RoutineEntry {
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;
    RoutineWait wait;
};

struct RoutinePromiseBase {
    RoutineEntry* entry = nullptr;
    std::coroutine_handle<> continuation;

    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            auto next = h.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { std::terminate(); }
};

template <class T = void>
class Routine;

namespace detail {

template <class T>
struct RoutinePromise : RoutinePromiseBase {
    std::optional<T> result;
    Routine<T> get_return_object() noexcept;
    template <class U>
    void return_value(U&& value) {
        result.emplace(std::forward<U>(value));
    }
};

template <>
struct RoutinePromise<void> : RoutinePromiseBase {
    Routine<void> get_return_object() noexcept;
    void return_void() noexcept {}
};

}  // namespace detail

template <class T>
class [[nodiscard]] Routine {
public:
    using promise_type = detail::RoutinePromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame over to the scheduler, which destroys it when the chain ends.
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it inside the caller's chain and resumes the caller when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> caller) noexcept {
        handle_.promise().entry = caller.promise().entry;
        handle_.promise().continuation = caller;
        return handle_;
    }
    T await_resume() {
        if constexpr (!std::is_void_v<T>) {
            return std::move(*handle_.promise().result);
        }
    }

private:
    Handle handle_{};
};

namespace detail {
template <class T>
Routine<T> RoutinePromise<T>::get_return_object() noexcept {
    return Routine<T>(std::coroutine_handle<RoutinePromise<T>>::from_promise(*this));
}
inline Routine<void> RoutinePromise<void>::get_return_object() noexcept {
    return Routine<void>(std::coroutine_handle<RoutinePromise<void>>::from_promise(*this));
}

// Base of every wait: records what the suspended frame waits for in its chain's entry.
template <class Derived>
struct WaitAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        RoutineEntry& entry = *h.promise().entry;
        entry.leaf = h;
        static_cast<const Derived*>(this)->Fill(entry.wait);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits a number of seconds of game time (stretched by the time scale, frozen at scale 0).
struct WaitSeconds : detail::WaitAwaiter<WaitSeconds> {
    float seconds = 0.0f;
    explicit WaitSeconds(float s = 0.0f) : seconds(s) {}
    void Fill(RoutineWait& w) const {
        w.kind = RoutineWait::Kind::GameTime;
        w.remaining = seconds;
        w.predicate = nullptr;
    }
};

// Waits a number of real seconds, whatever the time scale.
struct WaitSecondsRealtime : detail::WaitAwaiter<WaitSecondsRealtime> {
    float seconds = 0.0f;
    explicit WaitSecondsRealtime(float s = 0.0f) : seconds(s) {}
    void Fill(RoutineWait& w) const {
        w.kind = RoutineWait::Kind::RealTime;
        w.remaining = seconds;
        w.predicate = nullptr;
    }
};

// Waits until (or while) a condition holds, checked once per frame after Update.
struct WaitCondition : detail::WaitAwaiter<WaitCondition> {
    std::function<bool()> predicate;
    bool until = true;
    WaitCondition(std::function<bool()> p, bool untilTrue) : predicate(std::move(p)), until(untilTrue) {}
    bool await_ready() const { return predicate() == until; }
    void Fill(RoutineWait& w) const {
        w.kind = until ? RoutineWait::Kind::Until : RoutineWait::Kind::While;
        w.predicate = predicate;
    }
};

struct WaitFrame : detail::WaitAwaiter<WaitFrame> {
    bool endOfFrame = false;
    void Fill(RoutineWait& w) const;
};

inline WaitSeconds Wait(float seconds) { return WaitSeconds(seconds); }
inline WaitSecondsRealtime WaitRealtime(float seconds) { return WaitSecondsRealtime(seconds); }
inline WaitCondition WaitUntil(std::function<bool()> p) { return WaitCondition(std::move(p), true); }
inline WaitCondition WaitWhile(std::function<bool()> p) { return WaitCondition(std::move(p), false); }
inline WaitFrame NextFrame() { return WaitFrame{}; }
inline WaitFrame EndOfFrame() {
    WaitFrame w;
    w.endOfFrame = true;
    return w;
}

}  // namespace medal
