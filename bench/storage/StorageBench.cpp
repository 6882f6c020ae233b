// What one stored change costs: a StorageService write through the durable store, flush included,
// and reading the largest document the app keeps (ten years of daily check-ins) with the chosen
// reader, simdjson, against nlohmann's own parser.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "libs/storage/StorageService.h"
#include "libs/storage/json/JsonDocument.h"
#include "platform/preferences/SqlitePreferencesStore.h"
#include "tests/support/DailyTracksFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Morvane::Storage::StorageService;

// Built on the first call and kept for the whole process. The benchmarks below call this before
// their timing loops, so generating the document never counts in a figure.
const std::string& TenYears() {
  static const std::string document = TestSupport::DailyTracksFixture::TenYears();
  return document;
}

// The durable store on a temporary folder, installed under StorageService for one benchmark.
class DurableStorage {
 public:
  DurableStorage()
      : previous_(StorageService::Use(Platform::SqlitePreferencesStore::Open(folder_.Path()))) {}
  ~DurableStorage() { StorageService::Use(previous_); }

 private:
  // Declared before previous_, whose initialiser opens a store at this folder's path. Members are
  // destroyed after the destructor's body, so the earlier store is back in place before the folder
  // object goes.
  TestSupport::TemporaryFolder folder_;
  std::shared_ptr<Platform::PreferencesStore> previous_;
};

// The value grows with each pass (1, 2, 3 and so on), so no write repeats the number already
// stored.
void StorageServiceSaveInt(benchmark::State& state) {
  DurableStorage storage;
  std::int32_t value = 0;
  for (auto _ : state) StorageService::SaveInt("rate_score", ++value);
}
BENCHMARK(StorageServiceSaveInt)->Unit(benchmark::kMicrosecond);

// Each pass writes the same text under the same key, so the document stays one size however many
// passes run. The byte count turns time into throughput: 200 passes over 1,000,000 bytes report
// 200,000,000 bytes.
void StorageServiceSaveTenYearDocument(benchmark::State& state) {
  DurableStorage storage;
  const std::string& document = TenYears();
  for (auto _ : state) StorageService::SaveString("daily_tracks", document);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(document.size()));
}
BENCHMARK(StorageServiceSaveTenYearDocument)->Unit(benchmark::kMicrosecond);

// Touches every member a repository maps, so both readers do the same work.
std::int64_t ReadAll(const Morvane::Storage::Json::JsonDocument& document) {
  // The sum gives every read a visible result, which the callers hand to DoNotOptimize so the
  // compiler can't drop the work. A pledged track with date 1000, five tags and a 100-byte note
  // adds 1000 + 5 + 100 + 1 = 1106.
  std::int64_t sum = 0;
  for (auto item : document.Root().AsArray()) {
    const auto track = item.AsObject();
    sum += track.GetInt64("date");
    sum += static_cast<std::int64_t>(track.GetStrings("tags").size());
    sum += static_cast<std::int64_t>(track.GetStringOr("notes", "").size());
    sum += track.GetBool("pledged") ? 1 : 0;
  }
  return sum;
}

// Must add up the same members as the overload above, or the two readers' figures stop being
// comparable.
std::int64_t ReadAll(const nlohmann::json& document) {
  std::int64_t sum = 0;
  for (const auto& track : document) {
    // value() returns the given default when the key is absent, but throws when the key holds a
    // value of an incompatible type.
    sum += track.value("date", std::int64_t{0});
    sum += static_cast<std::int64_t>(track.value("tags", std::vector<std::string>{}).size());
    sum += static_cast<std::int64_t>(track.value("notes", std::string()).size());
    sum += track.value("pledged", false) ? 1 : 0;
  }
  return sum;
}

// The parsed document is a temporary, so each pass also pays for destroying it.
void ParseTenYearsSimdjson(benchmark::State& state) {
  const std::string& text = TenYears();
  for (auto _ : state) {
    benchmark::DoNotOptimize(Morvane::Storage::Json::JsonDocument::Parse(text));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ParseTenYearsSimdjson)->Unit(benchmark::kMicrosecond);

void ParseTenYearsNlohmann(benchmark::State& state) {
  const std::string& text = TenYears();
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ParseTenYearsNlohmann)->Unit(benchmark::kMicrosecond);

// Parsing and reading are timed together, so work a reader puts off until a member is asked for is
// counted too. The temporary document lives until ReadAll has returned.
void ParseAndReadTenYearsSimdjson(benchmark::State& state) {
  const std::string& text = TenYears();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadAll(Morvane::Storage::Json::JsonDocument::Parse(text)));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ParseAndReadTenYearsSimdjson)->Unit(benchmark::kMicrosecond);

void ParseAndReadTenYearsNlohmann(benchmark::State& state) {
  const std::string& text = TenYears();
  for (auto _ : state) benchmark::DoNotOptimize(ReadAll(nlohmann::json::parse(text)));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ParseAndReadTenYearsNlohmann)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
