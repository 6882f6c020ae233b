#include "libs/reactivex/Observable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/reactivex/Observables.h"
#include "libs/reactivex/ReplaySubject.h"
#include "libs/reactivex/Subject.h"

namespace Morvane::Reactivex {
namespace {

TEST(Observable, MapFilterTake) {
  std::vector<int> seen;
  bool done = false;
  Subject<int> subject;
  subject.Map([](int v) { return v * 10; })
      .Filter([](int v) { return v != 20; })
      .Take(2)
      .Subscribe([&](int v) { seen.push_back(v); }, [&] { done = true; });
  for (int i = 1; i <= 4; ++i) subject.OnNext(i);
  EXPECT_EQ(seen, (std::vector<int>{10, 30}));
  EXPECT_TRUE(done);
  EXPECT_FALSE(subject.HasObservers());
}

}  // namespace
}  // namespace Morvane::Reactivex
