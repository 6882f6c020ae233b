#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/actions/GetDailyTrack.h"
#include "app/actions/Pledge.h"
#include "app/actions/SendPokeNotifications.h"
#include "app/domain/contacts/ContactsRepository.h"
#include "app/domain/content/QuotesRepository.h"
#include "app/domain/learnings/OwnLearningRepository.h"
#include "app/domain/tags/CustomTagsRepository.h"
#include "app/domain/tracks/DailyTracksRepository.h"
#include "core/reactivex/MainThread.h"
#include "core/time/Clock.h"
#include "libs/cloud/CloudBackupService.h"
#include "libs/notifications/DesktopNotificationSender.h"
#include "libs/notifications/NotificationService.h"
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
  // Run before each write, on a healthy disk, when the write needs something to work on.
  std::function<void(int round)> prepare = nullptr;
  // The keys a failed write must leave exactly as they were, when the writer names them;
  // otherwise a failed write must leave the last acknowledged change in place.
  std::vector<std::string> keys = {};
};

bool Completes(const Morvane::Reactivex::Observable<Morvane::Reactivex::Unit>& stream) {
  bool completed = false;
  stream.Subscribe(nullptr, nullptr, [&] { completed = true; });
  Morvane::Reactivex::MainThread::StepFrames(2);
  return completed;
}

std::string Round(int round) { return std::to_string(round); }

// The day of a round, so that each round's pledge is a change of its own.
Morvane::Utils::DateTime DayOf(int round) { return kNow.AddDays(round); }

std::vector<std::string> ReminderIds() {
  std::vector<std::string> ids;
  for (const auto& reminder : Morvane::Notifications::DesktopNotificationSender::Schedule())
    ids.push_back(reminder.id);
  return ids;
}

std::vector<std::string> BackupIds() {
  std::vector<std::string> ids;
  Morvane::Cloud::CloudBackupService::GetAll().Subscribe(
      [&](const std::vector<Morvane::Cloud::CloudBackupInfo>& list) {
        for (const auto& info : list) ids.push_back(info.GetId());
      });
  Morvane::Reactivex::MainThread::StepFrames(2);
  return ids;
}

std::optional<std::string> BackupId() {
  const std::vector<std::string> ids = BackupIds();
  if (ids.size() != 1) return std::nullopt;
  return ids.front();
}

std::string Restored(int round) { return "[\"restored " + Round(round) + "\"]"; }
std::string Email(int round) { return "round" + Round(round) + "@example.org"; }

std::vector<Writer> Writers() {
  // The backups made so far, by round, to count them.
  auto backups = std::make_shared<std::vector<int>>();
  // The reminder ids each round's schedule was written with, by round.
  auto schedules = std::make_shared<std::map<int, std::vector<std::string>>>();
  const auto tracks = std::make_shared<Domain::Tracks::DailyTracksRepository>();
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
      {"the pledge",
       [tracks](int round) {
         const Platform::ScopedClock<Platform::VirtualClock> day;
         day->SetTimeZone("Europe/Madrid");
         day->SetNow(Morvane::Utils::ToUnixTicks(DayOf(round)));
         return Application::Core::Actions::Pledge(tracks).Execute();
       },
       [tracks](int round) { return tracks->Get(DayOf(round)).HasPledged(); }},
      {"a learning",
       [](int round) {
         const auto quote = Domain::Content::QuotesRepository::GetQuote("9");
         return quote && Domain::Learnings::OwnLearningRepository().Add(
                             Domain::Learnings::OwnLearning(*quote, DayOf(round)));
       },
       [](int round) {
         // Appended in order: the list holds one entry per round up to this one at least.
         const auto all = Domain::Learnings::OwnLearningRepository().GetAll();
         return std::any_of(all.begin(), all.end(), [&](const auto& learning) {
           return learning.GetDate() == DayOf(round);
         });
       }},
      {"the reminder schedule",
       [schedules](int round) {
         Application::Core::Actions::SendPokeNotifications(
             std::make_shared<Application::Core::Actions::GetDailyTrack>(
                 std::make_shared<Domain::Tracks::DailyTracksRepository>()))
             .Execute();
         // The schedule is written in the background and told to no one: what it left is
         // either the whole new schedule or the whole old one.
         (*schedules)[round] = ReminderIds();
         return StorageService::LastWriteFailure() == Platform::WriteFailure::None;
       },
       [schedules](int round) {
         const std::vector<std::string> ids = ReminderIds();
         return schedules->count(round) && ids == schedules->at(round) && ids.size() >= 30;
       }},
      {"restoring a backup",
       [](int) {
         const std::optional<std::string> id = BackupId();
         return id && Completes(Morvane::Cloud::CloudBackupService::Restore(
                          *id, {"own_learnings", "passcode_email"}));
       },
       [](int round) {
         const bool learnings = StorageService::GetString("own_learnings", "") == Restored(round);
         const bool email = StorageService::GetString("passcode_email", "") == Email(round);
         // Both or neither: one without the other is a restore half made.
         EXPECT_EQ(learnings, email) << "a restore was kept in part";
         return learnings && email;
       },
       // Each round backs up values of its own, then writes others over them, so that the
       // restore has something to bring back.
       [](int round) {
         for (const std::string& id : BackupIds())
           ASSERT_TRUE(Completes(Morvane::Cloud::CloudBackupService::Delete(id)));
         ASSERT_TRUE(StorageService::SaveString("own_learnings", Restored(round)));
         ASSERT_TRUE(StorageService::SaveString("passcode_email", Email(round)));
         ASSERT_TRUE(Completes(Morvane::Cloud::CloudBackupService::Create(
             {{"own_learnings", Morvane::Cloud::CloudStorageType::String},
              {"passcode_email", Morvane::Cloud::CloudStorageType::String}})));
         ASSERT_TRUE(StorageService::SaveString("own_learnings", "[]"));
         ASSERT_TRUE(StorageService::SaveString("passcode_email", ""));
       },
       {"own_learnings", "passcode_email"}},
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
    const auto prepare = [&](int round) {
      if (writer.prepare) writer.prepare(round);
    };
    const auto snapshot = [&] {
      std::map<std::string, std::optional<std::string>> values;
      for (const std::string& key : writer.keys) {
        values[key] = StorageService::Has(key) ? std::optional(StorageService::GetAnyAsText(key))
                                               : std::nullopt;
      }
      return values;
    };
    ASSERT_NO_FATAL_FAILURE(prepare(0));
    ASSERT_TRUE(writer.write(0)) << "a healthy disk takes the first write";
    int acknowledged = 0;
    int round = 1;
    int nth = 1;
    for (;; ++nth, round += 2) {
      SCOPED_TRACE("fault at call " + std::to_string(nth));
      ASSERT_LT(nth, 200) << "the fault never stopped firing";
      ASSERT_NO_FATAL_FAILURE(prepare(round));
      const auto before = snapshot();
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
        if (writer.keys.empty()) {
          EXPECT_TRUE(writer.holds(acknowledged) || writer.holds(round))
              << "a failed write lost the last acknowledged one";
        } else {
          EXPECT_TRUE(snapshot() == before || writer.holds(round))
              << "a failed write left neither the old values nor the new ones";
        }
      }
      ASSERT_EQ(Integrity(), "ok");
      ASSERT_NO_FATAL_FAILURE(prepare(round + 1));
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
