#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/domain/contacts/ContactsRepository.h"
#include "app/domain/tags/CustomTagsRepository.h"
#include "app/domain/tracks/DailyTracksRepository.h"
#include "core/reactivex/MainThread.h"
#include "core/time/Clock.h"
#include "libs/cloud/CloudBackupService.h"
#include "libs/storage/StorageService.h"
#include "platform/clock/ScopedClock.h"
#include "platform/clock/VirtualClock.h"
#include "platform/preferences/SqlitePreferencesStore.h"
#include "platform/preferences/testing/FaultyVfs.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

// Every writer of the user's data, run with the disk failing at each write and each sync it
// makes in turn, the way SQLite's own I/O error tests sweep a statement. After each fault:
// a write that was acknowledged is on disk when the store is opened again; a write that failed
// said so (and why, which the screens turn into words for the user) and left the last
// acknowledged state or the new one, never something between; the next write succeeds, so
// the app goes on; and the database passes its integrity check.
namespace {

namespace Domain = Application::Core::Domain;
using Morvane::Storage::StorageService;
using Platform::SqlitePreferencesStore;
using Platform::Testing::FaultyVfs;

const Morvane::Utils::DateTime kNow(2026, 3, 15, 10, 30, 0, 0, Morvane::Utils::DateTimeKind::Local);

struct Writer {
  const char* name;
  // Writes the change of `round` and answers whether the store acknowledged it.
  std::function<bool(int round)> write;
  // Whether the store holds the change of `round` (for lists: it and every earlier one).
  std::function<bool(int round)> holds;
};

bool Completes(const Morvane::Reactivex::Observable<Morvane::Reactivex::Unit>& stream) {
  bool completed = false;
  stream.Subscribe(nullptr, nullptr, [&] { completed = true; });
  Morvane::Reactivex::MainThread::StepFrames(2);
  return completed;
}

std::string Round(int round) { return std::to_string(round); }

std::vector<Writer> Writers() {
  // The backups made so far, by round, to count them.
  auto backups = std::make_shared<std::vector<int>>();
  return {
      {"the check-in",
       [](int round) {
         Domain::Tracks::DailyTracksRepository tracks;
         Domain::Tracks::DailyTrack track = tracks.Get(kNow);
         track.SetNotes("notes of round " + Round(round));
         return tracks.Save(track);
       },
       [](int round) {
         return Domain::Tracks::DailyTracksRepository().Get(kNow).GetNotes() ==
                "notes of round " + Round(round);
       }},
      {"a custom tag",
       [](int round) {
         return Domain::Tags::CustomTagsRepository::SaveCustomTag("feeling", "tag " + Round(round));
       },
       [](int round) {
         const auto tags = Domain::Tags::CustomTagsRepository::TryGetCustomTags();
         return tags && std::any_of(tags->begin(), tags->end(), [&](const auto& tag) {
                  return tag->GetId() == "feeling_custom_tag " + Round(round);
                });
       }},
      {"the trusted contacts",
       [](int round) {
         return Domain::Contacts::ContactsRepository().SaveAll(
             {Domain::Contacts::Contact("Ana " + Round(round), "+34 600")});
       },
       [](int round) {
         const auto contacts = Domain::Contacts::ContactsRepository().GetAll();
         return contacts.size() == 1 && contacts[0].GetName() == "Ana " + Round(round);
       }},
      // The pledge, the card and the switches write single values straight through the store.
      {"a plain value",
       [](int round) {
         return StorageService::SaveString("pledge_reason", "reason " + Round(round));
       },
       [](int round) {
         return StorageService::GetString("pledge_reason", "") == "reason " + Round(round);
       }},
      {"a backup",
       [backups](int round) {
         StorageService::SaveString("own_learnings", "[\"learning " + Round(round) + "\"]");
         const bool made = Completes(Morvane::Cloud::CloudBackupService::Create(
             {{"own_learnings", Morvane::Cloud::CloudStorageType::String}}));
         if (made) backups->push_back(round);
         return made;
       },
       [backups](int round) {
         std::size_t listed = 0;
         Morvane::Cloud::CloudBackupService::GetAll().Subscribe(
             [&](const std::vector<Morvane::Cloud::CloudBackupInfo>& list) {
               listed = list.size();
             });
         Morvane::Reactivex::MainThread::StepFrames(2);
         const auto made = static_cast<std::size_t>(std::count_if(
             backups->begin(), backups->end(), [&](int made) { return made <= round; }));
         return listed >= made;
       }},
  };
}

enum class Kind { Write, Sync };

class DiskFaultTest : public testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    clock_->SetTimeZone("Europe/Madrid");
    clock_->SetNow(Morvane::Utils::ToUnixTicks(kNow));
    Morvane::Reactivex::MainThread::Reset();
    Morvane::Cloud::CloudBackupService::Reset();
    Reopen();
  }
  void TearDown() override {
    Morvane::Cloud::CloudBackupService::Reset();
    StorageService::Use(nullptr);
    store_ = nullptr;
  }

  // Drops the store and opens the database again, as the next start of the app would.
  void Reopen() {
    StorageService::Use(nullptr);
    store_ = nullptr;
    auto store = SqlitePreferencesStore::Open(folder_.Path());
    store_ = store.get();
    StorageService::Use(std::shared_ptr<Platform::PreferencesStore>(std::move(store)));
  }

  std::string Integrity() const { return store_->CheckIntegrity(); }

  // Installed before the store is opened, since SQLite picks a file system when it opens.
  FaultyVfs vfs_;
  TestSupport::TemporaryFolder folder_;
  TestSupport::LogCapture log_;
  Platform::ScopedClock<Platform::VirtualClock> clock_;
  SqlitePreferencesStore* store_ = nullptr;
};

TEST_P(DiskFaultTest, EveryWriterLosesNothingAcknowledgedAndGoesOnAfterEachFault) {
  FaultyVfs& vfs = vfs_;
  for (const Writer& writer : Writers()) {
    SCOPED_TRACE(writer.name);
    ASSERT_TRUE(writer.write(0)) << "a healthy disk takes the first write";
    int acknowledged = 0;
    int round = 1;
    int nth = 1;
    for (;; ++nth, round += 2) {
      SCOPED_TRACE("fault at call " + std::to_string(nth));
      ASSERT_LT(nth, 200) << "the fault never stopped firing";
      if (GetParam() == Kind::Write)
        vfs.FailWrite(nth);
      else
        vfs.FailSync(nth);
      const bool stored = writer.write(round);
      const bool fired = vfs.Fired();
      vfs.Heal();
      if (!stored) {
        EXPECT_TRUE(fired) << "a write failed on a healthy disk";
        EXPECT_NE(StorageService::LastWriteFailure(), Platform::WriteFailure::None)
            << "a failed write says why, so the screen can tell the user";
      }
      Reopen();
      if (stored) {
        EXPECT_TRUE(writer.holds(round)) << "an acknowledged write was lost";
        acknowledged = round;
      } else {
        // Failing may still have stored the change whole; what was acknowledged before stays.
        EXPECT_TRUE(writer.holds(acknowledged) || writer.holds(round))
            << "a failed write lost the last acknowledged one";
      }
      ASSERT_EQ(Integrity(), "ok");
      ASSERT_TRUE(writer.write(round + 1)) << "the next write after a fault succeeds";
      acknowledged = round + 1;
      Reopen();
      ASSERT_TRUE(writer.holds(acknowledged));
      if (!fired) break;  // the writer makes fewer calls than nth: every call has failed once
    }
    EXPECT_GT(nth, 1) << "the writer never reached the disk, so nothing was tested";
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, DiskFaultTest, testing::Values(Kind::Write, Kind::Sync),
                         [](const testing::TestParamInfo<Kind>& info) {
                           return info.param == Kind::Write ? "AtEachWrite" : "AtEachSync";
                         });

}  // namespace
