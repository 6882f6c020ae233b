/*
 * Runs AnalyticsService with an Amplitude and a Firebase logger, each writing to a recording
 * transport. Calls go to both loggers: the Amplitude side records them at once, while the Firebase
 * side holds them until the static Ready is called. Memory storage and a virtual clock make the
 * first-open time, session and device values predictable. The last test checks how property values
 * are turned into text for Firebase.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "libs/analytics/AmplitudeEventLogger.h"
#include "libs/analytics/AnalyticsService.h"
#include "libs/analytics/FirebaseEventLogger.h"
#include "libs/storage/StorageService.h"
#include "platform/analytics/testing/RecordingAppAnalyticsTransport.h"
#include "platform/analytics/testing/RecordingEventAnalyticsTransport.h"
#include "platform/clock/ScopedClock.h"
#include "platform/clock/VirtualClock.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Morvane::Analytics {
namespace {

using Platform::Testing::RecordingAppAnalyticsTransport;
using Platform::Testing::RecordingEventAnalyticsTransport;
using Utils::Properties;

// Readiness in FirebaseEventLogger is static, so it is reset before and after each test. Otherwise
// one test's Ready would let the next test's calls through early.
class AnalyticsServiceTest : public ::testing::Test {
 protected:
  // The clock counts in units of 100 nanoseconds: 17'000'000'000'000'000 divided by 10'000'000 is
  // 1700000000 Unix seconds, the time the tests expect.
  AnalyticsServiceTest() : clock_(17'000'000'000'000'000, "Europe/Madrid") {
    FirebaseEventLogger::Reset();
  }
  ~AnalyticsServiceTest() override { FirebaseEventLogger::Reset(); }

  // Makes new recorders each time, so after a second Start the fixture shows just that run's
  // calls. Storage stays the same, which is what makes the second run a later start.
  std::unique_ptr<AnalyticsService> Start(int samplePercentage = 100, bool development = false) {
    amplitude_ = std::make_shared<RecordingEventAnalyticsTransport>();
    firebase_ = std::make_shared<RecordingAppAnalyticsTransport>();
    return std::make_unique<AnalyticsService>(
        std::vector<std::shared_ptr<EventLogger>>{
            std::make_shared<AmplitudeEventLogger>(amplitude_, samplePercentage),
            std::make_shared<FirebaseEventLogger>(firebase_)},
        development);
  }

  // "type {event properties} {user properties}" per event the event-analytics side got.
  std::vector<std::string> AmplitudeCalls() const {
    std::vector<std::string> calls;
    for (const auto& event : amplitude_->events) {
      calls.push_back(event.eventType + " " + event.eventPropertiesJson + " " +
                      event.userPropertiesJson);
    }
    return calls;
  }

  TestSupport::ScopedMemoryStorage storage_;
  Platform::ScopedClock<Platform::VirtualClock> clock_;
  std::shared_ptr<RecordingEventAnalyticsTransport> amplitude_;
  std::shared_ptr<RecordingAppAnalyticsTransport> firebase_;
};

TEST_F(AnalyticsServiceTest, TheFirstStartIsCountedOnceAndLaterStartsOnlyOpen) {
  // The returned service is destroyed at once. The calls it made while starting must still reach
  // Firebase when Ready comes.
  Start();
  FirebaseEventLogger::Ready();
  const std::string stored = Storage::StorageService::GetString("first_open_app_time");

  EXPECT_EQ(stored, "1700000000");
  EXPECT_EQ(AmplitudeCalls(), (std::vector<std::string>{
                                  "open_app {} {}", "first_open_app {} {}",
                                  "$identify {} {\"$set\":{\"first_open_app_time\":1700000000}}",
                                  "$identify {} {\"$set\":{\"is_sampled\":true}}"}));
  EXPECT_EQ(firebase_->calls,
            (std::vector<std::string>{"event open_app {}", "event first_open_app {}",
                                      "property first_open_app_time 1700000000",
                                      "property is_sampled True"}));

  // One hour on, a first-open time written again would read 1700003600 and fail the last check.
  clock_->AdvanceSeconds(3600);
  FirebaseEventLogger::Reset();
  Start();
  FirebaseEventLogger::Ready();
  EXPECT_EQ(AmplitudeCalls().front(), "open_app {} {}");
  EXPECT_EQ(AmplitudeCalls().size(), 2u) << "open_app and is_sampled only";
  EXPECT_EQ(firebase_->calls.front(), "event open_app {}");
  EXPECT_EQ(Storage::StorageService::GetString("first_open_app_time"), stored);
}

TEST_F(AnalyticsServiceTest, ADevelopmentRunSendsNothingAtAll) {
  auto service = Start(100, true);
  service->LogEvent("login", Properties().Set("success", true));
  service->SampleEvent("nav_view", Properties().Set("name", "home"));
  service->SetScreen("home");
  service->SetProperties(Properties().Set("user_age", "18-24"));
  service->SetProperty("experiment", "control");
  FirebaseEventLogger::Ready();

  EXPECT_TRUE(amplitude_->events.empty());
  EXPECT_TRUE(firebase_->calls.empty());
  // Nothing is stored either, so a development run doesn't use up the first open of a later normal
  // run.
  EXPECT_FALSE(Storage::StorageService::Has("first_open_app_time"));
}

TEST_F(AnalyticsServiceTest, AppAnalyticsCallsWaitForReadinessAndKeepTheirOrder) {
  auto service = Start();
  service->LogEvent("login", Properties().Set("success", false).Set("method", ""));
  service->SetScreen("passcode");
  // Taken after SetScreen, so the later count of one more event covers just ua_share: neither
  // Ready nor the delivery of held calls may add an event here.
  const std::size_t amplitudeBefore = amplitude_->events.size();

  EXPECT_TRUE(firebase_->calls.empty());
  EXPECT_EQ(amplitude_->events.back().eventType, "login") << "the other service gets it at once";

  FirebaseEventLogger::Ready();
  service->LogEvent("ua_share", Properties().Set("content", "app"));

  // Looks at the last three calls because the start-up calls come before them. Login and the
  // screen were held and ua_share was made after Ready, so it must not overtake them.
  const std::vector<std::string> tail(firebase_->calls.end() - 3, firebase_->calls.end());
  EXPECT_EQ(tail,
            (std::vector<std::string>{"event login {\"success\":\"False\",\"method\":\"\"}",
                                      "screen passcode", "event ua_share {\"content\":\"app\"}"}));
  EXPECT_EQ(amplitude_->events.size(), amplitudeBefore + 1);
}

TEST_F(AnalyticsServiceTest, AnUnsampledDeviceSendsNavViewOnlyToAppAnalytics) {
  // With 0 percent the device is never sampled: SampleEvent skips Amplitude, while LogEvent still
  // goes to both.
  auto service = Start(0);
  FirebaseEventLogger::Ready();
  service->SampleEvent("nav_view", Properties().Set("name", "home"));
  service->LogEvent("join_community", Properties().Set("has_instagram", false));

  EXPECT_EQ(AmplitudeCalls().back(), "join_community {\"has_instagram\":false} {}");
  // The entry just before join_community must be the one that set is_sampled to false, which
  // proves no nav_view came between them.
  EXPECT_NE(AmplitudeCalls()[AmplitudeCalls().size() - 2].find("\"is_sampled\":false"),
            std::string::npos);
  const std::vector<std::string> tail(firebase_->calls.end() - 2, firebase_->calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"event nav_view {\"name\":\"home\"}",
                                            "event join_community {\"has_instagram\":\"False\"}"}));
}

TEST_F(AnalyticsServiceTest, EventAnalyticsEventsCarryTheDeviceTheSessionAndDistinctInsertIds) {
  auto service = Start();
  clock_->AdvanceSeconds(2.5);
  service->LogEvent("ua_share", Properties().Set("content", "card"));

  const auto& first = amplitude_->events.front();
  const auto& last = amplitude_->events.back();
  EXPECT_EQ(last.deviceId, Storage::StorageService::GetString("device_id"));
  // The event time moves with the clock, 2.5 seconds being 2500 ms, while the session id keeps the
  // start time in milliseconds.
  EXPECT_EQ(last.timeMilliseconds, 1'700'000'002'500);
  EXPECT_EQ(last.sessionId, 1'700'000'000'000);
  EXPECT_EQ(first.sessionId, last.sessionId);
  EXPECT_NE(first.insertId, last.insertId);
  EXPECT_EQ(last.insertId.size(), 32u);
}

TEST(FirebaseEventLogger, ValuesBecomeParametersAndPropertyTexts) {
  const Utils::DateTime date = Utils::FromUnixSeconds(86400);
  Properties properties;
  // The cast to int64_t comes before the shift, as 1 << 40 doesn't fit a 32-bit int. The result,
  // 1099511627776, must stay a number in the JSON, while flags and lists become text.
  properties.Set("flag", true).Set("small", 7).Set("big", int64_t{1} << 40).Set("ratio", 0.5);
  properties.Set("name", "x").Set("tags", std::vector<std::string>{"a", "b"});

  EXPECT_EQ(FirebaseEventLogger::Parameters(properties),
            "{\"flag\":\"True\",\"small\":7,\"big\":1099511627776,\"ratio\":0.5,\"name\":\"x\","
            "\"tags\":\"a,b\"}");
  // An event without properties still gets a JSON object, as in "event open_app {}" above.
  EXPECT_EQ(FirebaseEventLogger::Parameters(std::nullopt), "{}");

  struct Case {
    Properties::Value value;
    std::string text;
  };
  // Each value is given with its exact type, so both integer widths are tried. The date is one day
  // after the Unix epoch and must come out as its seconds, 86400.
  const Case cases[] = {{true, "True"},
                        {false, "False"},
                        {int32_t{-3}, "-3"},
                        {int64_t{5}, "5"},
                        {std::string("s"), "s"},
                        {date, "86400"},
                        {std::vector<std::string>{"x", "y", "z"}, "x,y,z"}};
  for (const Case& c : cases)
    EXPECT_EQ(FirebaseEventLogger::PropertyText(c.value), c.text) << c.text;
}

}  // namespace
}  // namespace Morvane::Analytics
