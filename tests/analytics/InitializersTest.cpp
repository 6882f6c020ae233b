/*
 * Runs the app's start-up steps one at a time against a recording event transport and compares
 * what they send. A test builds its step from the fixture's analytics service or from plain
 * settings, executes it with a fake for the platform side, then looks at the recorded events or at
 * what a callback received. The recorder is emptied at the end of the fixture's construction, so a
 * test sees only the events its own step caused.
 */
#include <gtest/gtest.h>

#include "app/infra/initializers/HookPushMessaging.h"
#include "app/infra/initializers/InitializeApp.h"
#include "app/infra/initializers/InitializeFeedback.h"
#include "app/infra/initializers/InitializeNotifications.h"
#include "libs/analytics/AmplitudeEventLogger.h"
#include "libs/app/AppInfoRepository.h"
#include "libs/app/AppService.h"
#include "platform/analytics/testing/RecordingEventAnalyticsTransport.h"
#include "platform/push/testing/FakePushMessaging.h"
#include "platform/settings/SettingsTable.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Application::Core::Infra::Initializers {
namespace {

// Both calls do nothing, because the test using this root looks only at analytics output.
class NullRoot : public Morvane::App::AppRoot {
 public:
  void KeepAcrossScenes() override {}
  void CapFrameRate(int) override {}
};

class InitializersTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, so events_ already holds the transport when the
  // logger is built from it. Declaring analytics_ before events_ would read the pointer before it
  // is constructed.
  InitializersTest()
      : events_(std::make_shared<Platform::Testing::RecordingEventAnalyticsTransport>()),
        analytics_(std::make_shared<Morvane::Analytics::AnalyticsService>(
            std::vector<std::shared_ptr<Morvane::Analytics::EventLogger>>{
                std::make_shared<Morvane::Analytics::AmplitudeEventLogger>(events_, 100)},
            false)) {
    // Drops anything recorded while the service was being built, so that exact counts start from
    // zero.
    events_->events.clear();
  }

  // Flattens each event to "type eventProperties userProperties", so one string comparison covers
  // all three parts and their order of arrival. An event without user properties ends in "{}".
  std::vector<std::string> Sent() const {
    std::vector<std::string> sent;
    for (const auto& event : events_->events) {
      sent.push_back(event.eventType + " " + event.eventPropertiesJson + " " +
                     event.userPropertiesJson);
    }
    return sent;
  }

  // Declared first, so it is in place before the analytics objects are built and goes away after
  // them.
  TestSupport::ScopedMemoryStorage storage_;
  std::shared_ptr<Platform::Testing::RecordingEventAnalyticsTransport> events_;
  std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics_;
};

TEST_F(InitializersTest, TheUsageRecordBecomesUserProperties) {
  // These static resets clear state that outlives a single test, so the step starts as in a new
  // process and app_openings comes out as 1.
  Morvane::App::Data::AppInfoRepository::ResetMigration();
  Morvane::App::AppService::Reset();
  NullRoot root;
  InitializeApp(analytics_).Execute(root);

  ASSERT_EQ(events_->events.size(), 1u);
  EXPECT_EQ(events_->events[0].eventType, "$identify");
  const std::string& properties = events_->events[0].userPropertiesJson;
  // Only fragments are searched for, since the user properties carry more than the two values
  // checked here.
  EXPECT_NE(properties.find("\"app_openings\":1"), std::string::npos) << properties;
  EXPECT_NE(properties.find("\"app_name\":\"Tidewell\""), std::string::npos) << properties;
}

TEST_F(InitializersTest, PushTokensAndMessagesAreReportedAndTheTokenStaysOutOfTheLog) {
  TestSupport::LogCapture log;
  Platform::Testing::FakePushMessaging messaging;
  HookPushMessaging(analytics_).Execute(messaging);

  messaging.DeliverToken("token-abc");
  messaging.DeliverMessage({"m1", "sender", "Hello", "Check in today"});

  // Two deliveries give three events: the token is first set as a user property and then sent as
  // an event of its own, while the message gives one event.
  EXPECT_EQ(
      Sent(),
      (std::vector<std::string>{
          "$identify {} {\"$set\":{\"fcm_token\":\"token-abc\"}}",
          "fcm_token {\"value\":\"token-abc\"} {}",
          "fcm_message {\"id\":\"m1\",\"from\":\"sender\",\"title\":\"Hello\",\"body\":\"Check "
          "in today\"} {}"}));
  EXPECT_EQ(log.Lines().size(), 2u);
  EXPECT_FALSE(log.Contains("token-abc"));
}

TEST_F(InitializersTest, AnOpeningFromANotificationIsCountedBeforeTheScheduleIsRebuilt) {
  int scheduled = 0;
  InitializeNotifications notifications(analytics_, [&] { ++scheduled; });
  // A missing text and an empty one both send no event, yet each still runs the scheduling
  // callback. With the real text that makes three runs and one event.
  notifications.Execute(std::nullopt);
  notifications.Execute(std::string());
  EXPECT_TRUE(events_->events.empty());
  notifications.Execute(std::string("Time to check in"));

  EXPECT_EQ(Sent(), std::vector<std::string>{"notification {\"message\":\"Time to check in\"} {}"});
  EXPECT_EQ(scheduled, 3);
}

TEST_F(InitializersTest, FeedbackGetsTheSupportAddressAndTheStoreId) {
  Platform::Settings settings = Platform::SettingsTable::Defaults();
  // Set by hand so that the id arriving in the callback can be told from the default, while the
  // address is left at its default.
  settings.storeAppId = "id123";
  std::string email, id;
  InitializeFeedback(settings, [&](const std::string& a, const std::string& b) {
    email = a, id = b;
  }).Execute();
  EXPECT_EQ(email, settings.supportEmail);
  EXPECT_EQ(id, "id123");
}

}  // namespace
}  // namespace Application::Core::Infra::Initializers
