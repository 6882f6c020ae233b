/*
 * Builds the desktop analytics the way the app does, from settings through DesktopServices, and
 * points both services at a local HTTP server. Run logs a fixed set of events and waits for the
 * transports, after which the tests inspect requests, log lines and the queue file. They check
 * that keys stay where they belong, that development runs and missing keys send nothing, and that
 * the log gives the right reason. The final test applies the development rule to remote
 * configuration.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/infra/initializers/DesktopServices.h"
#include "libs/analytics/FirebaseEventLogger.h"
#include "libs/firebase/FirebaseAnalyticsService.h"
#include "platform/analytics/HttpV2EventTransport.h"
#include "platform/analytics/MeasurementProtocolTransport.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/settings/SettingsTable.h"
#include "tests/http/LoopbackHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedMemoryStorage.h"
#include "tests/support/TemporaryFolder.h"

namespace Application::Core::Infra::Initializers {
namespace {

using Morvane::Utils::Properties;
using TestSupport::LoopbackHttpServer;

// The three texts differ, so a failed search tells which of them got out.
constexpr const char* kApiKey = "feedfacefeedfacefeedfacefeedface";
constexpr const char* kApiSecret = "mp-api-secret-1234";
constexpr const char* kMailPassword = "mail-password-5678";

class DesktopAnalyticsTest : public ::testing::Test {
 protected:
  DesktopAnalyticsTest() { Morvane::Analytics::FirebaseEventLogger::Reset(); }
  ~DesktopAnalyticsTest() override { Morvane::Analytics::FirebaseEventLogger::Reset(); }

  // Both endpoints lead to the same server. Their paths differ, which is how a test tells event
  // batches from measurement batches.
  Platform::Settings SettingsFor(const LoopbackHttpServer& server) const {
    Platform::Settings settings = Platform::SettingsTable::Defaults();
    settings.analyticsApiKey = kApiKey;
    settings.analyticsEndpoint = server.Url("/2/httpapi");
    settings.measurementId = "G-LOCAL";
    settings.measurementApiSecret = kApiSecret;
    settings.measurementEndpoint = server.Url("/mp/collect");
    settings.mailPassword = kMailPassword;
    return settings;
  }

  // Builds the desktop analytics, brings app analytics up and logs a few catalogue events,
  // among them the ones that carry what the user typed.
  void Run(const Platform::Settings& settings, bool development) {
    auto events = DesktopServices::EventTransport(settings, folder_.Path(), development);
    auto app = DesktopServices::AppTransport(settings, development);
    auto analytics = DesktopServices::Analytics(events, app, development);
    auto core = std::make_shared<Morvane::FirebaseW::FirebaseCoreService>(app);
    // App analytics calls are held until that service is ready, so it is brought up here;
    // otherwise the events below would stay held.
    Morvane::FirebaseW::FirebaseAnalyticsService(core, app, development).Initialize().Subscribe();

    analytics->LogEvent("login", Properties().Set("success", false).Set("method", ""));
    analytics->LogEvent("recovery_passcode", Properties().Set("email", "me@example.org"));
    analytics->SampleEvent("nav_view", Properties().Set("name", "passcode"));
    analytics->SetScreen("passcode");
    analytics->SetProperty("user_age", "18-24");

    // WaitUntilSent belongs to the concrete transports, not the shared interface. The casts need
    // the factories to return these types in every mode the tests use, also in development and
    // without keys, since a failed cast gives null.
    std::dynamic_pointer_cast<Platform::HttpV2EventTransport>(events)->WaitUntilSent(
        std::chrono::seconds(20));
    std::dynamic_pointer_cast<Platform::MeasurementProtocolTransport>(app)->WaitUntilSent(
        std::chrono::seconds(20));
  }

  std::string QueueFileText() const {
    // A missing file reads as empty text, so a search in it finds nothing.
    std::ifstream in(folder_.Path() / Platform::HttpV2EventTransport::kQueueFileName);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  TestSupport::ScopedMemoryStorage storage_;
  TestSupport::TemporaryFolder folder_;
  TestSupport::LogCapture log_;
};

TEST_F(DesktopAnalyticsTest, NoSecretAppearsInAnyEventPropertyLogLineOrQueueFile) {
  // The event server is busy, then rejects the batch: both failure log paths are taken.
  std::atomic<int> eventCalls{0};
  // Measurement requests get 204. Event requests get 503 first, which makes the transport try
  // again, then 400, which makes it drop the batch.
  LoopbackHttpServer server([&](const LoopbackHttpServer::Request& request) {
    if (request.target.rfind("/2/httpapi", 0) != 0) return LoopbackHttpServer::Response{204, ""};
    const int call = ++eventCalls;
    return LoopbackHttpServer::Response{call == 1 ? 503 : call == 2 ? 400 : 200, "{}"};
  });

  Run(SettingsFor(server), false);

  int eventBatches = 0;
  int measurementBatches = 0;
  for (const auto& request : server.Requests()) {
    nlohmann::json body = nlohmann::json::parse(request.body);
    if (request.target.rfind("/2/httpapi", 0) == 0) {
      ++eventBatches;
      EXPECT_EQ(body["api_key"], kApiKey);
      // The event key belongs in this field, so it is removed before the rest of the body is
      // searched.
      body.erase("api_key");
    } else {
      ++measurementBatches;
      // The measurement secret belongs in the query of the address. The body must not hold it.
      EXPECT_NE(request.target.find(std::string("api_secret=") + kApiSecret), std::string::npos);
    }
    const std::string rest = body.dump();
    for (const char* secret : {kApiKey, kApiSecret, kMailPassword}) {
      EXPECT_EQ(rest.find(secret), std::string::npos) << secret << " in " << rest;
    }
  }
  // One batch sent twice: once answered 503, once 400. A third request would mean the rejected
  // batch was tried again.
  EXPECT_EQ(eventBatches, 2);
  EXPECT_GE(measurementBatches, 1);
  for (const auto& line : log_.Lines()) {
    for (const char* secret : {kApiKey, kApiSecret, kMailPassword}) {
      EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
    }
  }
  // Shows that the rejection really was logged, so the search through the log above covered that
  // path.
  EXPECT_TRUE(log_.Contains("status 400"));
  EXPECT_EQ(QueueFileText().find(kApiKey), std::string::npos);
}

TEST_F(DesktopAnalyticsTest, ADevelopmentRunMakesNoRequestWhateverTheSettings) {
  LoopbackHttpServer server;
  // Keys and endpoints are all set, so the development flag alone has to stop the requests.
  Run(SettingsFor(server), true);
  EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(DesktopAnalyticsTest, WithoutKeysNothingLeavesTheMachine) {
  LoopbackHttpServer server;
  Platform::Settings settings = SettingsFor(server);
  // Clears one needed value for each service and leaves the endpoints in place, so a request made
  // anyway would be counted.
  settings.analyticsApiKey.clear();
  settings.measurementApiSecret.clear();
  Run(settings, false);
  EXPECT_EQ(server.RequestCount(), 0);
  // Without a key, events are not even kept on disk.
  EXPECT_FALSE(
      std::filesystem::exists(folder_.Path() / Platform::HttpV2EventTransport::kQueueFileName));
}

// The private set-up (no keys) is the normal one: nothing about analytics on standard error.
TEST_F(DesktopAnalyticsTest, WithoutKeysNothingIsSaidAboutAnalytics) {
  Run(Platform::SettingsTable::Defaults(), false);
  for (const auto& line : log_.Lines()) {
    EXPECT_EQ(line.message.find("analytics"), std::string::npos) << line.message;
  }
}

TEST_F(DesktopAnalyticsTest, WhenAKeyIsSetButAnalyticsStayOffTheTrueReasonIsGiven) {
  struct Case {
    const char* measurementId;
    const char* apiSecret;
    bool development;
    std::optional<std::string> notice;
  };
  // No notice is due when nothing is set or when both measurement values are. With just one set,
  // the notice names the missing one. In development a full set-up gets the development reason,
  // and an empty one stays silent.
  const Case cases[] = {
      {"", "", false, std::nullopt},
      {"G-LOCAL", kApiSecret, false, std::nullopt},
      {"G-LOCAL", "", false,
       "app analytics: not available (the measurement API secret is not set)"},
      {"", kApiSecret, false, "app analytics: not available (the measurement id is not set)"},
      {"G-LOCAL", kApiSecret, true,
       "analytics: off in this development run (--dev); nothing is sent"},
      {"", "", true, std::nullopt},
  };
  for (const Case& c : cases) {
    Platform::Settings settings = Platform::SettingsTable::Defaults();
    settings.measurementId = c.measurementId;
    settings.measurementApiSecret = c.apiSecret;
    EXPECT_EQ(DesktopServices::AnalyticsNotice(settings, c.development), c.notice)
        << c.measurementId << " " << c.development;
  }
  // The event key alone is enough for a development notice. Outside development it works without
  // measurement values, so there is nothing to report.
  Platform::Settings eventKeyOnly = Platform::SettingsTable::Defaults();
  eventKeyOnly.analyticsApiKey = kApiKey;
  EXPECT_TRUE(DesktopServices::AnalyticsNotice(eventKeyOnly, true));
  EXPECT_FALSE(DesktopServices::AnalyticsNotice(eventKeyOnly, false));

  LoopbackHttpServer server;
  Run(SettingsFor(server), true);
  EXPECT_TRUE(log_.Contains("development run")) << "the reason reaches the log";
  // The measurement id is set here, so blaming a missing one would mislead.
  EXPECT_FALSE(log_.Contains("no measurement id"));
}

TEST_F(DesktopAnalyticsTest, ADevelopmentRunFetchesNoRemoteConfiguration) {
  LoopbackHttpServer server;
  Platform::Settings settings = SettingsFor(server);
  settings.remoteConfigUrl = server.Url("/config");
  // The worker is given a function that runs the work it gets on the spot, so no frame loop is
  // needed.
  auto worker = std::make_shared<Platform::HttpWorker>(std::make_shared<Platform::CurlHttpClient>(),
                                                       [](std::function<void()> work) { work(); });
  auto development = DesktopServices::RemoteConfig(settings, worker, true);
  EXPECT_FALSE(development->Available());
  development->Fetch([](const Platform::RemoteConfigResult&) {});
  EXPECT_EQ(server.RequestCount(), 0);
  // The same settings outside development are available, so the flag makes the difference.
  EXPECT_TRUE(DesktopServices::RemoteConfig(settings, worker, false)->Available());
}

}  // namespace
}  // namespace Application::Core::Infra::Initializers
