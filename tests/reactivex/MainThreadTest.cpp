/*
 * Drives the main-thread loop by hand and checks the order of its phases, its timers and the
 * stream operators built on time. The clock is virtual: it moves only when a test steps frames or
 * seconds, so a minute passes without waiting and the results can be repeated. Values, errors and
 * completions are collected in a Recorder and compared after each step. MainThread is static, so
 * its state is shared by all these tests and has to be reset around each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/reactivex/MainThread.h"
#include "core/reactivex/Observables.h"
#include "core/reactivex/Subject.h"
#include "tests/reactivex/Recorder.h"

namespace Morvane::Reactivex {
namespace {

using Testing::Recorder;

// Resets on both sides of a test. Callbacks left over from one test refer to its local variables,
// so running them in a later test would touch dead memory.
class MainThreadTest : public ::testing::Test {
 protected:
  void SetUp() override { MainThread::Reset(); }
  void TearDown() override { MainThread::Reset(); }
};

TEST_F(MainThreadTest, FramePhasesRunInOrderAndTimeOnlyMovesWithFrames) {
  std::vector<std::string> log;
  MainThread::Post([&log] { log.push_back("posted"); });
  auto update = MainThread::AddUpdate([&log] { log.push_back("update"); });
  auto timer = MainThread::Schedule(0, [&log] { log.push_back("timer"); });
  auto end = MainThread::AddEndOfFrame([&log] { log.push_back("end"); });
  EXPECT_EQ(MainThread::FrameTime(), 0);
  // The posted call and the timer run once, so the second frame holds just the update and the end.
  // Two frames of 0.5 bring the clock to 1.0.
  MainThread::StepFrames(2, 0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"posted", "update", "timer", "end", "update", "end"}));
  EXPECT_DOUBLE_EQ(MainThread::FrameTime(), 1.0);
  EXPECT_DOUBLE_EQ(MainThread::DeltaTime(), 0.5);
  EXPECT_EQ(MainThread::FrameCount(), 2);

  // A negative step is accepted but leaves the clock at 1.0.
  MainThread::BeginFrame(-1);
  EXPECT_DOUBLE_EQ(MainThread::FrameTime(), 1.0) << "frame time never runs backwards";
}

TEST_F(MainThreadTest, WorkPostedFromAnotherThreadRunsAtTheNextFrameStart) {
  std::thread::id ranOn;
  bool ran = false;
  std::thread worker([&] {
    MainThread::Post([&] {
      ran = true;
      ranOn = std::this_thread::get_id();
    });
  });
  // After the join the post is certainly queued, and ran can be read here without a data race.
  worker.join();
  EXPECT_FALSE(ran) << "nothing runs until the frame loop says so";
  MainThread::BeginFrame(MainThread::kDefaultDelta);
  EXPECT_TRUE(ran);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(MainThreadTest, ManyThreadsPostingLoseNothing) {
  // A plain int is enough: the workers only queue the callbacks, and all the increments happen on
  // this thread in StepFrames. Eight threads with 500 posts each make 4000.
  int delivered = 0;
  std::vector<std::thread> workers;
  for (int t = 0; t < 8; ++t)
    workers.emplace_back([&delivered] {
      for (int i = 0; i < 500; ++i) MainThread::Post([&delivered] { ++delivered; });
    });
  for (auto& worker : workers) worker.join();
  MainThread::StepFrames(1);
  EXPECT_EQ(delivered, 4000);
}

TEST_F(MainThreadTest, CallbacksAddedOrDisposedDuringAPassAreSafe) {
  int ticks = 0;
  Disposable self;
  // The handle is declared before it is assigned so that the callback can capture it and dispose
  // itself in the middle of its own run. That happens on tick 2, so four frames still give two
  // ticks.
  self = MainThread::AddUpdate([&] {
    if (++ticks == 2) self.Dispose();
  });
  int added = 0;
  // Each frame adds one more inner callback, which first runs in the following frame. Over four
  // frames 0, 1, 2 and 3 of them run, six calls in all.
  auto adder = MainThread::AddUpdate([&added] { MainThread::AddUpdate([&added] { ++added; }); });
  MainThread::StepFrames(1);
  EXPECT_EQ(added, 0) << "a callback added during a pass waits for the next one";
  MainThread::StepFrames(3);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(added, 0 + 1 + 2 + 3);
}

TEST_F(MainThreadTest, ATimerArmedFromATimerWaitsForTheNextFrame) {
  int fired = 0;
  // Held in a std::function and captured by reference so that it can schedule itself again. With a
  // delay of 0, running the new timer in the same pass would never end.
  std::function<void()> rearm = [&] {
    ++fired;
    MainThread::Schedule(0, rearm);
  };
  MainThread::Schedule(0, rearm);
  MainThread::StepFrames(3);
  EXPECT_EQ(fired, 3);
}

TEST_F(MainThreadTest, TimerFiresAtTheFirstFrameThatReachesItsTime) {
  Recorder<int64_t> out;
  out.Watch(Observables::Timer(1.0));
  // Twenty-nine frames reach about 0.967 s, just short of the due time. Rounding in the sum of
  // thirty steps must not push the timer to the frame after.
  MainThread::StepFrames(29);
  EXPECT_TRUE(out.values.empty());
  MainThread::StepFrames(1);
  EXPECT_EQ(out.values, std::vector<int64_t>{0}) << "thirty frames of 1/30 s make one second";
  EXPECT_EQ(out.completions, 1);
}

TEST_F(MainThreadTest, AChainOfTimersOverAMinuteRunsInVirtualTime) {
  std::vector<double> firedAt;
  // Each timer is armed when the one before it fires, so any lateness would add up along the
  // chain. Thirty timers of 2 s fill exactly the 60 s that are stepped below.
  std::function<void()> next = [&] {
    Observables::Timer(2.0).Subscribe([&](int64_t) {
      firedAt.push_back(MainThread::FrameTime());
      if (firedAt.size() < 30) next();
    });
  };
  next();
  Recorder<int64_t> ticks;
  // The first value, 0, comes after one second, so the sixtieth is 59 and arrives at second 60,
  // where Take completes the stream.
  ticks.Watch(Observables::Interval(1.0).Take(60));
  MainThread::StepFrames(60 * 30);
  ASSERT_EQ(firedAt.size(), 30u);
  for (std::size_t i = 0; i < firedAt.size(); ++i)
    EXPECT_NEAR(firedAt[i], 2.0 * static_cast<double>(i + 1), 1e-6) << "timer " << i;
  EXPECT_EQ(ticks.values.size(), 60u);
  EXPECT_EQ(ticks.values.back(), 59);
  EXPECT_EQ(ticks.completions, 1);
}

TEST_F(MainThreadTest, PeriodicTimerCatchesUpOnePerFrameAfterALongFrame) {
  Recorder<int64_t> out;
  out.Watch(Observables::Timer(0.5, 1.0));
  // One frame passes three due times but delivers one value. The next two short frames bring the
  // other two, and the third brings none.
  MainThread::StepFrames(1, 3.0);
  EXPECT_EQ(out.values, std::vector<int64_t>{0});
  MainThread::StepFrames(3, 0.01);
  EXPECT_EQ(out.values, (std::vector<int64_t>{0, 1, 2}))
      << "due at 0.5, 1.5 and 2.5 by frame time 3";
  // The clock goes from 3.03 to about 3.43, still before 3.5; the 0.1 s after that passes it.
  MainThread::StepSeconds(0.4, 0.01);
  EXPECT_EQ(out.values.size(), 3u) << "the next one is due at 3.5";
  MainThread::StepSeconds(0.1, 0.01);
  EXPECT_EQ(out.values.size(), 4u);
}

TEST_F(MainThreadTest, DisposingATimerCancelsIt) {
  Recorder<int64_t> out;
  auto subscription = out.Watch(Observables::Interval(0.1));
  // Ticks fall due at 0.1, 0.2 and 0.3, and the one at 0.4 is cancelled before its time.
  MainThread::StepSeconds(0.35);
  subscription.Dispose();
  MainThread::StepSeconds(1);
  EXPECT_EQ(out.values, (std::vector<int64_t>{0, 1, 2}));
}

TEST_F(MainThreadTest, DelayShiftsValuesAndCompletionButNotFailures) {
  Subject<int> subject;
  Recorder<int> out;
  out.Watch(subject.Delay(1.0));
  subject.OnNext(1);
  MainThread::StepSeconds(0.5);
  // Sent at 0.5, so this value and the completion are due at 1.5, while the first value is due at
  // 1.0. The completion must wait as well, or it would overtake the value.
  subject.OnNext(2);
  subject.OnCompleted();
  MainThread::StepSeconds(0.5);
  EXPECT_EQ(out.values, std::vector<int>{1});
  EXPECT_EQ(out.completions, 0);
  MainThread::StepSeconds(0.5);
  EXPECT_EQ(out.values, (std::vector<int>{1, 2}));
  EXPECT_EQ(out.completions, 1);

  Subject<int> failing;
  Recorder<int> failed;
  failed.Watch(failing.Delay(1.0));
  failing.OnNext(1);
  // The failure is passed on at once, without a step of the clock.
  failing.OnError(Error::Failure("now"));
  EXPECT_EQ(failed.errors.size(), 1u);
  MainThread::StepSeconds(2);
  EXPECT_TRUE(failed.values.empty()) << "a failure cancels the values still waiting";
}

TEST_F(MainThreadTest, TimeoutCountsFromSubscriptionAndFromEachValue) {
  Subject<int> subject;
  Recorder<int> out;
  out.Watch(subject.Timeout(1.0));
  MainThread::StepSeconds(0.9);
  subject.OnNext(1);
  // By now 1.8 s have passed in total, more than the limit, but only 0.9 s since the last value.
  MainThread::StepSeconds(0.9);
  subject.OnNext(2);
  EXPECT_TRUE(out.errors.empty()) << "each value restarts the wait";
  MainThread::StepSeconds(1.0);
  ASSERT_EQ(out.errors.size(), 1u);
  EXPECT_TRUE(out.errors[0].IsTimeout());
  // A timeout must also let go of the source, or the source would keep a dead observer.
  EXPECT_FALSE(subject.HasObservers());

  Recorder<int> silent;
  silent.Watch(Observables::Never<int>().Timeout(1.0));
  MainThread::StepSeconds(1.0);
  EXPECT_EQ(silent.errors.size(), 1u) << "silence from the start times out too";

  Recorder<int> finished;
  finished.Watch(Observables::Return(3).Timeout(1.0));
  MainThread::StepSeconds(2);
  EXPECT_EQ(finished.completions, 1);
  EXPECT_TRUE(finished.errors.empty()) << "a finished stream does not time out later";
}

TEST_F(MainThreadTest, TimeoutCatchEndsWithTheFallbackOnlyOnTimeout) {
  Subject<bool> answer;
  Recorder<bool> out;
  out.Watch(answer.TimeoutCatch(5.0, false));
  MainThread::StepSeconds(4);
  answer.OnNext(true);
  // The value at 4 s restarted the wait, so the timeout is due at 9 s and has not come at 8 s. The
  // next second brings the fallback and the completion.
  MainThread::StepSeconds(4);
  EXPECT_EQ(out.values, std::vector<bool>{true});
  MainThread::StepSeconds(1);
  EXPECT_EQ(out.values, (std::vector<bool>{true, false}));
  EXPECT_EQ(out.completions, 1);
  EXPECT_TRUE(out.errors.empty());

  Subject<bool> broken;
  Recorder<bool> failed;
  failed.Watch(broken.TimeoutCatch(5.0, false));
  // An error other than a timeout goes through with its message and ends the wait, so no fallback
  // follows even after 6 s.
  broken.OnError(Error::Failure("offline"));
  ASSERT_EQ(failed.errors.size(), 1u);
  EXPECT_EQ(failed.errors[0].message, "offline");
  MainThread::StepSeconds(6);
  EXPECT_TRUE(failed.values.empty());
}

TEST_F(MainThreadTest, ThrottleFirstPassesOneValuePerWindow) {
  Subject<int> taps;
  Recorder<int> out;
  // The window opens with the value that passes: 1 goes out at 0 s and shuts out 2 and 3. At 1.0 s
  // the window is over, so 4 passes and shuts out 5, and 6 comes long after.
  out.Watch(taps.ThrottleFirst(1.0));
  taps.OnNext(1);
  taps.OnNext(2);
  MainThread::StepSeconds(0.5);
  taps.OnNext(3);
  MainThread::StepSeconds(0.5);
  taps.OnNext(4);
  taps.OnNext(5);
  MainThread::StepSeconds(2);
  taps.OnNext(6);
  EXPECT_EQ(out.values, (std::vector<int>{1, 4, 6}));
}

TEST_F(MainThreadTest, ThrottlePassesTheLastValueOfABurst) {
  Subject<int> typed;
  Recorder<int> out;
  // Each value restarts the wait: 1 would be due at 0.5, but 2 arrives at 0.2 and moves the due
  // time to 0.7. Nothing is out at 0.6, and at 0.8 only 2 is.
  out.Watch(typed.Throttle(0.5));
  typed.OnNext(1);
  MainThread::StepSeconds(0.2);
  typed.OnNext(2);
  MainThread::StepSeconds(0.4);
  EXPECT_TRUE(out.values.empty());
  MainThread::StepSeconds(0.2);
  EXPECT_EQ(out.values, std::vector<int>{2});
  typed.OnNext(3);
  typed.OnCompleted();
  EXPECT_EQ(out.values, (std::vector<int>{2, 3})) << "the waiting value is not lost at the end";
}

TEST_F(MainThreadTest, PerFrameStreamsTickOncePerFrame) {
  Recorder<Unit> updates, ends;
  updates.Watch(Observables::EveryUpdate().Take(3));
  ends.Watch(Observables::EveryEndOfFrame());
  MainThread::StepFrames(5);
  EXPECT_EQ(updates.values.size(), 3u);
  EXPECT_EQ(updates.completions, 1);
  EXPECT_EQ(ends.values.size(), 5u);

  float volume = 0.2f;
  Recorder<float> changes;
  // The first reading counts as a change and equal readings are left out, so four frames yield two
  // values.
  changes.Watch(Observables::EveryValueChanged([&volume] { return volume; }));
  MainThread::StepFrames(2);
  volume = 0.5f;
  MainThread::StepFrames(2);
  EXPECT_EQ(changes.values, (std::vector<float>{0.2f, 0.5f}));

  Subject<int> subject;
  Recorder<int> delayed;
  delayed.Watch(subject.DelayFrame(2));
  subject.OnNext(1);
  MainThread::StepFrames(1);
  EXPECT_TRUE(delayed.values.empty());
  MainThread::StepFrames(1);
  EXPECT_EQ(delayed.values, std::vector<int>{1});
}

TEST_F(MainThreadTest, ResetForgetsPendingWork) {
  int fired = 0;
  MainThread::Schedule(1, [&fired] { ++fired; });
  MainThread::AddUpdate([&fired] { ++fired; });
  MainThread::Post([&fired] { ++fired; });
  // All three kinds of pending work are dropped, yet the loop keeps running: the clock still
  // advances over the two seconds that follow.
  MainThread::Reset();
  MainThread::StepSeconds(2);
  EXPECT_EQ(fired, 0);
  EXPECT_NEAR(MainThread::FrameTime(), 2.0, 1e-6);
}

}  // namespace
}  // namespace Morvane::Reactivex
