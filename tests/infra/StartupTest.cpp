/*
 * Plays the app's start-up on a headless engine and checks what the splash shows, how long it
 * stays and which screen follows it. The fixture puts a FakeSteps in place of the real services
 * and records every navigation with its frame time. A test first sets the fake's answers, then
 * calls Start() to load the first scene, and then moves time on with engine.Step(). Results are
 * read from the stage, the navigation history, the recorded arrivals and the list of steps called.
 * The parameterised suite at the end covers the choice of the first screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/infra/Boot.h"
#include "app/infra/Context.h"
#include "app/infra/providers/DependencyProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "core/reactivex/MainThread.h"
#include "core/reactivex/Observables.h"
#include "core/reactivex/Subject.h"
#include "libs/navigation/NavigationService.h"
#include "platform/engine/Node.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Application::Core::Infra {
namespace {

namespace Observables = Morvane::Reactivex::Observables;
using Morvane::Navigation::NavigationInfo;
using Morvane::Navigation::NavigationService;
using Morvane::Reactivex::MainThread;
using Morvane::Reactivex::Observable;
using Morvane::Reactivex::Unit;

// Outside services under the test's control: when the remote configuration and advertising
// answer, and what the stored profile and lock say.
class FakeSteps : public StartupSteps {
 public:
  // The steps append their names as they are called, so the order of start-up can be compared as a
  // plain list. The two queries, HasUserAge and IsPasscodeEnabled, leave no entry.
  std::vector<std::string> calls;
  // Both streams answer at once unless a test replaces them. That has to happen before Start(),
  // because a step hands out whichever stream is set when it is called.
  Observable<Unit> configuration = Observables::ReturnUnit();
  Observable<Unit> advertising = Observables::ReturnUnit();
  bool hasAge = false;
  bool passcode = false;
  Morvane::App::AppRoot* root = nullptr;

  void InitializeApp(Morvane::App::AppRoot& appRoot) override {
    calls.push_back("app");
    root = &appRoot;
    appRoot.KeepAcrossScenes();
  }
  void InitializeExperiment() override { calls.push_back("experiment"); }
  void LoadConfiguration() override { calls.push_back("configuration"); }
  Observable<Unit> InitializeFirebase() override {
    calls.push_back("firebase");
    return configuration;
  }
  Morvane::Reactivex::Disposable HookPushMessaging() override {
    calls.push_back("push");
    return {};
  }
  void InitializeFeedback() override { calls.push_back("feedback"); }
  void InitializeNotifications() override { calls.push_back("notifications"); }
  Observable<Unit> StartAdvertising() override {
    calls.push_back("advertising");
    return advertising;
  }
  bool HasUserAge() override { return hasAge; }
  bool IsPasscodeEnabled() override { return passcode; }
};

class StartupTest : public testing::Test {
 protected:
  // The subscription is made before any scene loads, so the arrivals include the splash itself and
  // not only the screen after it.
  void SetUp() override {
    TestSupport::ResetProcess();
    Providers::DependencyProvider::Set<StartupSteps>(steps);
    Boot::RegisterScenes();
    navigations = NavigationService::OnNavigate().Subscribe([this](const NavigationInfo& info) {
      arrivals.push_back({info.GetNavigationTo().GetId(), MainThread::FrameTime()});
    });
  }

  // The navigation callback captures this fixture, so it is cut off before the fixture goes away.
  void TearDown() override {
    navigations.Dispose();
    TestSupport::ResetProcess();
  }

  // The time is taken before the scene loads, so that ArrivalOf() counts the loading of the splash
  // as part of the wait.
  void Start() {
    startTime = MainThread::FrameTime();
    engine.LoadScene(Boot::FirstScene());
  }

  // The seconds after start at which the screen was opened; none when it was not.
  std::optional<double> ArrivalOf(const std::string& id) const {
    // Arrivals are kept in the order they happened, so a screen opened twice reports its first
    // opening.
    for (const auto& arrival : arrivals) {
      if (arrival.id == id) return arrival.time - startTime;
    }
    return std::nullopt;
  }

  float LogoAlpha() { return engine.Get("SplashView/logo").Alpha(); }

  static std::vector<std::string> HistoryIds() {
    std::vector<std::string> ids;
    for (const auto& entry : NavigationService::History()) ids.push_back(entry.GetId());
    return ids;
  }

  struct Arrival {
    std::string id;
    double time;
  };

  // Members are destroyed in reverse order, so the storage declared first outlives the engine and
  // the steps.
  TestSupport::ScopedMemoryStorage storage;
  std::shared_ptr<FakeSteps> steps = std::make_shared<FakeSteps>();
  Engine::HeadlessEngine engine;
  std::vector<Arrival> arrivals;
  Morvane::Reactivex::Disposable navigations;
  double startTime = 0;
};

TEST_F(StartupTest, AQuickConfigurationStillKeepsTheSplashForTwoSeconds) {
  steps->configuration = Observables::Timer(0.2).AsUnit();
  Start();
  EXPECT_EQ(HistoryIds(), std::vector<std::string>{"splash"});
  EXPECT_EQ(engine.GetStage().CurrentScene(), "SplashScene");

  // Half a second in, the logo is about halfway through its fade-in, hence the wide band around
  // 0.5.
  engine.Step(0.5);
  EXPECT_GT(LogoAlpha(), 0.3f);
  EXPECT_LT(LogoAlpha(), 0.7f);
  engine.Step(0.6);  // 1.1 s: the fade-in is done and the fade-out has begun
  EXPECT_LT(LogoAlpha(), 1.0f);
  EXPECT_GT(LogoAlpha(), 0.8f);
  EXPECT_FALSE(ArrivalOf("welcome"));

  // The steps add up to 0.5 + 0.6 + 1.0 = 2.1 s. The configuration came at 0.2 s, so an arrival no
  // earlier than 2.0 s shows that the minimum stay decides here; the epsilon absorbs rounding in
  // the summed frame times.
  engine.Step(1.0);
  ASSERT_TRUE(ArrivalOf("welcome"));
  EXPECT_GE(*ArrivalOf("welcome"), 2.0 - MainThread::kTimeEpsilon);
  EXPECT_LT(*ArrivalOf("welcome"), 2.1);
  EXPECT_EQ(engine.GetStage().CurrentScene(), "WelcomeScene");
}

TEST_F(StartupTest, AConfigurationThatNeverAnswersIsGivenUpAfterFiveSeconds) {
  steps->configuration = Observables::Never<Unit>();
  Start();
  // Unlike the quick case, where the logo is already fading at 1.1 s, it stays fully visible here
  // because the fade-out waits for the configuration.
  engine.Step(4.9);
  EXPECT_FLOAT_EQ(LogoAlpha(), 1.0f);
  // At 5.2 s the five-second limit has passed and the fade-out is under way.
  engine.Step(0.3);
  EXPECT_LT(LogoAlpha(), 1.0f);
  engine.Step(1.0);
  ASSERT_TRUE(ArrivalOf("welcome"));
  // Five seconds of waiting and one second of fade-out give 6.0; the steps so far reach 6.2 s.
  EXPECT_NEAR(*ArrivalOf("welcome"), 6.0, 0.1);
}

TEST_F(StartupTest, FailingServicesDoNotKeepThePersonOnTheSplash) {
  steps->configuration = Observables::Throw<Unit>("no network");
  steps->advertising = Observables::Throw<Unit>("consent form failed");
  Start();
  // 2.1 s is enough only if an error counts as an answer; treated as silence, the configuration
  // alone would hold the splash for five seconds.
  engine.Step(2.1);
  EXPECT_TRUE(ArrivalOf("welcome"));
}

TEST_F(StartupTest, TheFirstScreenWaitsForTheAdvertisingStartUp) {
  Morvane::Reactivex::Subject<Unit> consent;
  steps->advertising = consent.AsObservable();
  Start();
  engine.Step(10);
  EXPECT_FALSE(ArrivalOf("welcome"));
  // The subject never completes, so one value has to be enough to go on. The second value must not
  // open the screen again: the two arrivals expected below are the splash and one welcome.
  consent.OnNext(Unit{});
  consent.OnNext(Unit{});
  engine.Step(0.1);
  EXPECT_EQ(HistoryIds(), std::vector<std::string>{"welcome"});
  EXPECT_EQ(arrivals.size(), 2u);
}

TEST_F(StartupTest, StepsRunInOrderAndTheRootOutlivesTheSplash) {
  Start();
  EXPECT_EQ(steps->calls,
            (std::vector<std::string>{"app", "experiment", "configuration", "firebase"}));
  // The fake configuration answers at once, yet the steps from "push" onwards are not called until
  // frames have run.
  engine.Step(2.1);
  EXPECT_EQ(steps->calls,
            (std::vector<std::string>{"app", "experiment", "configuration", "firebase", "push",
                                      "feedback", "notifications", "advertising"}));
  // The splash scene has been replaced by now, so a live node shows that the root was carried over
  // to the next scene.
  auto* context = dynamic_cast<Context*>(steps->root);
  ASSERT_NE(context, nullptr);
  EXPECT_TRUE(context->GetNode().IsLive());
}

TEST_F(StartupTest, BackFromTheLockAtStartUpKeepsTheLockInsteadOfTheSplash) {
  steps->hasAge = true;
  steps->passcode = true;
  Start();
  engine.Step(2.1);
  ASSERT_EQ(engine.GetStage().CurrentScene(), "PasscodeScene");
  engine.Step(1.1);
  engine.Press(Engine::Key::Back);
  // The splash is still below the lock in the history, so an ordinary step back would return to
  // it. Both the scene and the history have to stay as they were.
  engine.Step(0.1);
  EXPECT_EQ(engine.GetStage().CurrentScene(), "PasscodeScene");
  EXPECT_EQ(HistoryIds(), (std::vector<std::string>{"splash", "passcode"}));
}

struct FirstScreenCase {
  // Becomes the last part of the test's name, so it must be unique within the suite and hold no
  // spaces or punctuation.
  const char* name;
  bool hasAge;
  bool passcode;
  std::string scene;
  std::vector<std::string> history;
};

class FirstScreenTest : public StartupTest, public testing::WithParamInterface<FirstScreenCase> {};

TEST_P(FirstScreenTest, FollowsTheProfileAndTheLock) {
  steps->hasAge = GetParam().hasAge;
  steps->passcode = GetParam().passcode;
  Start();
  engine.Step(2.1);
  EXPECT_EQ(engine.GetStage().CurrentScene(), GetParam().scene);
  EXPECT_EQ(HistoryIds(), GetParam().history);
}

INSTANTIATE_TEST_SUITE_P(
    Startup, FirstScreenTest,
    testing::Values(FirstScreenCase{"NoProfile", false, false, "WelcomeScene", {"welcome"}},
                    // A first launch never asks for a passcode, even with the lock stored on.
                    FirstScreenCase{"NoProfileButLock", false, true, "WelcomeScene", {"welcome"}},
                    FirstScreenCase{
                        "ProfileAndLock", true, true, "PasscodeScene", {"splash", "passcode"}},
                    FirstScreenCase{"ProfileOnly", true, false, "HomeScene", {"home"}}),
    [](const testing::TestParamInfo<FirstScreenCase>& info) { return info.param.name; });

}  // namespace
}  // namespace Application::Core::Infra
