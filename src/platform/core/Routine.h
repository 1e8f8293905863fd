// Routine: timed routines as C++20 coroutines. A routine belongs to a
// component; it runs at once up to its first wait when started, waits in game
// time, and ends when its component's object becomes inactive or is destroyed.
//
//   Routine Blink() { while (true) { Toggle(); co_await WaitSeconds(0.5f); } }
//   StartRoutine(Blink());
//
// g++ 12: write coroutines as member functions or free functions taking their
// parameters by value; keep co_await out of expressions with temporaries.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Object.h"

namespace platform {

class Component;
struct RoutineRecord;

/// The return type of a timed routine. Starts suspended; StartRoutine takes
/// ownership and runs it.
class Routine {
 public:
  struct promise_type {
    RoutineRecord* record = nullptr;  // set by StartRoutine
    std::exception_ptr exception;

    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  Handle handle_;
};

/// Identifies a started routine; reads as finished once it has ended.
struct RoutineHandle {
  uint32_t index = 0;
  uint32_t generation = 0;
  explicit operator bool() const { return generation != 0; }
};

// Awaitables ---------------------------------------------------------------

/// Resumes at the next frame's routine phase, never in the frame that issued it.
struct WaitFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Resumes at the first frame whose game time reaches now + seconds (with a
/// 1e-6 s tolerance). Costs nothing per frame while waiting.
struct WaitSeconds {
  explicit WaitSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Resumes at the first routine phase at which `predicate` holds; checked once
/// per frame. Ready at once when it already holds.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Base of operations a routine can await (HTTP requests, scene loads, the
/// review flow). Shared between the issuer and the awaiting routine.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool isDone() const = 0;
  /// Called when the routine awaiting it ends before it is done.
  virtual void Cancel() {}
};

/// Awaits an AsyncOperation; cancels it when the routine ends first.
template <class Op>
struct Await {
  explicit Await(std::shared_ptr<Op> o) : op(std::move(o)) {}
  Await(Await&&) = default;
  ~Await() {
    if (op && suspended && !op->isDone()) op->Cancel();
  }
  std::shared_ptr<Op> op;
  bool suspended = false;
  bool await_ready() const { return !op || op->isDone(); }
  void await_suspend(Routine::Handle h) {
    suspended = true;
    std::shared_ptr<Op> target = op;
    WaitUntil([target] { return target->isDone(); }).await_suspend(h);
  }
  std::shared_ptr<Op> await_resume() {
    suspended = false;
    return op;
  }
};

template <class Op>
Await<Op> operator co_await(std::shared_ptr<Op> op) requires std::is_base_of_v<AsyncOperation, Op> {
  return Await<Op>(std::move(op));
}

}  // namespace platform
