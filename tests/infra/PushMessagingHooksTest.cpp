/*
 * Connects a fake push service to analytics through PushMessagingHooks and follows a token and a
 * message to the recording transport. The fixture builds the analytics side with a Firebase logger
 * that writes to that transport. The cases compare the transport's exact calls, check that the
 * token stays out of the log, and check that disposing the hooks ends the delivery.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/infra/startup/PushMessagingHooks.h"
#include "libs/analytics/FirebaseEventLogger.h"
#include "platform/analytics/testing/RecordingAppAnalyticsTransport.h"
#include "platform/push/testing/FakePushMessaging.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Application::Core::Infra {
namespace {

class PushMessagingHooksTest : public testing::Test {
 protected:
  void SetUp() override {
    // The logger's readiness is static, so each test sets it anew and TearDown clears it again.
    Morvane::Analytics::FirebaseEventLogger::Reset();
    Morvane::Analytics::FirebaseEventLogger::Ready();
    analytics = std::make_shared<Morvane::Analytics::AnalyticsService>(
        std::vector<std::shared_ptr<Morvane::Analytics::EventLogger>>{
            std::make_shared<Morvane::Analytics::FirebaseEventLogger>(transport)},
        false);
    // Building the service may already have sent something; the tests compare the full list of
    // calls, so it starts empty.
    transport->calls.clear();
  }
  void TearDown() override { Morvane::Analytics::FirebaseEventLogger::Reset(); }

  TestSupport::ScopedMemoryStorage storage;
  std::shared_ptr<Platform::Testing::RecordingAppAnalyticsTransport> transport =
      std::make_shared<Platform::Testing::RecordingAppAnalyticsTransport>();
  std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics;
  std::shared_ptr<Platform::Testing::FakePushMessaging> push = std::make_shared<Platform::Testing::FakePushMessaging>();
};

TEST_F(PushMessagingHooksTest, ATokenAndAMessageReachAnalyticsButTheTokenNeverTheLog) {
  // The capture must exist before the hooks and deliveries, or their log lines would be missed.
  TestSupport::LogCapture log;
  auto hooks = PushMessagingHooks::Hook(push, analytics);
  push->DeliverToken("tok-123");
  push->DeliverMessage({"m1", "sender", "Hello", "A calm evening"});

  // A token makes two calls, first the user property and then an event with the same value. A
  // message makes one event that carries its four fields.
  EXPECT_EQ(transport->calls, (std::vector<std::string>{
                                  "property fcm_token tok-123",
                                  "event fcm_token {\"value\":\"tok-123\"}",
                                  "event fcm_message {\"id\":\"m1\",\"from\":\"sender\",\"title\":\"Hello\",\"body\":\"A calm evening\"}",
                              }));
  EXPECT_TRUE(log.Contains("token was received"));
  EXPECT_TRUE(log.Contains("message was received"));
  // The log says that a token arrived but must not contain its value.
  EXPECT_FALSE(log.Contains("tok-123"));
}

TEST_F(PushMessagingHooksTest, NothingIsRecordedOnceTheHooksAreDisposed) {
  auto hooks = PushMessagingHooks::Hook(push, analytics);
  hooks.Dispose();
  // Disposing must detach from the push service itself, and a token delivered afterwards leaves no
  // trace in analytics.
  EXPECT_FALSE(push->Hooked());
  push->DeliverToken("tok-123");
  EXPECT_TRUE(transport->calls.empty());
}

}  // namespace
}  // namespace Application::Core::Infra
