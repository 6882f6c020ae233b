// Rebuilding the evening reminders at start-up after ten years of daily use (3,650 tracks), on
// the durable store, with the desktop sender that keeps its schedule in the store: 31 cancels,
// 31 sends and the "notifications" list, as every start does. Target: at most 5 ms.
//
// Also the desktop's look for due reminders that the open app makes every half minute, and
// the rebuild over a damaged, 100,000-entry "notifications" list (no target; it must finish).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/actions/SendPokeNotifications.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/notifications/DesktopNotificationSender.h"
#include "libs/notifications/NotificationService.h"
#include "libs/storage/StorageService.h"
#include "platform/clock/ScopedClock.h"
#include "platform/clock/VirtualClock.h"
#include "platform/preferences/MemoryPreferencesStore.h"
#include "platform/preferences/SqlitePreferencesStore.h"
#include "tests/support/DailyTracksFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Morvane::Storage::StorageService;
using Morvane::Utils::DateTime;
using Morvane::Utils::DateTimeKind;
namespace Actions = Application::Core::Actions;

const DateTime kNow(2026, 3, 15, 12, 0, 0, 0, DateTimeKind::Local);

class TenYearStore {
 public:
  TenYearStore()
      : previous_(StorageService::Use(Platform::SqlitePreferencesStore::Open(folder_.Path()))) {
    clock_->SetTimeZone("Europe/Madrid");
    clock_->SetNow(Morvane::Utils::ToUnixTicks(kNow));
    StorageService::SaveString("daily_tracks", TestSupport::DailyTracksFixture::TenYears());
    Morvane::Localizations::LocalizationService::Load();
    Morvane::Notifications::NotificationService::Use(nullptr);
  }
  ~TenYearStore() { StorageService::Use(previous_); }

 private:
  TestSupport::TemporaryFolder folder_;
  Platform::ScopedClock<Platform::VirtualClock> clock_;
  std::shared_ptr<Platform::PreferencesStore> previous_;
};

Actions::SendPokeNotifications Action() {
  return Actions::SendPokeNotifications(std::make_shared<Actions::GetDailyTrack>(
      std::make_shared<Application::Core::Domain::Tracks::DailyTracksRepository>()));
}

void BM_SendPokeNotificationsTenYears(benchmark::State& state) {
  TenYearStore store;
  const Actions::SendPokeNotifications action = Action();
  action.Execute();  // a schedule to replace, as on every start but the first
  for (auto _ : state) action.Execute();
}
BENCHMARK(BM_SendPokeNotificationsTenYears)->Unit(benchmark::kMillisecond);

// The same without any check-in: what the schedule itself costs.
void BM_SendPokeNotificationsFirstDay(benchmark::State& state) {
  TenYearStore store;
  StorageService::Delete("daily_tracks");
  const Actions::SendPokeNotifications action = Action();
  action.Execute();
  for (auto _ : state) action.Execute();
}
BENCHMARK(BM_SendPokeNotificationsFirstDay)->Unit(benchmark::kMillisecond);

void BM_SendPokeNotificationsFirstDayInMemory(benchmark::State& state) {
  TenYearStore store;
  auto previous = StorageService::Use(std::make_shared<Platform::MemoryPreferencesStore>());
  const Actions::SendPokeNotifications action = Action();
  action.Execute();
  for (auto _ : state) action.Execute();
  StorageService::Use(previous);
}
BENCHMARK(BM_SendPokeNotificationsFirstDayInMemory)->Unit(benchmark::kMillisecond);

void BM_LookForDueReminders(benchmark::State& state) {
  TenYearStore store;
  Action().Execute();
  const std::int64_t now = Morvane::Utils::ToUnixSeconds(kNow);
  for (auto _ : state) {
    if (Morvane::Notifications::DesktopNotificationSender::NextDue().value_or(now + 1) <= now)
      state.SkipWithError("nothing should be due");
  }
}
BENCHMARK(BM_LookForDueReminders)->Unit(benchmark::kMicrosecond);

void BM_SendPokeNotificationsOverAHundredThousandEntries(benchmark::State& state) {
  TenYearStore store;
  std::string document = "[";
  for (int i = 0; i < 100'000; ++i)
    document += (i ? "," : "") + std::string(R"({"id":")") + std::to_string(i + 1'000'000) +
                R"(","channel":"poke"})";
  for (auto _ : state) {
    state.PauseTiming();
    StorageService::SaveString("notifications", document + "]");
    state.ResumeTiming();
    Action().Execute();
  }
}
BENCHMARK(BM_SendPokeNotificationsOverAHundredThousandEntries)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
