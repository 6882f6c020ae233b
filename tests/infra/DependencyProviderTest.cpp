/*
 * Checks a registry of shared objects that is keyed by string id, where the id falls back to the
 * full type name. The accessors Analytics and User wrap Lazy, which asks the registry and builds
 * the object on the first request. The service constructors write to one global list, so the order
 * of construction can be compared. The later cases cover what happens when building goes wrong:
 * recursion, exceptions, null results and ids already in use.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/infra/providers/DependencyProvider.h"
#include "app/infra/providers/Lazy.h"

namespace Application::Core::Domain::Tracks {
struct DailyTracksRepository {};
}  // namespace Application::Core::Domain::Tracks

namespace ProvidersTest {

using Application::Core::Infra::Providers::DependencyProvider;
using Application::Core::Infra::Providers::Lazy;
using Application::Core::Infra::Providers::TypeName;

// Construction log shared by the whole program; the constructors below append to it, so it has to
// be emptied before each test.
std::vector<std::string> built;

struct AnalyticsService {
  AnalyticsService() { built.push_back("analytics"); }
};

struct UserService {
  explicit UserService(std::shared_ptr<AnalyticsService> analytics)
      : analytics(std::move(analytics)) {
    built.push_back("user");
  }
  std::shared_ptr<AnalyticsService> analytics;
};

std::shared_ptr<AnalyticsService> Analytics() { return Lazy<AnalyticsService>(); }

// The instantiator calls Analytics() while the request for UserService is still in progress, so a
// nested request for a different id must be allowed.
std::shared_ptr<UserService> User() {
  return Lazy<UserService>([] { return std::make_shared<UserService>(Analytics()); });
}

struct Loop {};
struct Ping {};
struct Pong {};
std::shared_ptr<Pong> PongAccessor();
// Ping and Pong need each other: building Ping asks for Pong, whose instantiator asks for Ping
// again. The declaration above lets this lambda name the second accessor before it is defined.
std::shared_ptr<Ping> PingAccessor() {
  return Lazy<Ping>([] {
    PongAccessor();
    return std::make_shared<Ping>();
  });
}
std::shared_ptr<Pong> PongAccessor() {
  return Lazy<Pong>([] {
    PingAccessor();
    return std::make_shared<Pong>();
  });
}

class DependencyProviderTest : public ::testing::Test {
 protected:
  // The registry is static and outlives the fixture object, so an entry left by one test would be
  // found by the next one.
  void SetUp() override {
    DependencyProvider::Clear();
    built.clear();
  }
};

TEST_F(DependencyProviderTest, IdsDefaultToTheFullTypeName) {
  EXPECT_EQ(TypeName<Application::Core::Domain::Tracks::DailyTracksRepository>(),
            "Application::Core::Domain::Tracks::DailyTracksRepository");
  EXPECT_EQ(TypeName<ProvidersTest::UserService>(), "ProvidersTest::UserService");
  auto repository = Lazy<Application::Core::Domain::Tracks::DailyTracksRepository>();
  // Looking the object up by the spelled-out id shows that Lazy registered it under the type name.
  EXPECT_EQ(DependencyProvider::Get<Application::Core::Domain::Tracks::DailyTracksRepository>(
                "Application::Core::Domain::Tracks::DailyTracksRepository"),
            repository);
}

TEST_F(DependencyProviderTest, BuildsOnceAndHandsOutTheSameObject) {
  int calls = 0;
  auto make = [&] {
    ++calls;
    return std::make_shared<AnalyticsService>();
  };
  auto first = DependencyProvider::GetOrInstantiate<AnalyticsService>(make);
  // The id is taken by now, so make does not run and calls stays at 1.
  auto second = DependencyProvider::GetOrInstantiate<AnalyticsService>(make);
  EXPECT_EQ(first, second);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(DependencyProvider::Get<AnalyticsService>(), first);
}

TEST_F(DependencyProviderTest, AnInstantiatorThatAsksForAnotherAccessorBuildsTheInnerOneFirst) {
  auto user = User();
  EXPECT_EQ(built, (std::vector<std::string>{"analytics", "user"}));
  // The user holds the registered analytics object, not a private copy. These further accessor
  // calls build nothing, which is why the log still has two entries below.
  EXPECT_EQ(user->analytics, Analytics());
  EXPECT_EQ(User(), user);
  EXPECT_EQ(built.size(), 2u);
}

TEST_F(DependencyProviderTest, GetSetAndInstantiate) {
  EXPECT_EQ(DependencyProvider::Get<AnalyticsService>(), nullptr);
  auto placed = std::make_shared<AnalyticsService>();
  // Set files the object under its type's default id, so the accessor finds it and never runs its
  // own instantiator.
  DependencyProvider::Set(placed);
  EXPECT_EQ(Analytics(), placed);

  // Unlike GetOrInstantiate, this runs the function although the id is taken, and the result
  // replaces the earlier entry.
  auto replaced = DependencyProvider::Instantiate<AnalyticsService>(
      [] { return std::make_shared<AnalyticsService>(); });
  EXPECT_NE(replaced, placed);
  EXPECT_EQ(Analytics(), replaced);

  // An explicit id is a separate entry, so one type can have several objects side by side.
  auto other = DependencyProvider::GetOrInstantiate<AnalyticsService>(
      [] { return std::make_shared<AnalyticsService>(); }, "second analytics");
  EXPECT_NE(other, replaced);
  EXPECT_EQ(DependencyProvider::Get<AnalyticsService>("second analytics"), other);
}

TEST_F(DependencyProviderTest, AnIdHoldingAnotherTypeIsAnErrorNotABadCast) {
  DependencyProvider::Set(std::make_shared<AnalyticsService>(), "shared id");
  // The id exists but holds an AnalyticsService; the requested type is checked, and a mismatch
  // throws instead of returning null.
  EXPECT_THROW(DependencyProvider::Get<UserService>("shared id"), std::logic_error);
}

TEST_F(DependencyProviderTest, ARecursiveRequestDuringConstructionThrowsAndRegistersNothing) {
  int calls = 0;
  // A std::function declared beforehand lets the lambda capture itself by reference and pass
  // itself on.
  std::function<std::shared_ptr<Loop>()> make;
  make = [&] {
    ++calls;
    DependencyProvider::GetOrInstantiate<Loop>(make);
    return std::make_shared<Loop>();
  };
  EXPECT_THROW(DependencyProvider::GetOrInstantiate<Loop>(make), std::logic_error);
  // The inner request is refused before make is entered a second time, so the count is 1.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(DependencyProvider::Get<Loop>(), nullptr);

  // The cycle spans two ids here: Ping, Pong, then Ping again. The exception unwinds both
  // instantiators, and neither type ends up registered.
  EXPECT_THROW(PingAccessor(), std::logic_error);
  EXPECT_EQ(DependencyProvider::Get<Ping>(), nullptr);
  EXPECT_EQ(DependencyProvider::Get<Pong>(), nullptr);

  // Nothing is left half-built: a sound instantiator works afterwards.
  EXPECT_NE(Lazy<Loop>(), nullptr);
}

TEST_F(DependencyProviderTest, AnInstantiatorThatRegistersItsOwnIdKeepsOneObject) {
  auto early = std::make_shared<AnalyticsService>();
  auto result = DependencyProvider::GetOrInstantiate<AnalyticsService>([&] {
    // The instantiator fills its own id before it returns a different object. The entry already
    // registered wins, and the returned object is dropped.
    DependencyProvider::Set(early);
    return std::make_shared<AnalyticsService>();
  });
  EXPECT_EQ(result, early);
  EXPECT_EQ(Analytics(), early);
}

TEST_F(DependencyProviderTest, AFailedConstructionCanBeRetried) {
  // An exception from the instantiator reaches the caller with its own type, while a null result
  // is turned into a logic_error. Neither leaves an entry, so the accessor can still build the
  // object at the end.
  EXPECT_THROW(
      DependencyProvider::GetOrInstantiate<AnalyticsService>(
          []() -> std::shared_ptr<AnalyticsService> { throw std::runtime_error("no network"); }),
      std::runtime_error);
  EXPECT_THROW(DependencyProvider::GetOrInstantiate<AnalyticsService>(
                   [] { return std::shared_ptr<AnalyticsService>(); }),
               std::logic_error);
  EXPECT_EQ(DependencyProvider::Get<AnalyticsService>(), nullptr);
  EXPECT_NE(Analytics(), nullptr);
}

}  // namespace ProvidersTest
