/*
 * Checks when the ObservableEx and TupleEx helpers subscribe to their source, how often they do so
 * and what they pass on. The sharing tests push values by hand through a CountedSource, whose
 * counters show when the upstream starts and ends, while Recorders show what each subscriber
 * received. ToHot starts with the first subscriber, ToCold starts at once, and ToConnectableHot
 * waits for Connect. The other helpers are fed by sources that finish during the subscribe call,
 * so their results can be checked straight away.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/reactivex/MainThread.h"
#include "core/reactivex/ObservableEx.h"
#include "core/reactivex/Observables.h"
#include "core/reactivex/TupleEx.h"
#include "tests/reactivex/Recorder.h"

namespace Morvane::Reactivex {
namespace {

using Testing::Recorder;
using Ints = std::vector<int>;

// A source that counts its subscriptions and can be driven by hand.
struct CountedSource {
  int subscriptions = 0;
  int unsubscriptions = 0;
  Subject<int> values;
  Observable<int> Stream() {
    // The body runs for each subscription, not when Stream is called, so the counter shows real
    // upstream starts. It captures this, so the CountedSource must outlive its streams.
    return Observables::Create<int>([this](const Observer<int>& o) {
      ++subscriptions;
      auto inner = values.Subscribe(o);
      // Wraps the inner handle so that the end of a subscription is counted and the observer also
      // leaves the subject.
      return Disposable::Create([this, inner]() mutable {
        ++unsubscriptions;
        inner.Dispose();
      });
    });
  }
};

TEST(ObservableEx, ToHotSharesOneUpstreamAndEndsItAfterTheLastSubscriber) {
  CountedSource source;
  auto hot = ObservableEx::ToHot(source.Stream());
  Recorder<int> a, b;
  auto subA = a.Watch(hot);
  auto subB = b.Watch(hot);
  source.values.OnNext(1);
  EXPECT_EQ(source.subscriptions, 1);
  EXPECT_EQ(a.values, Ints{1});
  EXPECT_EQ(b.values, Ints{1});

  // One subscriber leaving must not end the upstream while the other still listens, so b goes on
  // to receive 2.
  subA.Dispose();
  EXPECT_EQ(source.unsubscriptions, 0);
  source.values.OnNext(2);
  subB.Dispose();
  EXPECT_EQ(source.unsubscriptions, 1);
  EXPECT_EQ(b.values, (Ints{1, 2}));

  Recorder<int> again;
  again.Watch(hot);
  source.values.OnNext(3);
  EXPECT_EQ(source.subscriptions, 2) << "a later subscriber starts a fresh upstream";
  EXPECT_EQ(again.values, Ints{3});
}

TEST(ObservableEx, ToHotOverAFinishedSourceRunsItAgainForTheNextSubscriber) {
  int runs = 0;
  // Defer calls its function again for each subscription, so the emitted number tells which run it
  // came from. Return finishes inside the first Watch, so the second Watch finds no running
  // upstream and gets 2 from a new one.
  auto hot =
      ObservableEx::ToHot(Observables::Defer([&runs] { return Observables::Return(++runs); }));
  Recorder<int> first, second;
  first.Watch(hot);
  second.Watch(hot);
  EXPECT_EQ(first.values, Ints{1});
  EXPECT_EQ(first.completions, 1);
  EXPECT_EQ(second.values, Ints{2});
  EXPECT_EQ(second.completions, 1);
}

TEST(ObservableEx, ToColdRunsTheSourceOnceAndReplaysItToEveryone) {
  CountedSource source;
  // The values are pushed before anyone watches, so ToCold must already be subscribed by now. A
  // late start would miss them, as a Subject does not replay.
  auto cold = ObservableEx::ToCold(source.Stream());
  source.values.OnNext(1);
  source.values.OnNext(2);
  source.values.OnCompleted();
  Recorder<int> a, b;
  a.Watch(cold);
  b.Watch(cold);
  EXPECT_EQ(source.subscriptions, 1);
  EXPECT_EQ(a.values, (Ints{1, 2}));
  EXPECT_EQ(b.values, (Ints{1, 2}));
  EXPECT_EQ(b.completions, 1);
}

TEST(ObservableEx, ConnectableHotStartsOnlyWhenConnected) {
  CountedSource source;
  auto shared = ObservableEx::ToConnectableHot(source.Stream());
  Recorder<int> a, b;
  a.Watch(shared);
  b.Watch(shared);
  // Two waiting subscribers alone do not start the source.
  EXPECT_EQ(source.subscriptions, 0);
  auto connection = shared.Connect();
  EXPECT_EQ(shared.Connect(), connection) << "connecting again hands back the running connection";
  source.values.OnNext(1);
  EXPECT_EQ(source.subscriptions, 1);
  EXPECT_EQ(a.values, Ints{1});
  EXPECT_EQ(b.values, Ints{1});
  // Ends the upstream although a and b are still subscribed; here the connection decides, not the
  // number of subscribers.
  connection.Dispose();
  EXPECT_EQ(source.unsubscriptions, 1);
}

TEST(ObservableEx, SmallHelpers) {
  Recorder<int> completed;
  Observables::Create<int>([](const Observer<int>& o) {
    // One call sends the value and then completes the stream.
    ObservableEx::OnCompleted(o, 4);
  }).Subscribe(completed.AsObserver());
  EXPECT_EQ(completed.values, Ints{4});
  EXPECT_EQ(completed.completions, 1);

  int trues = 0, falses = 0;
  auto flags = Observables::Concat(Observables::Return(true), Observables::Return(false),
                                   Observables::Return(true));
  Recorder<bool> passed;
  // Both wrappers only look at the values and hand them on unchanged, so they can be nested and
  // the result still equals the input.
  passed.Watch(
      ObservableEx::DoOnFalse(ObservableEx::DoOnTrue(flags, [&] { ++trues; }), [&] { ++falses; }));
  EXPECT_EQ(trues, 2);
  EXPECT_EQ(falses, 1);
  EXPECT_EQ(passed.values, (std::vector<bool>{true, false, true}));

  auto doubled = ObservableEx::Compose(
      Observables::Return(3), [](Observable<int> s) { return s.Map([](int v) { return v * 2; }); });
  Recorder<int> composed;
  composed.Watch(doubled);
  EXPECT_EQ(composed.values, Ints{6});

  bool finished = false;
  // The source finishes within this call, so the flag can be read on the next line without
  // stepping a clock.
  ObservableEx::SubscribeToCompletion(Observables::Return(1), [&finished] { finished = true; });
  EXPECT_TRUE(finished);
}

TEST(ObservableEx, TupleItemsArriveAsSeparateArguments) {
  auto pairs = Observables::Zip(Observables::Return(2), Observables::Return(std::string("ab")));
  std::string seen;
  // Do runs nothing by itself; the empty Subscribe at the end of the chain is what makes the pair
  // flow and fills seen.
  ObservableEx::Do(pairs, [&seen](int n, const std::string& s) {
    seen = std::to_string(n) + s;
  }).Subscribe();
  EXPECT_EQ(seen, "2ab");

  Recorder<std::string> mapped;
  // The same pairs stream is subscribed a second time and runs afresh. With n = 2 and s = "ab" the
  // loop builds "abab".
  mapped.Watch(TupleEx::SelectTup(pairs, [](int n, const std::string& s) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  }));
  EXPECT_EQ(mapped.values, std::vector<std::string>{"abab"});

  auto triples =
      Observables::Zip(Observables::Return(1), Observables::Return(2), Observables::Return(3));
  Recorder<int> summed;
  // The unpacking also works for three items: 1 + 2 + 3 = 6.
  summed.Watch(TupleEx::SelectTup(triples, [](int a, int b, int c) { return a + b + c; }));
  EXPECT_EQ(summed.values, Ints{6});
}

TEST(ObservableEx, TimeoutCatchFallsBackWhenNothingArrives) {
  // This suite has no fixture, so the shared clock is reset by hand before and after.
  MainThread::Reset();
  Recorder<bool> out;
  out.Watch(ObservableEx::TimeoutCatch(Observables::Never<bool>(), 5.0, false));
  MainThread::StepSeconds(5);
  EXPECT_EQ(out.values, std::vector<bool>{false});
  EXPECT_EQ(out.completions, 1);
  MainThread::Reset();
}

}  // namespace
}  // namespace Morvane::Reactivex
