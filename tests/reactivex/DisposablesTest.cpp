/*
 * Counts how often end actions run, to pin down the difference between ending a handle and merely
 * forgetting it. A Disposables group keeps its members after Dispose and can go on being used,
 * while a Disposer is empty afterwards. Both rely on a Disposable running its action once at most,
 * however often it is disposed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/reactivex/Disposables.h"
#include "core/reactivex/Disposer.h"

namespace Morvane::Reactivex {
namespace {

// The actions capture this, so a Counted must stay in place and outlive the handles it makes. The
// tests declare it first for that reason.
struct Counted {
  int ends = 0;
  Disposable Make() {
    return Disposable::Create([this] { ++ends; });
  }
};

TEST(Disposable, DisposingTwiceOrThroughACopyEndsOnce) {
  Counted counted;
  Disposable handle = counted.Make();
  // A copy shares the state of the original, so disposing either one marks both as disposed.
  Disposable copy = handle;
  handle.Dispose();
  copy.Dispose();
  handle.Dispose();
  EXPECT_EQ(counted.ends, 1);
  EXPECT_TRUE(copy.IsDisposed());
  Disposable::Empty().Dispose();
}

TEST(Disposables, DisposeEndsMembersButKeepsThemAndTheGroupUsable) {
  Counted counted;
  Disposables group;
  auto a = counted.Make();
  auto b = counted.Make();
  group.Add(a);
  group.Add(b);
  group.Dispose();
  group.Dispose();
  EXPECT_EQ(counted.ends, 2) << "members end once however often the group is disposed";
  EXPECT_EQ(group.Count(), 2u);
  EXPECT_TRUE(group.Contains(a));

  auto c = counted.Make();
  group.Add(c);
  EXPECT_FALSE(c.IsDisposed()) << "a member added after Dispose is live";
  // The first two members have already ended, so only the new one adds to the count: 2 + 1 = 3.
  group.Dispose();
  EXPECT_EQ(counted.ends, 3);
}

TEST(Disposables, ClearAndRemoveForgetMembersWithoutEndingThem) {
  Counted counted;
  Disposables group;
  auto a = counted.Make();
  auto b = counted.Make();
  // Comes from the same Counted as the others, yet Remove must refuse it: handles are matched by
  // identity, not by what they do.
  auto stranger = counted.Make();
  group.Add(a);
  group.Add(b);
  EXPECT_TRUE(group.Remove(a));
  EXPECT_FALSE(group.Remove(stranger));
  EXPECT_FALSE(group.Contains(a));

  // Starts with one slot, so copying to index 1 has to grow the vector to two.
  std::vector<Disposable> copied{Disposable()};
  group.CopyTo(copied, 1);
  ASSERT_EQ(copied.size(), 2u);
  EXPECT_EQ(copied[1], b);
  std::vector<Disposable> listed(group.begin(), group.end());
  EXPECT_EQ(listed, std::vector<Disposable>{b});

  group.Clear();
  group.Dispose();
  EXPECT_EQ(group.Count(), 0u);
  EXPECT_EQ(counted.ends, 0);
}

TEST(Disposer, DisposeEndsEverythingThenEmptiesSoASecondCallDoesNothing) {
  Counted counted;
  auto disposer = Disposer::Create();
  disposer.Add(counted.Make()).Add(counted.Make());
  disposer.Dispose();
  disposer.Dispose();
  EXPECT_EQ(counted.ends, 2);
  EXPECT_EQ(disposer.Count(), 0u);
}

}  // namespace
}  // namespace Morvane::Reactivex
