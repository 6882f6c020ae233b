/*
 * Runs frame-based work from one process-wide state: per-frame callbacks, timers on a virtual
 * clock, and closures posted from other threads. BeginFrame advances the clock and runs the posted
 * work, and the later passes of the frame work against that time. The lists here own callbacks and
 * timers while handles hold weak pointers, so a handle that outlives its entry does nothing. The
 * posted queue is locked and the wake-up pointer is atomic; the other state has no locking.
 */
#include "core/reactivex/MainThread.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Morvane::Reactivex {

namespace {

struct Callback {
  std::function<void()> run;
  bool alive = true;
  // False for a poll of input state, which has nothing new to see until an event arrives.
  bool wantsEveryFrame = true;
};

// Per-frame callbacks. A pass runs over a snapshot, so callbacks may add or dispose callbacks
// (their own included) while it runs; disposed ones are dropped after the pass.
class CallbackList {
 public:
  Disposable Add(std::function<void()> run, bool wantsEveryFrame = true) {
    auto callback = std::make_shared<Callback>(Callback{std::move(run), true, wantsEveryFrame});
    items_.push_back(callback);
    std::weak_ptr<Callback> weak = callback;
    return Disposable::Create([weak] {
      if (auto alive = weak.lock()) alive->alive = false;
    });
  }

  void Run() {
    // Sharing ownership keeps a closure alive while it runs, even if it clears the list. Liveness
    // is tested at each turn, so a callback disposed by an earlier one in this pass is skipped.
    auto snapshot = items_;
    for (auto& callback : snapshot)
      if (callback->alive) callback->run();
    std::erase_if(items_, [](const auto& callback) { return !callback->alive; });
  }

  void Clear() { items_.clear(); }
  bool WantsEveryFrame() const {
    // Disposed entries stay listed until the next pass, so alive must be tested too.
    return std::any_of(items_.begin(), items_.end(), [](const auto& callback) {
      return callback->alive && callback->wantsEveryFrame;
    });
  }

 private:
  std::vector<std::shared_ptr<Callback>> items_;
};

struct Timer {
  double due = 0;
  double period = 0;
  bool periodic = false;
  bool alive = true;
  // True only while the timer sits in queue_, which is when key can be used to erase it.
  bool queued = false;
  std::pair<double, uint64_t> key;
  std::function<void()> run;
};

// Timers ordered by due time, then by the order they were made, so equal due times fire in
// subscription order. Timers made or re-armed during a pass wait for the next pass.
class TimerQueue {
 public:
  Disposable Add(std::shared_ptr<Timer> timer) {
    Enqueue(timer);
    std::weak_ptr<Timer> weak = timer;
    return Disposable::Create([this, weak] {
      auto timer = weak.lock();
      if (!timer || !timer->alive) return;
      timer->alive = false;
      // A timer waiting in pending_ has no queue entry; marking it dead is enough, since Run drops
      // it when the pass ends.
      if (timer->queued) queue_.erase(timer->key);
      timer->queued = false;
    });
  }

  void Run(double now) {
    running_ = true;
    // The front is read afresh each turn because a callback may dispose another timer that is also
    // due.
    while (!queue_.empty() && queue_.begin()->first.first <= now + MainThread::kTimeEpsilon) {
      auto timer = queue_.begin()->second;
      queue_.erase(queue_.begin());
      timer->queued = false;
      Fire(timer, now);
    }
    // Must come before the loop below, or Enqueue would put the timers back into pending_.
    running_ = false;
    auto pending = std::exchange(pending_, {});
    for (auto& timer : pending)
      if (timer->alive) Enqueue(timer);
  }

  void Clear() {
    queue_.clear();
    pending_.clear();
    running_ = false;
  }

  std::optional<double> NextDue() const {
    if (queue_.empty()) return std::nullopt;
    return queue_.begin()->first.first;
  }

 private:
  void Fire(const std::shared_ptr<Timer>& timer, double now) {
    if (!timer->periodic) {
      timer->alive = false;
      auto run = std::move(timer->run);
      run();
      return;
    }
    // Counts from the old due time, so a late frame causes no drift: with period 1 and due 1.0, a
    // frame at 3.5 fires once and moves due to 2.0, and the next two frames fire for 2.0 and 3.0.
    timer->due = timer->period > 0 ? timer->due + timer->period : now;
    Enqueue(timer);
    timer->run();
  }

  void Enqueue(const std::shared_ptr<Timer>& timer) {
    if (running_) {
      pending_.push_back(timer);
      return;
    }
    // The sequence number keeps keys unique, so equal due times can coexist: (2.0, 5) fires before
    // (2.0, 7). A re-armed timer takes a new number and goes behind those already queued for that
    // time.
    timer->key = {timer->due, nextSequence_++};
    timer->queued = true;
    queue_.emplace(timer->key, timer);
  }

  std::map<std::pair<double, uint64_t>, std::shared_ptr<Timer>> queue_;
  std::vector<std::shared_ptr<Timer>> pending_;
  uint64_t nextSequence_ = 0;
  bool running_ = false;
};

struct SchedulerState {
  double frameTime = 0;
  double deltaTime = 0;
  int64_t frameCount = 0;
  CallbackList updates;
  CallbackList endOfFrame;
  TimerQueue timers;
  std::mutex postedMutex;
  std::vector<std::function<void()>> posted;
  std::atomic<void (*)()> wakeUp{nullptr};
};

SchedulerState& State() {
  static SchedulerState state;
  return state;
}

}  // namespace

void MainThread::BeginFrame(double deltaSeconds) {
  auto& state = State();
  // Frame time is monotonic: a clock that stepped backwards gives an empty frame, not a rewind.
  state.deltaTime = std::max(0.0, deltaSeconds);
  state.frameTime += state.deltaTime;
  ++state.frameCount;
  std::vector<std::function<void()>> posted;
  {
    // Only the swap is locked. The work runs after release, so it may call Post itself; what it
    // posts waits for the next frame.
    std::lock_guard lock(state.postedMutex);
    posted.swap(state.posted);
  }
  for (auto& work : posted) work();
}

void MainThread::RunUpdate() { State().updates.Run(); }
void MainThread::RunTimers() { State().timers.Run(State().frameTime); }
void MainThread::RunEndOfFrame() { State().endOfFrame.Run(); }

void MainThread::StepFrames(int count, double deltaSeconds) {
  for (int i = 0; i < count; ++i) {
    BeginFrame(deltaSeconds);
    RunUpdate();
    RunTimers();
    RunEndOfFrame();
  }
}

void MainThread::StepSeconds(double seconds, double deltaSeconds) {
  // A step of zero or less would never move the clock, and the loop below would not end.
  if (deltaSeconds <= 0) return;
  // The tolerance keeps rounding from adding a frame: 1 second at 1/30 takes 30 frames, not 31.
  double end = FrameTime() + seconds - kTimeEpsilon;
  while (FrameTime() < end) StepFrames(1, deltaSeconds);
}

double MainThread::FrameTime() { return State().frameTime; }
double MainThread::DeltaTime() { return State().deltaTime; }
int64_t MainThread::FrameCount() { return State().frameCount; }

void MainThread::Post(std::function<void()> work) {
  auto& state = State();
  {
    std::lock_guard lock(state.postedMutex);
    state.posted.push_back(std::move(work));
  }
  // Called after the lock is released, so the function can call HasPostedWork without deadlock.
  if (auto wakeUp = state.wakeUp.load()) wakeUp();
}

std::optional<double> MainThread::NextTimerDue() { return State().timers.NextDue(); }

bool MainThread::HasFrameCallbacks() {
  return State().updates.WantsEveryFrame() || State().endOfFrame.WantsEveryFrame();
}

bool MainThread::HasPostedWork() {
  auto& state = State();
  std::lock_guard lock(state.postedMutex);
  return !state.posted.empty();
}

void MainThread::SetWakeUp(void (*wakeUp)()) { State().wakeUp.store(wakeUp); }

Disposable MainThread::AddUpdate(std::function<void()> callback) {
  return State().updates.Add(std::move(callback));
}

Disposable MainThread::AddInputPoll(std::function<void()> callback) {
  // Shares the list with AddUpdate, so both kinds run in the order they were added.
  return State().updates.Add(std::move(callback), false);
}

Disposable MainThread::AddEndOfFrame(std::function<void()> callback) {
  return State().endOfFrame.Add(std::move(callback));
}

Disposable MainThread::Schedule(double delaySeconds, std::function<void()> callback) {
  auto timer = std::make_shared<Timer>();
  timer->due = FrameTime() + std::max(0.0, delaySeconds);
  timer->run = std::move(callback);
  return State().timers.Add(timer);
}

Disposable MainThread::SchedulePeriodic(double delaySeconds, double periodSeconds,
                                        std::function<void()> callback) {
  auto timer = std::make_shared<Timer>();
  timer->due = FrameTime() + std::max(0.0, delaySeconds);
  timer->period = periodSeconds;
  timer->periodic = true;
  timer->run = std::move(callback);
  return State().timers.Add(timer);
}

// The wake-up function stays set, and the timer sequence keeps counting.
void MainThread::Reset() {
  auto& state = State();
  state.frameTime = 0;
  state.deltaTime = 0;
  state.frameCount = 0;
  state.updates.Clear();
  state.endOfFrame.Clear();
  state.timers.Clear();
  std::lock_guard lock(state.postedMutex);
  state.posted.clear();
}

}  // namespace Morvane::Reactivex
