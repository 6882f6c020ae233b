// The journal and statistics screens over ten years of daily check-ins (3,650 tracks), each step
// with the screens' own reads against the same step fed by the plain algorithm (a full parse of
// the store for every day looked up, bench/tracks/LiteralTracks), so the two can be compared;
// "ParsePerDay" keeps the per-day order of reads but parses with the repository's reader.
// Run on one core:
//   taskset -c 0 build/bench/journal/journal_bench --benchmark_repetitions=5
// Targets (median): the month calendar at most 5 ms; both statistics charts for 90 days at most
// 5 ms; the 30-day journal share text at most 3 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/domain/tracks/DailyTracksRepository.h"
#include "app/infra/providers/DependencyProvider.h"
#include "app/screens/journal/JournalScene.h"
#include "app/screens/journal/JournalShareScene.h"
#include "app/screens/journal/JournalShareView.h"
#include "app/screens/placeholders/PlaceholderScene.h"
#include "app/screens/statistics/StatisticsScene.h"
#include "app/screens/statistics/StatisticsView.h"
#include "app/widgets/journal/JournalMonthView.h"
#include "bench/tracks/LiteralTracks.h"
#include "core/time/DateTime.h"
#include "libs/analytics/AnalyticsService.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/clock/ScopedClock.h"
#include "platform/clock/VirtualClock.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/support/DailyTracksFixture.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace {

using Application::Core::Infra::Providers::DependencyProvider;
using Bench::LiteralTracks;
using Morvane::Utils::DateTime;
namespace Screens = Application::Core::View::Screens;

using Application::Core::Domain::Tracks::DailyTrack;

// The days asked for, each read with its own full parse by the repository (its reader, one
// document parse per day): the cost of the reads' order alone, without the plain tag lookups.
std::vector<DailyTrack> ReadEachDay(const std::vector<DateTime>& dates) {
  const Application::Core::Domain::Tracks::DailyTracksRepository repository;
  std::vector<DailyTrack> tracks;
  for (const DateTime& date : dates) tracks.push_back(repository.Get(date));
  return tracks;
}
std::vector<DailyTrack> LastTracksEachDay(int amount) {
  std::vector<DateTime> dates;
  for (int i = amount - 1; i >= 0; --i) dates.push_back(DateTime::Now().AddDays(-i));
  return ReadEachDay(dates);
}
std::vector<DailyTrack> MonthTracksEachDay(const DateTime& date) {
  std::vector<DateTime> dates;
  for (int day = 1; day <= DateTime::DaysInMonth(date.Year(), date.Month()); ++day) {
    dates.emplace_back(date.Year(), date.Month(), day, 0, 0, 0, 0,
                       Morvane::Utils::DateTimeKind::Local);
  }
  return ReadEachDay(dates);
}

// The ten-year document in memory, on the fixture's newest day in Madrid, with one screen loaded.
class Screen {
 public:
  explicit Screen(const char* scene) : engine({540, 960}) {
    clock->SetTimeZone("Europe/Madrid");
    const DateTime now(2026, 3, 15, 10, 30, 0, 0, Morvane::Utils::DateTimeKind::Local);
    clock->SetNow(Morvane::Utils::ToUnixTicks(now));
    storage->SetString("daily_tracks", TestSupport::DailyTracksFixture::TenYears());
    Morvane::Localizations::LocalizationService::Load();
    // Analytics that send nothing: the cost measured is the screen's.
    DependencyProvider::Set(std::make_shared<Morvane::Analytics::AnalyticsService>(
        std::vector<std::shared_ptr<Morvane::Analytics::EventLogger>>{}, true));
    Screens::Journal::JournalScene::Register();
    Screens::Journal::JournalShareScene::Register();
    Screens::Statistics::StatisticsScene::Register();
    Screens::Placeholders::PlaceholderScene::RegisterMissing();
    engine.LoadScene(scene);
  }
  template <typename View>
  View& Get(const char* node) {
    return *engine.Get(node).GetComponent<View>();
  }

  Platform::ScopedClock<Platform::VirtualClock> clock;
  TestSupport::ScopedMemoryStorage storage;
  Engine::HeadlessEngine engine;
};

// Reading the month and making its 31 cells (the old ones go at once outside a frame).
void MonthCalendar(benchmark::State& state) {
  Screen screen("JournalScene");
  auto& month =
      screen.Get<Application::Core::View::Widgets::Journal::JournalMonthView>("JournalMonthView");
  for (auto _ : state) month.ShowCalendar();
}
BENCHMARK(MonthCalendar)->Unit(benchmark::kMillisecond);

void MonthCalendarLiteral(benchmark::State& state) {
  Screen screen("JournalScene");
  auto& month =
      screen.Get<Application::Core::View::Widgets::Journal::JournalMonthView>("JournalMonthView");
  for (auto _ : state) month.ShowCalendar(LiteralTracks::GetMonthTracks(month.CurrentDate()));
}
BENCHMARK(MonthCalendarLiteral)->Unit(benchmark::kMillisecond);

void MonthCalendarParsePerDay(benchmark::State& state) {
  Screen screen("JournalScene");
  auto& month =
      screen.Get<Application::Core::View::Widgets::Journal::JournalMonthView>("JournalMonthView");
  for (auto _ : state) month.ShowCalendar(MonthTracksEachDay(month.CurrentDate()));
}
BENCHMARK(MonthCalendarParsePerDay)->Unit(benchmark::kMillisecond);

// Both charts over 90 days, as a tap on the 90-day chip runs them.
void StatisticsCharts90(benchmark::State& state) {
  Screen screen("StatisticsScene");
  auto& view = screen.Get<Screens::Statistics::StatisticsView>("StatisticsView");
  for (auto _ : state) view.SelectDays(view.last90DaysButton, 90);
}
BENCHMARK(StatisticsCharts90)->Unit(benchmark::kMillisecond);

void StatisticsCharts90Literal(benchmark::State& state) {
  Screen screen("StatisticsScene");
  auto& view = screen.Get<Screens::Statistics::StatisticsView>("StatisticsView");
  view.SelectDays(view.last90DaysButton, 90);
  for (auto _ : state) {
    view.ConfigureLineChart(LiteralTracks::GetLastTracks(90));
    view.ConfigurePieChart(LiteralTracks::GetLastTracks(90));
  }
}
BENCHMARK(StatisticsCharts90Literal)->Unit(benchmark::kMillisecond);

void StatisticsCharts90ParsePerDay(benchmark::State& state) {
  Screen screen("StatisticsScene");
  auto& view = screen.Get<Screens::Statistics::StatisticsView>("StatisticsView");
  view.SelectDays(view.last90DaysButton, 90);
  for (auto _ : state) {
    view.ConfigureLineChart(LastTracksEachDay(90));
    view.ConfigurePieChart(LastTracksEachDay(90));
  }
}
BENCHMARK(StatisticsCharts90ParsePerDay)->Unit(benchmark::kMillisecond);

// The share text of the last 30 days with every switch on, as each switch change rebuilds it.
void JournalShareText(benchmark::State& state) {
  Screen screen("JournalShareScene");
  auto& view = screen.Get<Screens::Journal::JournalShareView>("JournalShareView");
  for (auto _ : state) view.ShowJournal();
  state.counters["characters"] = static_cast<double>(view.journalText->Text().size());
}
BENCHMARK(JournalShareText)->Unit(benchmark::kMillisecond);

void JournalShareTextLiteral(benchmark::State& state) {
  Screen screen("JournalShareScene");
  auto& view = screen.Get<Screens::Journal::JournalShareView>("JournalShareView");
  for (auto _ : state)
    view.journalText->SetText(view.WriteJournal(LiteralTracks::GetLastTracks(30)));
}
BENCHMARK(JournalShareTextLiteral)->Unit(benchmark::kMillisecond);

void JournalShareTextParsePerDay(benchmark::State& state) {
  Screen screen("JournalShareScene");
  auto& view = screen.Get<Screens::Journal::JournalShareView>("JournalShareView");
  for (auto _ : state) view.journalText->SetText(view.WriteJournal(LastTracksEachDay(30)));
}
BENCHMARK(JournalShareTextParsePerDay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
