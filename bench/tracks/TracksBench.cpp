// The check-in store after ten years of daily use (3,650 tracks with 5 tags and a 100-character
// note each, 10 custom tags) on the durable store: the repository's actions against the plain
// way of doing the same (LiteralTracks), in one run so the two can be compared.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/actions/GetHarmTime.h"
#include "app/actions/GetLastTracks.h"
#include "app/actions/GetMonthTracks.h"
#include "app/actions/SaveDailyTrack.h"
#include "app/domain/tags/CustomTagsRepository.h"
#include "app/domain/tags/Tags.h"
#include "bench/tracks/LiteralTracks.h"
#include "libs/storage/StorageService.h"
#include "platform/clock/ScopedClock.h"
#include "platform/clock/VirtualClock.h"
#include "platform/preferences/SqlitePreferencesStore.h"
#include "tests/support/DailyTracksFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Application::Core::Domain::Tracks::DailyTrack;
using Application::Core::Domain::Tracks::DailyTracksRepository;
using Bench::LiteralTracks;
using Morvane::Storage::StorageService;
using Morvane::Utils::DateTime;
using Morvane::Utils::DateTimeKind;
namespace Actions = Application::Core::Actions;

const DateTime kNow(2026, 3, 15, 12, 0, 0, 0, DateTimeKind::Local);

const std::string& TenYears() {
  static const std::string document = TestSupport::DailyTracksFixture::TenYears();
  return document;
}

// The durable store in a temporary folder holding the ten-year document and ten custom tags,
// with the clock on the fixture's newest day in Madrid.
class TenYearStore {
 public:
  TenYearStore()
      : previous_(StorageService::Use(Platform::SqlitePreferencesStore::Open(folder_.Path()))) {
    clock_->SetTimeZone("Europe/Madrid");
    clock_->SetNow(Morvane::Utils::ToUnixTicks(kNow));
    StorageService::SaveString("daily_tracks", TenYears());
    for (int i = 0; i < 10; ++i) {
      Application::Core::Domain::Tags::CustomTagsRepository::SaveCustomTag(
          i % 2 ? "concern" : "feeling", "mine " + std::to_string(i));
    }
  }
  ~TenYearStore() { StorageService::Use(previous_); }

 private:
  TestSupport::TemporaryFolder folder_;
  Platform::ScopedClock<Platform::VirtualClock> clock_;
  std::shared_ptr<Platform::PreferencesStore> previous_;
};

std::shared_ptr<DailyTracksRepository> Repository() {
  return std::make_shared<DailyTracksRepository>();
}

void GetMonthTracks(benchmark::State& state) {
  TenYearStore store;
  Actions::GetMonthTracks action(Repository());
  for (auto _ : state) benchmark::DoNotOptimize(action.Execute(kNow));
}
BENCHMARK(GetMonthTracks)->Unit(benchmark::kMillisecond);

void GetMonthTracksLiteral(benchmark::State& state) {
  TenYearStore store;
  for (auto _ : state) benchmark::DoNotOptimize(LiteralTracks::GetMonthTracks(kNow));
}
BENCHMARK(GetMonthTracksLiteral)->Unit(benchmark::kMillisecond);

void GetLastTracks90(benchmark::State& state) {
  TenYearStore store;
  Actions::GetLastTracks action(Repository());
  for (auto _ : state) benchmark::DoNotOptimize(action.Execute(90));
}
BENCHMARK(GetLastTracks90)->Unit(benchmark::kMillisecond);

void GetLastTracks90Literal(benchmark::State& state) {
  TenYearStore store;
  for (auto _ : state) benchmark::DoNotOptimize(LiteralTracks::GetLastTracks(90));
}
BENCHMARK(GetLastTracks90Literal)->Unit(benchmark::kMillisecond);

void GetHarmTime(benchmark::State& state) {
  TenYearStore store;
  Actions::GetHarmTime action(Repository());
  for (auto _ : state) benchmark::DoNotOptimize(action.Execute());
}
BENCHMARK(GetHarmTime)->Unit(benchmark::kMillisecond);

void GetHarmTimeLiteral(benchmark::State& state) {
  TenYearStore store;
  for (auto _ : state) benchmark::DoNotOptimize(LiteralTracks::GetLastFreeHarmTrack().GetDate());
}
BENCHMARK(GetHarmTimeLiteral)->Unit(benchmark::kMillisecond);

// Today's check-in saved again and again, each save a durable write of the whole document.
DailyTrack TodaysCheckIn() {
  const auto& tags = Application::Core::Domain::Tags::Tags::Get();
  return DailyTrack(kNow, {tags.Yes, tags.Easy, tags.Calm, tags.Happy, tags.Work},
                    std::string(100, 'n'));
}

void SaveOneTrack(benchmark::State& state) {
  TenYearStore store;
  Actions::SaveDailyTrack action(Repository());
  const DailyTrack track = TodaysCheckIn();
  for (auto _ : state) action.Execute(track);
}
BENCHMARK(SaveOneTrack)->Unit(benchmark::kMillisecond);

void SaveOneTrackLiteral(benchmark::State& state) {
  TenYearStore store;
  const DailyTrack track = TodaysCheckIn();
  for (auto _ : state) LiteralTracks::Save(track);
}
BENCHMARK(SaveOneTrackLiteral)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
