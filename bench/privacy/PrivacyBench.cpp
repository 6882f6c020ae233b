// What the privacy features cost: checking a passcode against its Argon2id form, one frame while
// such a check runs on its worker, and making and restoring a backup of ten years of check-ins
// through the durable store with the local variant of the cloud store.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/domain/passcode/OffFrame.h"
#include "core/reactivex/MainThread.h"
#include "libs/cloud/CloudBackupService.h"
#include "libs/storage/StorageService.h"
#include "platform/passwordhash/PasswordHash.h"
#include "platform/preferences/SqlitePreferencesStore.h"
#include "tests/support/DailyTracksFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Morvane::Cloud::CloudBackupService;
using Morvane::Cloud::CloudStorageType;
using Morvane::Reactivex::MainThread;
using Morvane::Storage::StorageService;

// The benchmarks here fill only "daily_tracks", so the ten years of check-ins make up the data
// being backed up.
const CloudBackupService::Keys kKeys = {{"daily_tracks", CloudStorageType::String},
                                        {"own_learnings", CloudStorageType::String},
                                        {"passcode_email", CloudStorageType::String}};

// Puts a SQLite store in a temporary folder behind StorageService for as long as the object lives,
// then puts the previous store back. Declare it before the first storage call of a benchmark, or
// that call goes to the previous store.
class DurableStorage {
 public:
  DurableStorage()
      : previous_(StorageService::Use(Platform::SqlitePreferencesStore::Open(folder_.Path()))) {}
  ~DurableStorage() { StorageService::Use(previous_); }

 private:
  // Must stay declared before previous_, whose initialiser opens the store at this folder's path.
  // The destructor body swaps the stores before the folder is destroyed.
  TestSupport::TemporaryFolder folder_;
  std::shared_ptr<Platform::PreferencesStore> previous_;
};

// Checks a wrong passcode. Argon2id has to compute the whole hash before it can compare, so a
// mismatch is no shortcut. Protect runs once, outside the measure.
void PasscodeVerifyArgon2id(benchmark::State& state) {
  const std::string stored = Platform::PasswordHash::Protect("2580");
  for (auto _ : state) benchmark::DoNotOptimize(Platform::PasswordHash::Verify(stored, "1234"));
}
BENCHMARK(PasscodeVerifyArgon2id)->Unit(benchmark::kMillisecond);

// One frame of the frame loop while a passcode check is in flight on its worker thread.
void FrameWhileVerifying(benchmark::State& state) {
  MainThread::Reset();
  const std::string stored = Platform::PasswordHash::Protect("2580");
  // Starts true so that the first iteration launches a check. The callback sets it again when a
  // check ends, and the next iteration launches another.
  bool done = true;
  Morvane::Reactivex::Disposable check;
  for (auto _ : state) {
    if (done) {
      // Starting a check is kept out of the timing, which leaves the cost of the frame itself.
      state.PauseTiming();
      done = false;
      // The work captures its own copy of the stored form, so it does not depend on this
      // function's variables.
      check = Application::Core::Domain::Passcode::OffFrame<bool>([stored] {
                return Platform::PasswordHash::Verify(stored, "1234");
              }).Subscribe([&done](bool) { done = true; });
      state.ResumeTiming();
    }
    MainThread::StepFrames(1);
  }
  // The callback refers to the local done, so the subscription is ended while that variable still
  // exists.
  check.Dispose();
  MainThread::Reset();
}
BENCHMARK(FrameWhileVerifying)->Unit(benchmark::kMicrosecond);

void BackupCreateTenYears(benchmark::State& state) {
  DurableStorage storage;
  StorageService::SaveString("daily_tracks", TestSupport::DailyTracksFixture::TenYears());
  CloudBackupService::Reset();
  for (auto _ : state) {
    CloudBackupService::Create(kKeys).Subscribe();
    state.PauseTiming();
    // Drops the backup just made, outside the timing, so the stored backups do not pile up and
    // each iteration does the same work.
    StorageService::Delete("cloud_storage_local__backups");
    state.ResumeTiming();
  }
}
BENCHMARK(BackupCreateTenYears)->Unit(benchmark::kMillisecond);

void BackupRestoreTenYears(benchmark::State& state) {
  DurableStorage storage;
  StorageService::SaveString("daily_tracks", TestSupport::DailyTracksFixture::TenYears());
  CloudBackupService::Reset();
  CloudBackupService::Create(kKeys).Subscribe();
  std::string id;
  // The id is used right after this call, so the list has to arrive before Subscribe returns. The
  // single backup made above is then restored in every iteration.
  CloudBackupService::GetAll().Subscribe(
      [&id](const std::vector<Morvane::Cloud::CloudBackupInfo>& list) {
        if (!list.empty()) id = list[0].GetId();
      });
  const std::set<std::string> allowed = {"daily_tracks", "own_learnings", "passcode_email"};
  for (auto _ : state) CloudBackupService::Restore(id, allowed).Subscribe();
}
BENCHMARK(BackupRestoreTenYears)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
