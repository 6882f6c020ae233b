/*
 * Drives InitializeFirebase::Execute() over recording and scripted transports, with frame time
 * stepped by the test instead of a real clock. Build wires the services and must come before any
 * use of initializer_ or source_. A test then subscribes to the start-up, steps MainThread and,
 * where it needs one, gives the configuration answer itself. Results are read back from the events
 * the analytics transport recorded.
 */
#include <gtest/gtest.h>

#include "app/infra/initializers/InitializeFirebase.h"
#include "core/reactivex/MainThread.h"
#include "core/reactivex/Observables.h"
#include "libs/analytics/AmplitudeEventLogger.h"
#include "libs/analytics/FirebaseEventLogger.h"
#include "libs/storage/StorageService.h"
#include "platform/analytics/testing/RecordingAppAnalyticsTransport.h"
#include "platform/analytics/testing/RecordingEventAnalyticsTransport.h"
#include "platform/links/LinkQueue.h"
#include "platform/remoteconfig/testing/ScriptedRemoteConfigSource.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Application::Core::Infra::Initializers {
namespace {

using Morvane::Reactivex::MainThread;
using Morvane::Reactivex::Unit;
namespace FirebaseW = Morvane::FirebaseW;
using Platform::RemoteConfigResult;

class InitializeFirebaseTest : public ::testing::Test {
 protected:
  // Process-wide state is reset on both sides of a test, so nothing carries over from or into
  // another one. Member lifetimes put both resets inside storage_'s life: it is constructed before
  // this body and destroyed after the destructor's.
  InitializeFirebaseTest() { Clean(); }
  ~InitializeFirebaseTest() override { Clean(); }
  static void Clean() { TestSupport::ResetProcess(); }

  // The one flag goes to both the app transport and the configuration source, so a test has both
  // available or neither.
  void Build(bool available) {
    app_ = std::make_shared<Platform::Testing::RecordingAppAnalyticsTransport>(available);
    events_ = std::make_shared<Platform::Testing::RecordingEventAnalyticsTransport>();
    source_ = std::make_shared<Platform::Testing::ScriptedRemoteConfigSource>(available);
    InitializeFirebase::Services services;
    services.core = std::make_shared<FirebaseW::FirebaseCoreService>(app_);
    services.analytics =
        std::make_shared<FirebaseW::FirebaseAnalyticsService>(services.core, app_, false);
    services.links = std::make_shared<FirebaseW::FirebaseDynamicLinkService>(services.core);
    services.referral = std::make_shared<FirebaseW::FirebaseReferralService>(services.links);
    services.configuration =
        std::make_shared<FirebaseW::FirebaseConfigurationService>(services.analytics, source_);
    auto analytics = std::make_shared<Morvane::Analytics::AnalyticsService>(
        std::vector<std::shared_ptr<Morvane::Analytics::EventLogger>>{
            std::make_shared<Morvane::Analytics::AmplitudeEventLogger>(events_, 100)},
        false);
    initializer_ = std::make_unique<InitializeFirebase>(services, analytics);
  }

  // Subscribes the start-up's wait: the initializer's stream merged with the one-second
  // minimum, last value only. Returns the frame time at which it finished, or -1.
  double RunStartup(double seconds) {
    // Stays -1 when the merged stream has not ended within the stepped seconds.
    double doneAt = -1;
    auto wait = Morvane::Reactivex::Observables::Merge(
        initializer_->Execute(), Morvane::Reactivex::Observables::Timer(1.0).AsUnit());
    // Last emits only once both merged streams have completed, so the result is the later of the
    // two: an initializer done at 0.2 s gives 1.0, one cut off at 5 s gives 5.0.
    wait.Last().Subscribe([&](Unit) { doneAt = MainThread::FrameTime(); });
    MainThread::StepSeconds(seconds);
    return doneAt;
  }

  // Keeps the recorded order, one JSON string per identify event, so back() is the property set
  // most recently.
  std::vector<std::string> UserProperties() const {
    std::vector<std::string> found;
    for (const auto& event : events_->events) {
      if (event.eventType == "$identify") found.push_back(event.userPropertiesJson);
    }
    return found;
  }

  // Declared first and so destroyed last, after the initializer and the transports.
  TestSupport::ScopedMemoryStorage storage_;
  std::shared_ptr<Platform::Testing::RecordingAppAnalyticsTransport> app_;
  std::shared_ptr<Platform::Testing::RecordingEventAnalyticsTransport> events_;
  std::shared_ptr<Platform::Testing::ScriptedRemoteConfigSource> source_;
  std::unique_ptr<InitializeFirebase> initializer_;
};

TEST_F(InitializeFirebaseTest, WithoutRemoteConfigurationStartUpGoesOnAfterTheOneSecondMinimum) {
  Build(false);
  const double doneAt = RunStartup(3.0);
  EXPECT_NEAR(doneAt, 1.0, 0.05);
  // An unavailable source must not even be asked, so the one-second timer alone decides the end.
  EXPECT_EQ(source_->fetches, 0);
}

TEST_F(InitializeFirebaseTest, AQuickAnswerEndsTheWaitAtTheMinimum) {
  Build(true);
  // The wait is spelled out here because the answer has to arrive between two steps, at 0.2 s,
  // which RunStartup leaves no room for.
  double doneAt = -1;
  auto wait = Morvane::Reactivex::Observables::Merge(
      initializer_->Execute(), Morvane::Reactivex::Observables::Timer(1.0).AsUnit());
  wait.Last().Subscribe([&](Unit) { doneAt = MainThread::FrameTime(); });
  MainThread::StepSeconds(0.2);
  source_->Answer(RemoteConfigResult{true, {{"experiment", "spring"}}});
  MainThread::StepSeconds(2.0);

  EXPECT_NEAR(doneAt, 1.0, 0.05);
  ASSERT_FALSE(UserProperties().empty());
  EXPECT_EQ(UserProperties().back(), "{\"$set\":{\"experiment\":\"spring\"}}");
}

TEST_F(InitializeFirebaseTest,
       ASilentServerIsCutOffAfterFiveSecondsAndALateFetchStillSetsTheExperiment) {
  Build(true);
  const double doneAt = RunStartup(7.0);
  EXPECT_NEAR(doneAt, 5.0, 0.05);
  // Other properties may have been sent by now, so each is searched for the name instead of
  // expecting an empty list.
  for (const auto& properties : UserProperties())
    EXPECT_EQ(properties.find("experiment"), std::string::npos);

  // The answer comes at 7 s, two seconds after the wait ended: the cut-off releases start-up but
  // does not drop the fetch. No frame is stepped afterwards, so the property must be set within
  // Answer itself.
  source_->Answer(RemoteConfigResult{true, {{"experiment", "late"}}});
  ASSERT_FALSE(UserProperties().empty());
  EXPECT_EQ(UserProperties().back(), "{\"$set\":{\"experiment\":\"late\"}}");
}

TEST_F(InitializeFirebaseTest, AFailedFetchLeavesTheExperimentPropertyAlone) {
  Build(true);
  initializer_->Execute().Subscribe();
  source_->Answer(RemoteConfigResult{false, {}});
  for (const auto& properties : UserProperties())
    EXPECT_EQ(properties.find("experiment"), std::string::npos);
}

TEST_F(InitializeFirebaseTest, EveryTagOfTheCampaignLinkBecomesAUserProperty) {
  // Queued before the services exist, so the link has to wait until start-up picks it up.
  Platform::LinkQueue::Push("https://tidewell.app/?utm_id=spring&utm_source=radio");
  Build(true);
  initializer_->Execute().Subscribe();
  MainThread::StepFrames(1);

  const std::vector<std::string> properties = UserProperties();
  // Only the last three are compared, since start-up may set other properties first. Their order
  // matters: the whole link, then its tags.
  const std::vector<std::string> tail(properties.end() - 3, properties.end());
  EXPECT_EQ(
      tail,
      (std::vector<std::string>{
          "{\"$set\":{\"utm_link\":\"https://tidewell.app/?utm_id=spring&utm_source=radio\"}}",
          "{\"$set\":{\"utm_id\":\"spring\"}}", "{\"$set\":{\"utm_source\":\"radio\"}}"}));
}

}  // namespace
}  // namespace Application::Core::Infra::Initializers
