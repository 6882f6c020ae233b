/*
 * Sends events through HttpV2EventTransport to a local server and checks order, batch format,
 * retries and what is kept on disk. The transports in one test share a data folder, so making a
 * second one acts as an app restart. Tests wait with WaitUntilSent before reading what the server
 * got, because sending runs apart from the test. The server records refused requests too, so a
 * retried event appears once per attempt.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/analytics/HttpV2EventTransport.h"
#include "platform/http/CurlHttpClient.h"
#include "tests/http/LoopbackHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

namespace Platform {
namespace {

using TestSupport::LoopbackHttpServer;
constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

// The number n marks the event in its properties, time and insert id: n = 3 gives 1700000000003
// and "insert-3". A swapped or repeated event can then be recognised.
AnalyticsEventRecord Event(const std::string& type, int n) {
  AnalyticsEventRecord event;
  event.deviceId = "device-1";
  event.eventType = type;
  event.eventPropertiesJson = "{\"n\":" + std::to_string(n) + "}";
  event.userPropertiesJson = "{}";
  event.timeMilliseconds = 1'700'000'000'000 + n;
  event.sessionId = 1'700'000'000'000;
  event.insertId = "insert-" + std::to_string(n);
  return event;
}

// Every event the server received, in arrival order, with the batch's api_key checked.
std::vector<nlohmann::json> ReceivedEvents(const LoopbackHttpServer& server) {
  std::vector<nlohmann::json> events;
  for (const auto& request : server.Requests()) {
    const nlohmann::json body = nlohmann::json::parse(request.body);
    // A batch with no api_key reads as empty text and fails too. ADD_FAILURE is used because
    // ASSERT can't return from a function with a result.
    if (body.value("api_key", "") != kKey) ADD_FAILURE() << "batch without the key";
    for (const auto& event : body["events"]) events.push_back(event);
  }
  return events;
}

std::vector<std::string> Types(const std::vector<nlohmann::json>& events) {
  std::vector<std::string> types;
  for (const auto& event : events) types.push_back(event["event_type"]);
  return types;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class HttpV2EventTransportTest : public ::testing::Test {
 protected:
  std::unique_ptr<HttpV2EventTransport> MakeTransport(const std::string& endpoint,
                                                      std::string key = kKey) {
    HttpV2EventTransport::Config config;
    config.apiKey = std::move(key);
    config.endpoint = endpoint;
    config.dataFolder = folder_.Path();
    // Short pauses, 20 ms growing to at most 80 ms, keep the retries quick. A batch size of 3
    // makes a few events enough to need several requests.
    config.upload.firstPause = std::chrono::milliseconds(20);
    config.upload.longestPause = std::chrono::milliseconds(80);
    config.upload.batchSize = 3;
    return std::make_unique<HttpV2EventTransport>(config, std::make_shared<CurlHttpClient>());
  }

  std::filesystem::path QueueFile() const {
    return folder_.Path() / HttpV2EventTransport::kQueueFileName;
  }

  TestSupport::TemporaryFolder folder_;
  TestSupport::LogCapture log_;
};

TEST_F(HttpV2EventTransportTest, EventsArriveInOrderWithTheBatchFields) {
  LoopbackHttpServer server;
  auto transport = MakeTransport(server.Url("/2/httpapi"));
  // Seven events in batches of 3 need at least three requests, so order is checked across batches
  // as well.
  for (int i = 0; i < 7; ++i) transport->Send(Event("event_" + std::to_string(i), i));

  ASSERT_TRUE(transport->WaitUntilSent(std::chrono::seconds(20)));
  const auto events = ReceivedEvents(server);

  EXPECT_EQ(Types(events), (std::vector<std::string>{"event_0", "event_1", "event_2", "event_3",
                                                     "event_4", "event_5", "event_6"}));
  const nlohmann::json& first = events.front();
  std::vector<std::string> fields;
  // The JSON library walks object fields in alphabetical order, so the expected list is sorted and
  // says nothing about the order sent.
  for (const auto& [name, value] : first.items()) fields.push_back(name);
  EXPECT_EQ(fields,
            (std::vector<std::string>{"device_id", "event_properties", "event_type", "insert_id",
                                      "session_id", "time", "user_properties"}));
  EXPECT_EQ(first["device_id"], "device-1");
  // The properties were given as JSON text but must arrive as a nested object, or this lookup
  // would fail.
  EXPECT_EQ(first["event_properties"]["n"], 0);
  EXPECT_EQ(first["time"], 1'700'000'000'000);
  EXPECT_EQ(first["insert_id"], "insert-0");
  EXPECT_EQ(server.Requests().front().target, "/2/httpapi");
  EXPECT_EQ(server.Requests().front().headers.at("content-type"), "application/json");
  // Sent events must leave the queue file. A missing file would read as empty here too.
  EXPECT_EQ(ReadFile(QueueFile()), "");
}

TEST_F(HttpV2EventTransportTest,
       EventsWaitInTheDataFolderWhileTheServerIsDownAndArriveWhenItIsBack) {
  int port = 0;
  {
    // Takes a free port and releases it when the block ends, so nothing answers there until the
    // real server starts on it below.
    LoopbackHttpServer probe;
    port = probe.Port();
  }
  const std::string endpoint = "http://127.0.0.1:" + std::to_string(port) + "/2/httpapi";
  {
    auto transport = MakeTransport(endpoint);
    for (int i = 0; i < 4; ++i) transport->Send(Event("offline_" + std::to_string(i), i));
    // Failed sends must not take events off the queue, so all four still count.
    EXPECT_EQ(transport->QueuedCount(), 4u);
  }
  // The app was closed while offline: the queue file holds the events, and no key.
  const std::string kept = ReadFile(QueueFile());
  EXPECT_NE(kept.find("offline_3"), std::string::npos);
  EXPECT_EQ(kept.find(kKey), std::string::npos);

  auto transport = MakeTransport(endpoint);
  transport->Send(Event("after_restart", 9));
  // Starts on the noted port after the new transport already has events waiting, so delivery
  // depends on its own retries.
  LoopbackHttpServer server({}, 500, port);
  ASSERT_TRUE(transport->WaitUntilSent(std::chrono::seconds(20)));

  // The events left by the closed transport go before the one added after the restart.
  EXPECT_EQ(Types(ReceivedEvents(server)),
            (std::vector<std::string>{"offline_0", "offline_1", "offline_2", "offline_3",
                                      "after_restart"}));
  EXPECT_FALSE(log_.Contains(kKey));
}

TEST_F(HttpV2EventTransportTest, BusyAnswersAreRetriedAndRejectedBatchesDropped) {
  std::atomic<int> calls{0};
  LoopbackHttpServer server([&](const LoopbackHttpServer::Request& request) {
    const int call = ++calls;
    // The first two requests get 503 and 429, both of which mean try again later. After that, a
    // body holding "bad" in quotes gets 400 and other bodies get the default answer.
    if (call <= 2) return LoopbackHttpServer::Response{call == 1 ? 503 : 429, "{}"};
    if (request.body.find("\"bad\"") != std::string::npos)
      return LoopbackHttpServer::Response{400, "{}"};
    return LoopbackHttpServer::Response{};
  });
  auto transport = MakeTransport(server.Url("/"));
  transport->Send(Event("first", 1));
  // Waiting after each event keeps it in a batch of its own. Otherwise the 400 could drop its
  // neighbours along with "bad".
  ASSERT_TRUE(transport->WaitUntilSent(std::chrono::seconds(20)));
  transport->Send(Event("bad", 2));
  ASSERT_TRUE(transport->WaitUntilSent(std::chrono::seconds(20)));
  transport->Send(Event("last", 3));
  ASSERT_TRUE(transport->WaitUntilSent(std::chrono::seconds(20)));

  // "first" arrives three times, refused twice and then accepted. "bad" arrives once, as a 400 is
  // not retried, and "last" shows the queue moves on.
  EXPECT_EQ(Types(ReceivedEvents(server)),
            (std::vector<std::string>{"first", "first", "first", "bad", "last"}));
  EXPECT_TRUE(log_.Contains("status 400"));
  EXPECT_FALSE(log_.Contains(kKey));
}

TEST_F(HttpV2EventTransportTest, WithoutAKeyNothingIsQueuedOrSent) {
  LoopbackHttpServer server;
  {
    auto transport = MakeTransport(server.Url("/"), "");
    for (int i = 0; i < 3; ++i) transport->Send(Event("quiet", i));
    EXPECT_EQ(transport->QueuedCount(), 0u);
    // A wait of zero must succeed at once, because nothing was queued.
    EXPECT_TRUE(transport->WaitUntilSent(std::chrono::milliseconds(0)));
  }
  EXPECT_EQ(server.RequestCount(), 0);
  EXPECT_FALSE(std::filesystem::exists(QueueFile()));
}

}  // namespace
}  // namespace Platform
