/*
 * Fetches configuration from a loopback HTTP server through the real curl client and checks what
 * the source makes of the answer. FetchFrom turns the callback into a blocking call, so each test
 * can compare a finished result with what the server sent and received. The last test bypasses
 * that helper because a source with an empty address answers without any server.
 */
#include <gtest/gtest.h>

#include <future>

#include "platform/http/CurlHttpClient.h"
#include "platform/remoteconfig/HttpRemoteConfigSource.h"
#include "tests/http/LoopbackHttpServer.h"
#include "tests/support/LogCapture.h"

namespace Platform {
namespace {

using TestSupport::LoopbackHttpServer;

// Posts run straight on the worker thread; the promise carries the answer back to the test.
std::shared_ptr<HttpWorker> Worker() {
  return std::make_shared<HttpWorker>(std::make_shared<CurlHttpClient>(),
                                      [](std::function<void()> work) { work(); });
}

RemoteConfigResult FetchFrom(const std::string& url) {
  HttpRemoteConfigSource source(url, Worker());
  std::promise<RemoteConfigResult> answer;
  source.Fetch([&](const RemoteConfigResult& result) { answer.set_value(result); });
  auto future = answer.get_future();
  // A fetch that has not answered after 20 seconds yields a default-constructed result instead of
  // blocking the wait forever.
  if (future.wait_for(std::chrono::seconds(20)) != std::future_status::ready) return {};
  return future.get();
}

TEST(HttpRemoteConfigSource, ReadsAnObjectOfStringsAndSkipsOtherValues) {
  TestSupport::LogCapture log;
  LoopbackHttpServer server([](const LoopbackHttpServer::Request&) {
    // The number under "count" is left out of the values and named in the log, while the empty
    // string is kept as a real value.
    return LoopbackHttpServer::Response{
        200, R"({"experiment":"spring","force_experiment_none":"","count":3})"};
  });

  const RemoteConfigResult result = FetchFrom(server.Url("/config.json"));

  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.values, (std::map<std::string, std::string>{{"experiment", "spring"},
                                                               {"force_experiment_none", ""}}));
  EXPECT_TRUE(log.Contains("\"count\""));
  // This has to be an ASSERT, since the next line indexes the first request.
  ASSERT_EQ(server.RequestCount(), 1);
  EXPECT_EQ(server.Requests()[0].method, "GET");
}

TEST(HttpRemoteConfigSource, BadAnswersAreNotOk) {
  TestSupport::LogCapture log;
  struct Case {
    int status;
    const char* body;
  };
  // The first two bodies fail although the status is 200. The last two are valid objects, so only
  // their status can make them fail.
  const Case cases[] = {
      {200, "[\"not\",\"an object\"]"}, {200, "{broken"}, {500, "{}"}, {404, "{\"a\":\"b\"}"}};
  for (const Case& c : cases) {
    LoopbackHttpServer server([&](const LoopbackHttpServer::Request&) {
      return LoopbackHttpServer::Response{c.status, c.body};
    });
    const RemoteConfigResult result = FetchFrom(server.Url("/"));
    EXPECT_FALSE(result.ok) << c.status << " " << c.body;
    EXPECT_TRUE(result.values.empty());
  }
}

TEST(HttpRemoteConfigSource, WithoutAnAddressNothingIsAsked) {
  HttpRemoteConfigSource source("", Worker());
  bool answered = false;
  // The flag turns true only if the callback ran and reported failure, so a callback that never
  // came would fail the test too.
  source.Fetch([&](const RemoteConfigResult& result) { answered = !result.ok; });
  EXPECT_FALSE(source.Available());
  EXPECT_TRUE(answered);
}

}  // namespace
}  // namespace Platform
