/*
 * Plays app launches on a virtual clock with in-memory storage and checks the usage record each
 * one leaves. Launch() moves the clock, resets the service and returns the record that
 * Initialize() publishes. Storage lasts for the whole test, so counts build up from launch to
 * launch. Other tests write raw JSON under a storage key and go through the repository, to check
 * how damaged or older records are handled.
 */
#include <gtest/gtest.h>

#include "Version.h"
#include "libs/app/AppInfoRepository.h"
#include "libs/app/AppService.h"
#include "libs/storage/StorageService.h"
#include "platform/clock/ScopedClock.h"
#include "platform/clock/VirtualClock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Morvane::App {
namespace {

using Storage::StorageService;
using Utils::DateTime;

class FakeRoot : public AppRoot {
 public:
  void KeepAcrossScenes() override { kept = true; }
  void CapFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
  // Both fields start at values a launch has to change, to true and 30, so a call that never
  // happens is noticed.
  bool kept = false;
  int frameRate = 0;
};

class AppServiceTest : public ::testing::Test {
 protected:
  // The zone matters because days are counted in local time. The two resets undo static state left
  // by an earlier test, including the mark that the old record was already copied.
  AppServiceTest() : clock_(0, "Europe/Madrid") {
    Data::AppInfoRepository::ResetMigration();
    AppService::Reset();
  }

  void SetNow(const char* localIso) {
    // The text has no offset and is read as wall time in the clock's zone: 22:30 on 15 March 2026
    // in Madrid is 21:30 UTC, which is 1773610200.
    clock_->SetNow(Utils::ToUnixTicks(DateTime::ParseIso(localIso)));
  }

  // One launch at the given local time: the record this launch publishes.
  Domain::AppInfo Launch(const char* localIso) {
    SetNow(localIso);
    // Forgets the service's state but not the storage, so Initialize() has to pick up the stored
    // record as a restarted app would.
    AppService::Reset();
    std::vector<Domain::AppInfo> seen;
    AppService::Initialize(root_).Subscribe(
        [&](const Domain::AppInfo& info) { seen.push_back(info); });
    // The record must arrive during Subscribe() itself, and once only, since it is read from the
    // list straight afterwards.
    EXPECT_EQ(seen.size(), 1u);
    return seen.back();
  }

  TestSupport::ScopedMemoryStorage storage_;
  Platform::ScopedClock<Platform::VirtualClock> clock_;
  FakeRoot root_;
};

TEST_F(AppServiceTest, TheFirstLaunchStoresANewRecordAndAppliesTheLaunchSettings) {
  const Domain::AppInfo info = Launch("2026-03-15T22:30:00");

  EXPECT_TRUE(root_.kept);
  EXPECT_EQ(root_.frameRate, 30);
  EXPECT_EQ(info.GetAppOpenings(), 1);
  EXPECT_EQ(info.GetActiveDays(), 1);
  EXPECT_EQ(info.GetTotalDays(), 1);
  EXPECT_EQ(info.GetStartDate(), info.GetLastActiveDate());
  EXPECT_EQ(info.GetStartVersion(), std::string(Tidewell::kVersion));
  // The whole stored text is compared, so key names, their order and the seconds format are fixed
  // too. The id is taken from the record because it differs from run to run.
  const std::string expected = "{\"id\":\"" + *info.GetId() +
                               "\",\"start_date\":1773610200,\"app_openings\":1,\"active_days\":1,"
                               "\"start_version\":\"" +
                               Tidewell::kVersion + "\",\"last_active_date\":1773610200}";
  EXPECT_EQ(StorageService::GetString("app_info"), expected);
}

TEST_F(AppServiceTest, LaunchesCountOpeningsAndDistinctLocalDays) {
  // Openings rise with every launch, active days only when a later local day begins. From 23:59 to
  // 00:05 is six minutes but adds a day, though in UTC both fall on the 15th. Total days include
  // the first one: 15 to 25 March gives 10 + 1 = 11, and moving back to the 20th gives 5 + 1 = 6.
  struct Step {
    const char* now;
    int openings;
    int activeDays;
    int totalDays;
  };
  // Late one evening, early the next morning, the same day again, then ten days after the first.
  const Step steps[] = {
      {"2026-03-15T23:50:00", 1, 1, 1},
      {"2026-03-15T23:59:00", 2, 1, 1},
      {"2026-03-16T00:05:00", 3, 2, 2},
      {"2026-03-16T18:00:00", 4, 2, 2},
      {"2026-03-25T09:00:00", 5, 3, 11},
      // The clock moved back: no new day, and the last launch follows the clock.
      {"2026-03-20T09:00:00", 6, 3, 6},
  };
  for (const Step& step : steps) {
    const Domain::AppInfo info = Launch(step.now);
    EXPECT_EQ(info.GetAppOpenings(), step.openings) << step.now;
    EXPECT_EQ(info.GetActiveDays(), step.activeDays) << step.now;
    EXPECT_EQ(info.GetTotalDays(), step.totalDays) << step.now;
    EXPECT_EQ(AppService::GetAppInfo().GetAppOpenings(), step.openings);
  }
}

TEST_F(AppServiceTest, ALateSubscriberStillReceivesTheRecord) {
  Launch("2026-03-15T10:00:00");
  int received = 0;
  // Subscribes after the launch has already published, so the count of 1 comes from the subject
  // handing its current record to a new subscriber.
  AppService::OnAppInfoChangedSubject().Subscribe([&](const Domain::AppInfo&) { ++received; });
  EXPECT_EQ(received, 1);
}

TEST_F(AppServiceTest, StoredRecordsAreRepairedWhenRead) {
  struct Case {
    const char* stored;
    int openings;
    int activeDays;
    int64_t start;
    int64_t last;
    bool hasId;
  };
  // Missing counts become 1 and missing dates 0. Counts of 0 and -3 are raised to 1, and a last
  // active date of 10 is lifted to the start date of 1000. Valid values pass unchanged, and
  // reading does not make up an id that is absent.
  const Case cases[] = {
      {"{}", 1, 1, 0, 0, false},
      {"{\"id\":\"abc\",\"start_date\":1000,\"app_openings\":0,\"active_days\":-3,\"last_active_"
       "date\":10}",
       1, 1, 1000, 1000, true},
      {"{\"start_date\":1000,\"app_openings\":7,\"active_days\":4,\"last_active_date\":90000}", 7,
       4, 1000, 90000, false},
  };
  for (const Case& c : cases) {
    StorageService::SaveString("app_info", c.stored);
    const Domain::AppInfo info = Data::AppInfoRepository::Get();
    EXPECT_EQ(info.GetAppOpenings(), c.openings) << c.stored;
    EXPECT_EQ(info.GetActiveDays(), c.activeDays) << c.stored;
    EXPECT_EQ(Utils::ToUnixSeconds(info.GetStartDate()), c.start) << c.stored;
    EXPECT_EQ(Utils::ToUnixSeconds(info.GetLastActiveDate()), c.last) << c.stored;
    EXPECT_EQ(info.GetId().has_value(), c.hasId) << c.stored;
  }
}

TEST_F(AppServiceTest, AnUnreadableRecordIsKeptAsideAndTheLaunchStartsANewOne) {
  TestSupport::LogCapture log;
  // An array that is cut off cannot be parsed. The launch must still go ahead with a count of 1,
  // and the raw text must survive unchanged under its own key.
  StorageService::SaveString("app_info", "[1,2");

  const Domain::AppInfo info = Launch("2026-03-15T10:00:00");

  EXPECT_EQ(info.GetAppOpenings(), 1);
  EXPECT_EQ(StorageService::GetString("app_info.unreadable"), "[1,2");
  EXPECT_TRUE(info.GetId().has_value());
}

TEST_F(AppServiceTest, TheOldRecordUnderUserIsCopiedOnceAndUserIsLeftAlone) {
  const std::string old =
      "{\"id\":\"0123\",\"start_date\":5,\"app_openings\":3,\"active_days\":2,"
      "\"start_version\":\"0.9\",\"last_active_date\":6}";
  StorageService::SaveString("user", old);

  // Nothing else touches the repository before this, so asking whether a record exists is what
  // triggers the copy.
  EXPECT_TRUE(Data::AppInfoRepository::Exists());
  EXPECT_EQ(StorageService::GetString("app_info"), old);
  EXPECT_EQ(StorageService::GetString("user"), old);

  // A profile written under "user" later is not copied again within the process.
  StorageService::Delete("app_info");
  // "user" still holds the old record here, so a second copy would make this true. Only
  // ResetMigration(), called in the fixture's constructor, allows another one.
  EXPECT_FALSE(Data::AppInfoRepository::Exists());
}

TEST_F(AppServiceTest, PropertiesCarryTheRecordForAnalytics) {
  // The start is 2 January 1970 and the last active day 4 January, so counting both ends gives 3
  // total days, which differs from the 2 active days and the 4 openings.
  const Domain::AppInfo info(std::string("id1"), Utils::FromUnixSeconds(86400), std::string("1.0"),
                             4, 2, Utils::FromUnixSeconds(86400 * 3));
  const Utils::Properties properties = info.GetProperties();

  std::vector<std::string> keys;
  for (const auto& [key, value] : properties) keys.push_back(key);
  // Keys are gathered in iteration order, so this fixes their order as well as their names.
  EXPECT_EQ(keys, (std::vector<std::string>{"app_id", "app_name", "app_total_days", "app_openings",
                                            "app_start_date", "app_active_days",
                                            "app_start_version", "app_start_datetime"}));
  EXPECT_EQ(*properties.Get<std::string>("app_name"), "Tidewell");
  EXPECT_EQ(*properties.Get<int32_t>("app_total_days"), 3);
  EXPECT_EQ(*properties.Get<int64_t>("app_start_datetime"), 86400);
  EXPECT_EQ(*properties.Get<DateTime>("app_start_date"), info.GetStartDate());
}

}  // namespace
}  // namespace Morvane::App
