/*
 * Pins down what a subscriber receives depending on when it joins: a plain Subject gives only what
 * comes later, a ReplaySubject first repeats the past, and a BehaviorSubject starts with its
 * current value. Emissions and Watch calls are interleaved on purpose, so their order is what is
 * being tested.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/reactivex/BehaviorSubject.h"
#include "core/reactivex/ReplaySubject.h"
#include "core/reactivex/Subject.h"
#include "tests/reactivex/Recorder.h"

namespace Morvane::Reactivex {
namespace {

using Testing::Recorder;
using Ints = std::vector<int>;

TEST(Subject, SubscribersSeeOnlyLaterValuesAndLateOnesOnlyTheEnd) {
  Subject<int> subject;
  subject.OnNext(1);
  Recorder<int> early;
  early.Watch(subject);
  subject.OnNext(2);
  subject.OnCompleted();
  // Sent after the end, so it must reach nobody; late still gets the completion, though it joined
  // after it.
  subject.OnNext(3);
  Recorder<int> late;
  late.Watch(subject);
  EXPECT_EQ(early.values, Ints{2});
  EXPECT_EQ(early.completions, 1);
  EXPECT_TRUE(late.values.empty());
  EXPECT_EQ(late.completions, 1);

  Subject<int> failed;
  failed.OnError(Error::Failure("gone"));
  Recorder<int> afterFailure;
  afterFailure.Watch(failed);
  ASSERT_EQ(afterFailure.errors.size(), 1u);
  EXPECT_EQ(afterFailure.errors[0].message, "gone");
}

TEST(Subject, ObserversMayLeaveOrJoinWhileAValueIsDelivered) {
  Subject<int> subject;
  Recorder<int> joined;
  Disposable first;
  std::vector<int> firstSeen;
  // While 1 is being delivered, the callback removes its own observer and adds another. The
  // delivery under way must cope with both changes and not hand the 1 to the newcomer.
  first = subject.Subscribe([&](int v) {
    firstSeen.push_back(v);
    first.Dispose();
    joined.Watch(subject);
  });
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_EQ(firstSeen, Ints{1});
  EXPECT_EQ(joined.values, Ints{2})
      << "a subscriber added during delivery starts with the next value";
}

TEST(ReplaySubject, LateSubscriberReceivesThePastInOrderThenTheLive) {
  ReplaySubject<int> subject;
  subject.OnNext(1);
  subject.OnNext(2);
  Recorder<int> late;
  late.Watch(subject);
  EXPECT_EQ(late.values, (Ints{1, 2}));
  subject.OnNext(3);
  subject.OnCompleted();
  Recorder<int> afterEnd;
  afterEnd.Watch(subject);
  EXPECT_EQ(late.values, (Ints{1, 2, 3}));
  EXPECT_EQ(afterEnd.values, (Ints{1, 2, 3}));
  EXPECT_EQ(afterEnd.completions, 1);

  // With a limit of 2, the oldest value gives way: after 1, 2, 3 only 2 and 3 are replayed.
  ReplaySubject<int> bounded(2);
  for (int v : {1, 2, 3}) bounded.OnNext(v);
  Recorder<int> lastTwo;
  lastTwo.Watch(bounded);
  EXPECT_EQ(lastTwo.values, (Ints{2, 3}));
}

TEST(BehaviorSubject, NewSubscribersStartFromTheCurrentValue) {
  BehaviorSubject<int> level(5);
  // Replaces the initial 5 before anyone subscribes, so out starts with 6.
  level.OnNext(6);
  Recorder<int> out;
  out.Watch(level);
  level.OnNext(7);
  EXPECT_EQ(out.values, (Ints{6, 7}));
  EXPECT_EQ(level.Value(), 7);
}

}  // namespace
}  // namespace Morvane::Reactivex
