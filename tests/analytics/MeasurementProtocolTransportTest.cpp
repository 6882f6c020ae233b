/*
 * Sends analytics events through the real curl client to a loopback HTTP server and inspects the
 * requests that arrive. Config() fills in complete settings for a given endpoint, and the tests
 * change them or switch collection on from there. Requests are read only after WaitUntilSent() has
 * succeeded, because they would otherwise be looked at before the upload is done.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/analytics/MeasurementProtocolTransport.h"
#include "platform/http/CurlHttpClient.h"
#include "tests/http/LoopbackHttpServer.h"
#include "tests/support/LogCapture.h"

namespace Platform {
namespace {

using TestSupport::LoopbackHttpServer;

MeasurementProtocolTransport::Config Config(const std::string& endpoint) {
  MeasurementProtocolTransport::Config config;
  config.measurementId = "G-TEST";
  // The space and the ampersand need URL encoding: the query must carry mp%20secret%26value, as a
  // raw "&" would begin another parameter.
  config.apiSecret = "mp secret&value";
  config.endpoint = endpoint;
  config.clientId = "device-1";
  config.upload.firstPause = std::chrono::milliseconds(20);
  return config;
}

TEST(MeasurementProtocolTransport, SendsEventsWithTheUserPropertiesOnceCollectionIsOn) {
  TestSupport::LogCapture log;
  LoopbackHttpServer server;
  MeasurementProtocolTransport transport(Config(server.Url("/mp/collect")),
                                         std::make_shared<CurlHttpClient>());
  ASSERT_TRUE(transport.Available());

  // Logged while collection is still off, so it must be dropped and not queued: the first request
  // later holds login alone.
  transport.LogEvent("before_collection", "{}");
  transport.SetCollectionEnabled(true);
  transport.SetUserProperty("experiment", "variant");
  transport.LogEvent("login", "{\"success\":\"True\",\"n\":2}");
  // Waiting here keeps the two events in separate requests, which the checks on requests[0] and
  // requests[1] count on.
  ASSERT_TRUE(transport.WaitUntilSent(std::chrono::seconds(20)));
  transport.LogScreenView("home");
  ASSERT_TRUE(transport.WaitUntilSent(std::chrono::seconds(20)));

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].target, "/mp/collect?measurement_id=G-TEST&api_secret=mp%20secret%26value");
  const auto body = nlohmann::json::parse(requests[0].body);
  EXPECT_EQ(body["client_id"], "device-1");
  EXPECT_EQ(body["user_properties"]["experiment"]["value"], "variant");
  ASSERT_EQ(body["events"].size(), 1u);
  EXPECT_EQ(body["events"][0]["name"], "login");
  EXPECT_EQ(body["events"][0]["params"]["n"], 2);
  const auto screen = nlohmann::json::parse(requests[1].body)["events"][0];
  EXPECT_EQ(screen["name"], "screen_view");
  EXPECT_EQ(screen["params"]["screen_name"], "home");
  // The secret is part of the request URL, so logging that URL would show it. The word "secret"
  // appears in both the raw and the encoded form, so either would be caught.
  EXPECT_FALSE(log.Contains("secret"));
}

TEST(MeasurementProtocolTransport, IsNotAvailableWithoutBothTheIdAndTheSecret) {
  LoopbackHttpServer server;
  // Pointers to members let the loop blank one field at a time while the other stays filled, so
  // each missing value has to be enough by itself.
  for (auto blank : {&MeasurementProtocolTransport::Config::measurementId,
                     &MeasurementProtocolTransport::Config::apiSecret}) {
    auto config = Config(server.Url("/"));
    config.*blank = "";
    MeasurementProtocolTransport transport(config, std::make_shared<CurlHttpClient>());
    transport.SetCollectionEnabled(true);
    transport.LogEvent("x", "{}");
    EXPECT_FALSE(transport.Available());
  }
  EXPECT_EQ(server.RequestCount(), 0);
}

}  // namespace
}  // namespace Platform
