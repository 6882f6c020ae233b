/*
 * Runs short streams through the operators of Observable and compares the values, failures and
 * completions that come out. Cold sources such as Range emit inside Subscribe, so their results
 * can be checked at once; a Subject lets a scenario emit step by step and then ask, through
 * HasObservers, whether the chain let go of it. Recorder's callbacks point back at the Recorder,
 * so it must stay in place while its stream can still emit.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "core/log/Log.h"
#include "core/reactivex/Observable.h"
#include "core/reactivex/Observables.h"
#include "core/reactivex/Subject.h"
#include "tests/reactivex/Recorder.h"

namespace Morvane::Reactivex {
namespace {

using Testing::Recorder;
using Ints = std::vector<int>;

// Emits from within Subscribe, so Range(30, 3) delivers 30, 31, 32 and the completion before
// Subscribe returns. A count of zero or less gives only the completion.
Observable<int> Range(int from, int count) {
  return Observables::Create<int>([from, count](const Observer<int>& o) {
    for (int i = 0; i < count; ++i) o.OnNext(from + i);
    o.OnCompleted();
  });
}

struct PipelineCase {
  const char* name;
  std::function<Observable<int>(Observable<int>)> pipeline;
  Ints expected;
  int completions;
};

// Each pipeline runs over 1..5.
TEST(Observable, ValueOperatorsShapeTheSequence) {
  // The concat and merge rows use s twice, which works because Range is cold and starts again at 1
  // for each subscription: Take(2) gives 1, 2 and Skip(4) gives 5. In flat map, 1, 2, 3 become
  // Range(10, 1), Range(20, 2) and Range(30, 3).
  const PipelineCase cases[] = {
      {"map", [](auto s) { return s.Map([](int v) { return v * v; }); }, {1, 4, 9, 16, 25}, 1},
      {"filter", [](auto s) { return s.Filter([](int v) { return v % 2 == 1; }); }, {1, 3, 5}, 1},
      {"take", [](auto s) { return s.Take(2); }, {1, 2}, 1},
      {"take zero", [](auto s) { return s.Take(0); }, {}, 1},
      {"skip", [](auto s) { return s.Skip(3); }, {4, 5}, 1},
      {"first", [](auto s) { return s.First(); }, {1}, 1},
      {"first matching", [](auto s) { return s.First([](int v) { return v > 3; }); }, {4}, 1},
      {"last", [](auto s) { return s.Last(); }, {5}, 1},
      {"take while", [](auto s) { return s.TakeWhile([](int v) { return v < 3; }); }, {1, 2}, 1},
      {"scan",
       [](auto s) { return s.Scan(0, [](int sum, int v) { return sum + v; }); },
       {1, 3, 6, 10, 15},
       1},
      {"start with", [](auto s) { return s.Take(1).StartWith(0); }, {0, 1}, 1},
      {"ignore", [](auto s) { return s.IgnoreElements(); }, {}, 1},
      {"concat", [](auto s) { return s.Take(2).Concat(s.Skip(4)); }, {1, 2, 5}, 1},
      {"merge", [](auto s) { return s.Take(1).Merge(s.Skip(4)); }, {1, 5}, 1},
      {"repeat", [](auto s) { return s.Take(2).Repeat(3); }, {1, 2, 1, 2, 1, 2}, 1},
      {"flat map",
       [](auto s) { return s.Take(3).SelectMany([](int v) { return Range(v * 10, v); }); },
       {10, 20, 21, 30, 31, 32},
       1},
  };
  for (const auto& c : cases) {
    Recorder<int> out;
    out.Watch(c.pipeline(Range(1, 5)));
    EXPECT_EQ(out.values, c.expected) << c.name;
    EXPECT_EQ(out.completions, c.completions) << c.name;
    EXPECT_TRUE(out.errors.empty()) << c.name;
  }
}

// Ending without a value is a failure here, not an empty completion. The third stream does have
// values, but none of 1..3 is above 9, so it has to fail in the same way.
TEST(Observable, FirstAndLastFailWhenTheStreamIsEmpty) {
  for (auto stream : {Observables::Empty<int>().First(), Observables::Empty<int>().Last(),
                      Range(1, 3).First([](int v) { return v > 9; })}) {
    Recorder<int> out;
    out.Watch(stream);
    ASSERT_EQ(out.errors.size(), 1u);
    EXPECT_EQ(out.errors[0].kind, ErrorKind::NoElements);
    EXPECT_EQ(out.completions, 0);
  }
}

TEST(Observable, DistinctUntilChangedDropsOnlyRepeatsInARow) {
  Subject<int> subject;
  Recorder<int> out;
  out.Watch(subject.DistinctUntilChanged());
  // The comparison is with the previous value only, not with everything seen, so the 1 after the
  // two 2s passes again.
  for (int v : {1, 1, 2, 2, 1, 3, 3}) subject.OnNext(v);
  EXPECT_EQ(out.values, (Ints{1, 2, 1, 3}));
}

TEST(Observable, ColdStreamRunsItsRecipeOnEverySubscription) {
  int runs = 0;
  // The shared counter shows how often the recipe ran. A stream that cached its output would give
  // 1 to both recorders.
  auto stream = Observables::Create<int>([&runs](const Observer<int>& o) {
    o.OnNext(++runs);
    o.OnCompleted();
  });
  Recorder<int> a, b;
  a.Watch(stream);
  b.Watch(stream);
  EXPECT_EQ(a.values, Ints{1});
  EXPECT_EQ(b.values, Ints{2});

  int state = 1;
  auto deferred = Observables::Defer([&state] { return Observables::Return(state); });
  // Changed after the stream is made but before it is watched, so a factory that ran at once would
  // give 1.
  state = 7;
  Recorder<int> c;
  c.Watch(deferred);
  EXPECT_EQ(c.values, Ints{7}) << "Defer builds the stream at subscription";
}

TEST(Observable, NothingIsDeliveredAfterTheEnd) {
  auto stream = Observables::Create<int>([](const Observer<int>& o) {
    o.OnNext(1);
    o.OnCompleted();
    o.OnNext(2);
    o.OnError(Error::Failure("late"));
    o.OnCompleted();
  });
  Recorder<int> out;
  out.Watch(stream);
  EXPECT_EQ(out.values, Ints{1});
  EXPECT_EQ(out.completions, 1);
  EXPECT_TRUE(out.errors.empty());
}

TEST(Observable, DisposingEndsTheRecipeOnceAndStopsDelivery) {
  int cleanups = 0;
  Subject<int> subject;
  auto stream = Observables::Create<int>([&](const Observer<int>& o) {
    auto inner = subject.Subscribe([o](int v) { o.OnNext(v); });
    // The returned Disposable is the recipe's cleanup. Disposing the outer subscription runs it,
    // and it takes the inner observer off the subject.
    return Disposable::Create([&cleanups, inner]() mutable {
      ++cleanups;
      inner.Dispose();
    });
  });
  Recorder<int> out;
  Disposable subscription = out.Watch(stream.Map([](int v) { return v + 1; }));
  subject.OnNext(1);
  subscription.Dispose();
  subscription.Dispose();
  subject.OnNext(2);
  EXPECT_EQ(out.values, Ints{2});
  EXPECT_EQ(cleanups, 1);
  EXPECT_FALSE(subject.HasObservers());
  EXPECT_EQ(out.completions, 0) << "unsubscribing is not completion";
}

TEST(Observable, UnsubscribingFromInsideACallbackIsSafe) {
  Subject<int> subject;
  std::vector<int> seen;
  // Declared apart from its assignment because the callback refers to it. The subject emits
  // nothing during Subscribe, so the handle is set by the time OnNext(1) runs the callback.
  Disposable subscription;
  subscription = subject.Map([](int v) { return v; }).Subscribe([&](int v) {
    seen.push_back(v);
    subscription.Dispose();
  });
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_EQ(seen, Ints{1});
  EXPECT_FALSE(subject.HasObservers());
}

TEST(Observable, SubscribingAgainFromACompletionIsSafe) {
  auto stream = Range(1, 2);
  std::vector<int> seen;
  int rounds = 0;
  // A std::function, so that the body can call itself. Range completes inside Subscribe, so each
  // further round starts while the previous completion is still being delivered; the third round
  // starts no other.
  std::function<void()> subscribe = [&] {
    stream.Subscribe([&](int v) { seen.push_back(v); },
                     [&] {
                       if (++rounds < 3) subscribe();
                     });
  };
  subscribe();
  EXPECT_EQ(seen, (Ints{1, 2, 1, 2, 1, 2}));
  EXPECT_EQ(rounds, 3);
}

TEST(Observable, RepeatingASynchronousStreamDoesNotGrowTheStack) {
  Recorder<int> out;
  // Repeat without a count has no end of its own, so Take stops it. If each round subscribed from
  // within the completion of the one before, 200000 rounds would nest as many calls.
  out.Watch(Observables::Return(1).Repeat().Take(200000));
  EXPECT_EQ(out.values.size(), 200000u);
  EXPECT_EQ(out.completions, 1);
}

TEST(Observable, ErrorsPassThroughAndCatchContinuesWithTheFallback) {
  auto failing = Range(1, 2).Concat(Observables::Throw<int>("broken"));
  Recorder<int> plain;
  plain.Watch(failing.Map([](int v) { return v; }));
  EXPECT_EQ(plain.values, (Ints{1, 2}));
  ASSERT_EQ(plain.errors.size(), 1u);
  EXPECT_EQ(plain.errors[0].message, "broken");

  std::string caught;
  Recorder<int> recovered;
  // The handler picks the stream to go on with. Values already delivered stay, so 9 follows 1 and
  // 2.
  recovered.Watch(failing.Catch([&caught](const Error& e) {
    caught = e.message;
    return Observables::Return(9);
  }));
  EXPECT_EQ(recovered.values, (Ints{1, 2, 9}));
  EXPECT_EQ(recovered.completions, 1);
  EXPECT_EQ(caught, "broken");

  Recorder<int> ignored;
  ignored.Watch(failing.CatchIgnore());
  EXPECT_EQ(ignored.completions, 1);
  EXPECT_TRUE(ignored.errors.empty());
}

// An exception from a callback has to become an OnError with its what() text instead of escaping
// from source.OnNext. The Subject has not ended by itself, so losing its observer shows that the
// chain unsubscribed.
TEST(Observable, AThrowingSelectorFailsTheStreamAndEndsTheSource) {
  auto boom = [](int) -> int { throw std::runtime_error("no such tag"); };
  const std::function<Observable<int>(Observable<int>)> pipelines[] = {
      [boom](auto s) { return s.Map(boom); },
      [boom](auto s) { return s.Filter([boom](int v) { return boom(v) > 0; }); },
      [boom](auto s) {
        return s.SelectMany([boom](int v) { return Observables::Return(boom(v)); });
      },
      [boom](auto s) { return s.Do([boom](int v) { boom(v); }); },
  };
  for (const auto& pipeline : pipelines) {
    Subject<int> source;
    Recorder<int> out;
    out.Watch(pipeline(source));
    source.OnNext(1);
    ASSERT_EQ(out.errors.size(), 1u);
    EXPECT_EQ(out.errors[0].message, "no such tag");
    EXPECT_FALSE(source.HasObservers());
  }
}

TEST(Observable, AFailureNobodyHandlesIsLoggedNotLost) {
  std::vector<std::string> lines;
  auto previous = Platform::Log::SetSink(
      [&lines](Platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
  Observables::Throw<int>("disk full").Map([](int v) { return v; }).Subscribe([](int) {});
  // Restored before the assertions: a failing ASSERT returns at once and would leave a sink that
  // refers to the destroyed lines vector.
  Platform::Log::SetSink(previous);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("disk full"), std::string::npos);
}

TEST(Observable, DoAndFinallySeeEveryKindOfEnd) {
  std::vector<std::string> log;
  auto traced = [&log](Observable<int> s) {
    return s
        .Do([&log](int v) { log.push_back("next " + std::to_string(v)); },
            [&log](const Error& e) { log.push_back("error " + e.message); },
            [&log] { log.push_back("completed"); })
        .Finally([&log] { log.push_back("finally"); });
  };
  traced(Range(1, 1)).Subscribe();
  traced(Observables::Throw<int>("x")).Subscribe(nullptr, [](const Error&) {});
  Subject<int> never;
  // Disposal is neither completion nor failure, so this run adds only the last "finally" to the
  // log.
  traced(never).Subscribe().Dispose();
  EXPECT_EQ(log, (std::vector<std::string>{"next 1", "completed", "finally", "error x", "finally",
                                           "finally"}));
}

TEST(Observable, MergeEndsWhenAllSourcesEndAndFailsOnTheFirstFailure) {
  Subject<int> a, b;
  Recorder<int> out;
  out.Watch(Observables::Merge(a, b));
  a.OnNext(1);
  b.OnNext(2);
  a.OnCompleted();
  EXPECT_EQ(out.completions, 0);
  b.OnNext(3);
  b.OnCompleted();
  EXPECT_EQ(out.values, (Ints{1, 2, 3}));
  EXPECT_EQ(out.completions, 1);

  Subject<int> c, d;
  Recorder<int> failed;
  failed.Watch(c.Merge(d));
  // Unlike a completion, a failure ends the merge at once, so the 4 from d is not delivered.
  c.OnError(Error::Failure("c"));
  d.OnNext(4);
  EXPECT_EQ(failed.errors.size(), 1u);
  EXPECT_TRUE(failed.values.empty());
  EXPECT_FALSE(d.HasObservers()) << "a failure ends the other sources";
}

TEST(Observable, SelectManyWaitsForInnerStreamsBeforeCompleting) {
  Subject<int> outer;
  Subject<std::string> inner;
  Recorder<std::string> out;
  // Both inner streams come from one subject, so a single "x" gives "x1" and "x2". The lambda
  // holds a copy of inner, which must share state with the original for the later OnNext to reach
  // it.
  out.Watch(outer.SelectMany([inner](int v) {
    return inner.Map([v](const std::string& s) { return s + std::to_string(v); });
  }));
  outer.OnNext(1);
  outer.OnNext(2);
  inner.OnNext("x");
  outer.OnCompleted();
  EXPECT_EQ(out.completions, 0);
  inner.OnCompleted();
  EXPECT_EQ(out.values, (std::vector<std::string>{"x1", "x2"}));
  EXPECT_EQ(out.completions, 1);
}

TEST(Observable, CombineLatestPairsTheNewestOfEach) {
  Subject<int> a;
  Subject<std::string> b;
  Recorder<std::tuple<int, std::string>> out;
  out.Watch(Observables::CombineLatest(a.AsObservable(), b.AsObservable()));
  // Nothing comes out until both sides have a value, so 1 is replaced by 2 before "x" arrives.
  // From then on a new value on either side pairs with the latest of the other.
  a.OnNext(1);
  a.OnNext(2);
  b.OnNext("x");
  a.OnNext(3);
  b.OnNext("y");
  using P = std::tuple<int, std::string>;
  EXPECT_EQ(out.values, (std::vector<P>{{2, "x"}, {3, "x"}, {3, "y"}}));
  a.OnCompleted();
  EXPECT_EQ(out.completions, 0);
  b.OnCompleted();
  EXPECT_EQ(out.completions, 1);

  Subject<int> c, silent;
  Recorder<std::tuple<int, int>> never;
  never.Watch(c.CombineLatest(silent.AsObservable()));
  silent.OnCompleted();
  EXPECT_EQ(never.completions, 1) << "a side that ends empty means no pair can ever form";
}

TEST(Observable, ZipPairsByPositionAndEndsWithTheShorterSide) {
  Subject<int> a, b;
  Recorder<std::tuple<int, int>> out;
  out.Watch(a.Zip(b.AsObservable()));
  a.OnNext(1);
  a.OnNext(2);
  // Values queue for a partner: 10 takes 1, and 2 and 3 still wait when a completes. Once 30 takes
  // the 3, no further pair is possible, so the zip ends although b is open.
  a.OnNext(3);
  b.OnNext(10);
  a.OnCompleted();
  EXPECT_EQ(out.completions, 0) << "2 and 3 still wait for partners";
  b.OnNext(20);
  b.OnNext(30);
  EXPECT_EQ(out.values, (std::vector<std::tuple<int, int>>{{1, 10}, {2, 20}, {3, 30}}));
  EXPECT_EQ(out.completions, 1);

  Recorder<std::tuple<int, int, int>> three;
  // The second source gives only 4 and 5, so 3 and 9 never become part of a triple.
  three.Watch(Observables::Zip(Range(1, 3), Range(4, 2), Range(7, 3)));
  EXPECT_EQ(three.values, (std::vector<std::tuple<int, int, int>>{{1, 4, 7}, {2, 5, 8}}));
  EXPECT_EQ(three.completions, 1);
}

TEST(Observable, TakeUntilEndsWhenTheSignalFires) {
  Subject<int> values;
  Subject<Unit> destroyed;
  Recorder<int> out;
  out.Watch(values.TakeUntil(destroyed.AsObservable()));
  values.OnNext(1);
  // The signal completes the stream and detaches it from values, so the 2 is not recorded.
  destroyed.OnNext(Unit{});
  values.OnNext(2);
  EXPECT_EQ(out.values, Ints{1});
  EXPECT_EQ(out.completions, 1);
  EXPECT_FALSE(values.HasObservers());
}

TEST(Observable, UnitStreamsAcceptCallbacksWithoutArguments) {
  int clicks = 0;
  bool done = false;
  Range(1, 3).AsUnit().Subscribe([&clicks] { ++clicks; }, [&done] { done = true; });
  EXPECT_EQ(clicks, 3);
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace Morvane::Reactivex
