#pragma once

#include <atomic>

namespace Morvane::Reactivex {

// Counts work handed to another thread whose result will be posted back to the main thread. A
// headless run that must give the same result every time waits for the count to reach zero
// before it moves virtual time on; a window never waits. Hold one token (Begin) per job, from the
// moment it is queued until its result has been posted (or the job is dropped).
class BackgroundWork {
 public:
  // A job handed out now; the count stays up until the token is released or destroyed.
  static BackgroundWork Begin() {
    BackgroundWork token;
    token.held_ = true;
    Out().fetch_add(1);
    return token;
  }
  // Holds nothing (a job slot not filled yet).
  BackgroundWork() = default;
  ~BackgroundWork() { Release(); }
  BackgroundWork(BackgroundWork&& other) noexcept : held_(other.held_) { other.held_ = false; }
  BackgroundWork& operator=(BackgroundWork&& other) noexcept {
    if (this != &other) {
      Release();
      held_ = other.held_;
      other.held_ = false;
    }
    return *this;
  }
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;

  void Release() {
    if (held_) Out().fetch_sub(1);
    held_ = false;
  }

  // Jobs out now; any thread.
  static int Pending() { return Out().load(); }

 private:
  static std::atomic<int>& Out() {
    static std::atomic<int> out{0};
    return out;
  }

  bool held_ = false;
};

}  // namespace Morvane::Reactivex
