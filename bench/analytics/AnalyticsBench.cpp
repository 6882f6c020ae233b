// What logging one event costs the main thread: staging it in the queue and the whole logger
// path with JSON encoding and a fresh insert id. Target: under 0.1 ms per event, so the few
// events of a navigation never show in a 33 ms frame. The synced write happens on the upload
// thread; its cost is measured apart.
#include <benchmark/benchmark.h>

#include "libs/analytics/AmplitudeEventLogger.h"
#include "platform/analytics/DurableQueue.h"
#include "platform/analytics/HttpV2EventTransport.h"
#include "platform/http/HttpClient.h"
#include "tests/support/ScopedMemoryStorage.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// A server that is never reached, so every event stays queued and only the local cost counts.
class UnreachableClient : public Platform::HttpClient {
 public:
  Platform::HttpResponse Perform(const Platform::HttpRequest&) override {
    return {0, "", "unreachable"};
  }
};

void BM_QueueFileAppend(benchmark::State& state) {
  TestSupport::TemporaryFolder folder;
  Platform::DurableQueue queue(folder.Path() / "queue.jsonl", 1'000'000);
  const std::string line(static_cast<std::size_t>(state.range(0)), 'x');
  for (auto _ : state) queue.Append(line);
}
BENCHMARK(BM_QueueFileAppend)->Arg(200)->Arg(2000);

// The upload thread's cost of making one staged event durable (one synced write).
void BM_QueueFilePersistOneLine(benchmark::State& state) {
  TestSupport::TemporaryFolder folder;
  Platform::DurableQueue queue(folder.Path() / "queue.jsonl", 1'000'000);
  const std::string line(200, 'x');
  for (auto _ : state) {
    queue.Append(line);
    queue.Persist();
  }
}
BENCHMARK(BM_QueueFilePersistOneLine);

void BM_LogEventThroughTheEventAnalyticsLogger(benchmark::State& state) {
  TestSupport::ScopedMemoryStorage storage;
  TestSupport::TemporaryFolder folder;
  Platform::HttpV2EventTransport::Config config;
  config.apiKey = "0123456789abcdef0123456789abcdef";
  config.endpoint = "http://127.0.0.1:9/";
  config.dataFolder = folder.Path();
  config.upload.firstPause = std::chrono::minutes(1);
  auto transport = std::make_shared<Platform::HttpV2EventTransport>(
      config, std::make_shared<UnreachableClient>());
  Morvane::Analytics::AmplitudeEventLogger logger(transport, 100);
  const auto properties =
      Morvane::Utils::Properties().Set("name", "home").Set("success", true).Set("count", 3);
  for (auto _ : state) logger.LogEvent("nav_view", properties);
}
BENCHMARK(BM_LogEventThroughTheEventAnalyticsLogger);

}  // namespace

BENCHMARK_MAIN();
