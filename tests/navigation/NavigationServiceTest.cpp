/*
 * Runs the static NavigationService through scripted navigations and checks the history it keeps,
 * the scenes it loads, its exit requests and its navigation reports. The fixture registers a
 * counting loader for each scene, subscribes to both streams and plays the engine by stepping
 * frames by hand. Service and main thread state are static, so both are reset before and after
 * each test, and the subscriptions are made after the reset. Time passes only as frames are
 * stepped, so the pause of the back key is measured in frames, not in real time.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/reactivex/MainThread.h"
#include "libs/navigation/NavigationService.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Stage.h"

namespace Morvane::Navigation {
namespace {

using Reactivex::MainThread;

struct Step {
  std::string id;
  NavigationType type;
};

class NavigationServiceTest : public testing::Test {
 protected:
  void SetUp() override {
    MainThread::Reset();
    NavigationService::Reset();
    // An id used by a test has to be in this list, because loads counts only the scenes registered
    // here. The id "home" is registered as "homeScene".
    for (const char* id : {"home", "journal", "activities", "pledge", "quote", "a", "b", "share",
                           "Breath", "Draw"}) {
      std::string scene = SceneOf(id);
      // The scene name is captured by value because the loop's string ends with each pass, long
      // before the loader runs.
      Engine::SceneRegistry::Register(scene, [this, scene](Engine::Node&) { ++loads[scene]; });
    }
    exits = NavigationService::OnExit().Subscribe([this] { ++exitRequests; });
    navigations = NavigationService::OnNavigate().Subscribe(
        [this](const NavigationInfo& info) { infos.push_back(info); });
  }

  void TearDown() override {
    // Both callbacks write to members of this fixture, so they are cut off before the fixture is
    // destroyed.
    exits.Dispose();
    navigations.Dispose();
    NavigationService::Reset();
    MainThread::Reset();
  }

  static std::string SceneOf(const std::string& id) { return id + "Scene"; }

  // Without an object the navigation carries an empty std::any, which a test can tell apart from a
  // real one with has_value().
  static void Go(const std::string& id, NavigationType type, std::any object = {}) {
    NavigationService::GoTo(SceneNavigation(id, SceneOf(id), type, std::move(object)));
  }

  void GoAll(const std::vector<Step>& steps) {
    for (const auto& step : steps) Go(step.id, step.type);
  }

  // One frame as the engine runs it: input first, then the per-frame callbacks and timers.
  void Frame(bool backKey = false) {
    // The key is only queued here. Dispatch has to come before RunUpdate, where the service polls
    // the key, or the press would be seen a frame late.
    if (backKey) stage.Input().Push(Engine::InputRouter::KeyDown{Engine::Key::Back});
    stage.Input().Dispatch();
    MainThread::BeginFrame(MainThread::kDefaultDelta);
    MainThread::RunUpdate();
    MainThread::RunTimers();
    MainThread::RunEndOfFrame();
  }

  void Wait(double seconds) {
    // Counts 30 frames to the second. Adding 0.5 before the cast rounds to the nearest whole
    // number, so 0.6 seconds gives 18 frames even if the product falls just below 18.
    int frames = static_cast<int>(seconds * 30 + 0.5);
    for (int i = 0; i < frames; ++i) Frame();
  }

  static std::vector<std::string> HistoryIds() {
    std::vector<std::string> ids;
    for (const auto& entry : NavigationService::History()) ids.push_back(entry.GetId());
    return ids;
  }

  Engine::Stage stage;
  std::map<std::string, int> loads;
  int exitRequests = 0;
  std::vector<NavigationInfo> infos;
  Reactivex::Disposable exits;
  Reactivex::Disposable navigations;
};

constexpr auto Set = NavigationType::Set;
constexpr auto Add = NavigationType::Add;
constexpr auto Skip = NavigationType::Skip;

TEST_F(NavigationServiceTest, NavigationsBuildTheHistoryByTheirType) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> history;
  };
  const Case cases[] = {
      {"adds stack up", {{"home", Set}, {"a", Add}, {"b", Add}}, {"home", "a", "b"}},
      {"a root screen discards the history",
       {{"home", Set}, {"a", Add}, {"share", Skip}, {"journal", Set}},
       {"journal"}},
      {"skips are kept like adds",
       {{"activities", Set}, {"Breath", Skip}, {"Draw", Skip}},
       {"activities", "Breath", "Draw"}},
      {"the screen on top again adds no entry",
       {{"home", Set}, {"pledge", Add}, {"pledge", Add}},
       {"home", "pledge"}},
      {"a root screen again stays alone", {{"home", Set}, {"home", Set}}, {"home"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The history is static, so without this reset each case would start on top of the entries
    // left by the one before.
    NavigationService::Reset();
    GoAll(c.steps);
    EXPECT_EQ(HistoryIds(), c.history);
  }
}

// Opening the screen that is already on top loads its scene again and exposes the new object, but
// the history entry stays the one made first. Covering "quote" with "a" and going back therefore
// brings "first" back, not "second".
TEST_F(NavigationServiceTest,
       ReopeningTheTopScreenReloadsItWithTheNewObjectButTheEntryKeepsTheFirst) {
  Go("home", Set);
  Go("quote", Add, std::string("first"));
  Go("quote", Add, std::string("second"));
  EXPECT_EQ(loads["quoteScene"], 2);
  EXPECT_EQ(std::any_cast<std::string>(NavigationService::GetSceneObject()), "second");
  ASSERT_EQ(HistoryIds(), (std::vector<std::string>{"home", "quote"}));

  Go("a", Add);
  EXPECT_FALSE(NavigationService::GetSceneObject().has_value());
  NavigationService::GoBack();
  EXPECT_EQ(std::any_cast<std::string>(NavigationService::GetSceneObject()), "first");
}

// A step back drops the top entry and then any skipped ones under it, stopping at the bottom
// entry: activities, Breath, Draw becomes activities in one step. If nothing but skips lies below,
// as with a and share, the bottom entry stays in the history but is not loaded, and an exit is
// requested instead.
TEST_F(NavigationServiceTest, GoingBackPassesOverSkippedScreensAndAsksToExitFromTheLastOne) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> history;
    std::string loaded;  // the scene loaded by the step back, or empty
    int exits;
  };
  const Case cases[] = {
      {"from a root screen", {{"home", Set}}, {"home"}, "", 1},
      {"with no history at all", {}, {}, "", 1},
      {"over two skips",
       {{"activities", Set}, {"Breath", Skip}, {"Draw", Skip}},
       {"activities"},
       "activitiesScene",
       0},
      {"to the add below", {{"home", Set}, {"a", Add}, {"b", Add}}, {"home", "a"}, "aScene", 0},
      {"skips down to the bottom", {{"home", Set}, {"share", Skip}}, {"home"}, "homeScene", 0},
      {"only skips below", {{"a", Skip}, {"share", Skip}}, {"a"}, "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NavigationService::Reset();
    // Subscribes afresh after each reset and keeps the result in the fixture's member, so TearDown
    // still disposes the last one.
    exits = NavigationService::OnExit().Subscribe([this] { ++exitRequests; });
    exitRequests = 0;
    GoAll(c.steps);
    // Forgets the loads made on the way forward, so that only the step back is counted.
    loads.clear();
    Frame();
    NavigationService::GoBack();
    EXPECT_EQ(HistoryIds(), c.history);
    EXPECT_EQ(exitRequests, c.exits);
    if (c.loaded.empty()) {
      EXPECT_TRUE(loads.empty());
    } else {
      // Compares the whole map, so a skipped screen that was loaded on the way down would fail the
      // case as well.
      EXPECT_EQ(loads, (std::map<std::string, int>{{c.loaded, 1}}));
    }
  }
}

// The key is pressed three times: half a second after "a", about 0.6 seconds after "b", and about
// 1.1 seconds after "b". Only the last press lies outside the pause.
TEST_F(NavigationServiceTest, TheBackKeyIsIgnoredForOneSecondAfterEveryNavigation) {
  Go("home", Set);
  Go("a", Add);
  Wait(0.5);
  Frame(true);
  EXPECT_EQ(HistoryIds(), (std::vector<std::string>{"home", "a"}));

  Go("b", Add);  // restarts the pause: the first one's timer must not end it early
  // By now more than a second has passed since "a" but not since "b", so a leftover timer of the
  // first pause would show up here as a step back.
  Wait(0.6);
  Frame(true);
  EXPECT_EQ(HistoryIds(), (std::vector<std::string>{"home", "a", "b"}));

  Wait(0.5);
  Frame(true);
  EXPECT_EQ(HistoryIds(), (std::vector<std::string>{"home", "a"}));
}

TEST_F(NavigationServiceTest, ABackClickAndABackKeyInOneFrameGoBackOneScreen) {
  GoAll({{"home", Set}, {"a", Add}, {"b", Add}});
  // Lets the pause after the last navigation run out, so that the key alone would be enough to go
  // back.
  Wait(1.5);
  stage.Input().Push(Engine::InputRouter::KeyDown{Engine::Key::Back});
  stage.Input().Dispatch();
  MainThread::BeginFrame(MainThread::kDefaultDelta);
  NavigationService::GoBack();  // the on-screen button, clicked while input was delivered
  MainThread::RunUpdate();      // the per-frame poll sees the key in the same frame
  MainThread::RunTimers();
  // If the click and the key each counted, "a" would be gone too and only "home" would remain.
  EXPECT_EQ(HistoryIds(), (std::vector<std::string>{"home", "a"}));

  // A step back in a later frame works again, which shows that the limit does not outlast its
  // frame and pause.
  Wait(1.5);
  NavigationService::GoBack();
  EXPECT_EQ(HistoryIds(), (std::vector<std::string>{"home"}));
}

TEST_F(NavigationServiceTest, ADisabledBackKeyIsLeftToTheScreenUntilTheNextNavigation) {
  GoAll({{"home", Set}, {"a", Add}});
  NavigationService::DisableBack();
  Wait(1.5);
  Frame(true);
  // The press is still reported, so the screen can act on it, while the service leaves the history
  // alone.
  EXPECT_TRUE(NavigationService::IsBackPressed());
  EXPECT_EQ(HistoryIds(), (std::vector<std::string>{"home", "a"}));

  // This navigation ends the disabling. The next press removes "b" again, which leaves the same
  // two entries as before.
  Go("b", Add);
  Wait(1.5);
  Frame(true);
  EXPECT_EQ(HistoryIds(), (std::vector<std::string>{"home", "a"}));
}

TEST_F(NavigationServiceTest, EachNavigationReportsWhereItCameFrom) {
  Go("home", Set);
  Go("a", Add);
  NavigationService::GoBack();
  // The step back is reported like a forward navigation, which makes three reports. The assertion
  // stops the test before the indexing below could run past the end.
  ASSERT_EQ(infos.size(), 3u);
  // The first navigation has no screen to come from, so both its id and its scene read "none"
  // rather than being empty.
  EXPECT_EQ(infos[0].GetNavigationFrom().GetId(), "none");
  EXPECT_EQ(infos[0].GetNavigationFrom().GetScene(), "none");
  EXPECT_EQ(infos[0].GetNavigationTo().GetId(), "home");
  EXPECT_EQ(infos[1].GetNavigationFrom().GetId(), "home");
  EXPECT_EQ(infos[2].GetNavigationFrom().GetId(), "a");
  EXPECT_EQ(infos[2].GetNavigationTo().GetId(), "home");
}

}  // namespace
}  // namespace Morvane::Navigation
