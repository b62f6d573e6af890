// Routine: a coroutine that a component runs across frames.
//
//   Routine Blink() {
//     co_await Wait(0.5f);         // scaled seconds
//     co_await WaitRealtime(1);    // real seconds
//     co_await NextFrame();
//     co_await WaitUntil([this] { return ready_; });
//     Routine inner = Fade();  co_await std::move(inner);   // runs another routine to its end
//   }
//
// Name an awaited routine before awaiting it: the compiler this project uses mishandles temporaries that own
// memory inside a co_await expression. No routine takes reference parameters, and none is a capturing lambda.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

using RoutineId = uint64_t;

struct RoutineRun;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&&) = delete;
  Routine(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine frame to a new owner.
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  // Awaiting a routine runs it until it ends.
  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

struct Routine::promise_type {
  RoutineRun* run = nullptr;
  Handle parent;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle self) noexcept;
    void await_resume() const noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();
};

// What the innermost routine of a run waits for.
struct RoutineWait {
  enum class Kind { Frame, Seconds, RealSeconds, Until, EndOfFrame };
  Kind kind = Kind::Frame;
  double until = 0;
  int64_t frame = 0;  // the frame in which the wait began; nothing resumes in that frame
  std::function<bool()> condition;
};

namespace routine_detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
}  // namespace routine_detail

routine_detail::WaitAwaiter Wait(float seconds);
routine_detail::WaitAwaiter WaitRealtime(float seconds);
routine_detail::WaitAwaiter NextFrame();
routine_detail::WaitAwaiter EndOfFrame();
routine_detail::WaitAwaiter WaitUntil(std::function<bool()> condition);

}  // namespace engine
