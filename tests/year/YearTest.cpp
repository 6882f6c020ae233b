#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/actions/SendPokeNotifications.h"
#include "app/domain/activities/UrgeChecksRepository.h"
#include "app/domain/content/QuotesRepository.h"
#include "app/domain/learnings/OwnLearningRepository.h"
#include "app/domain/tags/CustomTagsRepository.h"
#include "app/domain/tags/Tags.h"
#include "app/domain/tracks/DailyTracksRepository.h"
#include "app/domain/user/UserRepository.h"
#include "app/infra/Boot.h"
#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/widgets/journal/JournalDayView.h"
#include "libs/notifications/DesktopNotificationSender.h"
#include "libs/notifications/NotificationsRepository.h"
#include "libs/storage/StorageService.h"
#include "platform/clock/ScopedClock.h"
#include "platform/clock/VirtualClock.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "platform/preferences/SqlitePreferencesStore.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/TemporaryFolder.h"

// A year of use in virtual time on the durable store, across both changes of summer time. Each
// day the app starts in the morning (a fresh process: the evening reminders rebuilt; on the
// first, the welcome's questions are answered), the check-in is given its tags and the pledge, the
// learnings screen hands out the day's quote, two activities are followed by their "Has the urge
// passed?" answer, the journal and the statistics are opened and must show the days written so far,
// the notes are written late, and now and then a tag of the user's own is added. At the end the
// stored documents are exactly what the days wrote: every day once, with its own tags, notes and
// pledge, every answer and every quote in order, the reminders of the last start, and no other key.
//
// The build's TIDEWELL_YEAR_DAYS, or the same variable in the environment, lives that many days
// instead of 365; TIDEWELL_YEAR_STORE=DIR keeps the data
// folder the days left there (the screens benchmark loads it).
namespace {

namespace Domain = Application::Core::Domain;
using Application::Core::Infra::Providers::ActionProvider;
using Application::Core::Infra::Providers::NavigationProvider;
using Morvane::Storage::StorageService;
using Morvane::Utils::DateTime;
using Morvane::Utils::DateTimeKind;

struct Day {
  std::vector<std::string> tags;
  std::string notes;
  bool pledged = false;
};

struct Received {
  std::string id;
  std::int64_t seconds = 0;
};

// Unix seconds of a wall-clock time in Madrid, worked out from the civil calendar and the
// European summer-time rule (last Sunday of March to last Sunday of October, at 01:00 UTC),
// apart from the clock and date code under test.
std::int64_t MadridUnixSeconds(int year, int month, int day, int hour, int minute) {
  using namespace std::chrono;
  const auto lastSunday = [year](unsigned monthNumber) {
    return sys_days(std::chrono::year{year} / std::chrono::month{monthNumber} / Sunday[last]);
  };
  const sys_days date{std::chrono::year{year} / std::chrono::month{unsigned(month)} /
                      std::chrono::day{unsigned(day)}};
  const sys_seconds asUtc = date + hours(hour) + minutes(minute);
  const sys_seconds summerFrom = lastSunday(3) + hours(1);
  const sys_seconds summerUntil = lastSunday(10) + hours(1);
  // Summer time is UTC+2, else UTC+1; the local time lies an offset after the moment.
  sys_seconds moment = asUtc - hours(1);
  if (moment >= summerFrom && asUtc - hours(2) < summerUntil) moment = asUtc - hours(2);
  return moment.time_since_epoch().count();
}

const char* const kMonths[] = {"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};

// Every key of the data folder's database, read apart from the store under test.
std::set<std::string> StoredKeys(const std::filesystem::path& folder) {
  std::set<std::string> keys;
  sqlite3* database = nullptr;
  const std::string file = (folder / "prefs.sqlite3").string();
  if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, "SELECT key FROM prefs", -1, &statement, nullptr) ==
        SQLITE_OK) {
      while (sqlite3_step(statement) == SQLITE_ROW)
        keys.insert(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(database);
  return keys;
}

int DaysToLive() {
  const char* days = std::getenv("TIDEWELL_YEAR_DAYS");
  return days && std::atoi(days) > 0 ? std::atoi(days) : TIDEWELL_YEAR_DAYS;
}

class YearTest : public testing::Test {
 protected:
  void SetUp() override {
    clock_->SetTimeZone("Europe/Madrid");
    Application::Core::Infra::Boot::RegisterScenes();
    StorageService::Use(Platform::SqlitePreferencesStore::Open(folder_.Path()));
  }
  void TearDown() override {
    engine_.reset();
    TestSupport::ResetProcess();
    StorageService::Use(nullptr);
    if (const char* keep = std::getenv("TIDEWELL_YEAR_STORE")) {
      std::filesystem::remove_all(keep);
      std::filesystem::create_directories(keep);
      std::filesystem::copy(folder_.Path(), keep, std::filesystem::copy_options::recursive);
    }
  }

  // A start of the app: nothing of the run before is left in memory, the store is opened
  // afresh, and the evening reminders are rebuilt as the start-up does.
  void Start() {
    engine_.reset();
    TestSupport::ResetProcess();
    StorageService::Use(nullptr);
    StorageService::Use(Platform::SqlitePreferencesStore::Open(folder_.Path()));
    engine_ = std::make_unique<Engine::HeadlessEngine>();
    ActionProvider::SendPokeNotifications()->Execute();
  }
  void At(const DateTime& local) { clock_->SetNow(Morvane::Utils::ToUnixTicks(local)); }
  void Open(void (*navigate)()) {
    navigate();
    engine_->Step(0.1);
  }

  TestSupport::TemporaryFolder folder_;
  Platform::ScopedClock<Platform::VirtualClock> clock_;
  std::unique_ptr<Engine::HeadlessEngine> engine_;
};

TEST_F(YearTest, AYearOfDailyUseLeavesExactlyWhatTheDaysWrote) {
  const Domain::Tags::Tags& tags = Domain::Tags::Tags::Get();
  const std::vector<Domain::Tags::TagPtr> feelings = {tags.Happy, tags.Calm,    tags.Sad,
                                                      tags.Tired, tags.Anxiety, tags.Angry};
  const std::vector<Domain::Tags::TagPtr> concerns = {tags.Work, tags.Family, tags.Health,
                                                      tags.Friends, tags.Study};
  const std::size_t quoteCount = Domain::Content::QuotesRepository::GetAll().size();
  ASSERT_GT(quoteCount, 0u);
  std::mt19937 random(365);
  std::map<std::string, Day> expected;  // by "YYYY-MM-DD"
  std::vector<Domain::Activities::UrgeCheckEntry> answers;
  std::vector<std::string> ownTags;
  std::vector<Received> quotes;
  std::vector<std::int64_t> lastReminders;
  std::int64_t lastReminderId = 0;
  const DateTime first(2026, 1, 1, 0, 0, 0, 0, DateTimeKind::Local);
  const int days = DaysToLive();

  for (int day = 0; day < days; ++day) {
    const DateTime midnight = first.AddDays(day);
    const std::string name = midnight.ToIsoDate();
    SCOPED_TRACE(name);

    // Morning: the app starts, and the evening reminders are today's and the next 30 evenings'.
    At(midnight.AddHours(8 + random() % 3).AddMinutes(random() % 60));
    Start();
    {
      std::vector<std::int64_t> evenings;
      for (int ahead = 0; ahead <= 30; ++ahead) {
        const DateTime evening = midnight.AddDays(ahead).AddHours(12);
        evenings.push_back(
            MadridUnixSeconds(evening.Year(), evening.Month(), evening.Day(), 21, 0));
      }
      const auto schedule = Morvane::Notifications::DesktopNotificationSender::Schedule();
      std::vector<std::int64_t> due;
      std::vector<std::string> ids;
      for (const auto& reminder : schedule) {
        due.push_back(reminder.fireAt);
        ids.push_back(reminder.id);
        EXPECT_EQ(reminder.channel, "poke");
        EXPECT_FALSE(reminder.title.empty());
        // Ids only grow, so a reminder cancelled at one start is never taken for a new one.
        EXPECT_GT(std::stoll(reminder.id), lastReminderId) << reminder.id;
      }
      ASSERT_EQ(due, evenings);
      lastReminderId = std::stoll(ids.back());
      std::vector<std::string> listed;
      for (const auto& sent : Morvane::Notifications::NotificationsRepository::GetAll("poke"))
        listed.push_back(sent.GetId());
      EXPECT_EQ(listed, ids);
      lastReminders = due;
    }

    // The first morning, the welcome's two questions.
    if (day == 0) {
      Domain::User::User profile;
      profile.SetGender("female");
      profile.SetAge("25-34");
      Domain::User::UserRepository().Save(profile);
    }

    // The check-in's tags and the pledge.
    Domain::Tracks::DailyTracksRepository repository;
    Domain::Tracks::DailyTrack track = repository.Get(Morvane::Utils::DateTime::Now());
    Day& wrote = expected[name];
    track.SelectTag(random() % 5 == 0 ? tags.Yes : tags.No, 1);
    wrote.tags.push_back(track.GetTags().back()->GetId());
    for (const auto* pool : {&feelings, &concerns}) {
      const auto& tag = (*pool)[random() % pool->size()];
      track.SelectTag(tag, 3);
      wrote.tags.push_back(tag->GetId());
    }
    if (day % 30 == 29) {
      const std::string own = "walk " + std::to_string(day / 30);
      ASSERT_TRUE(Domain::Tags::CustomTagsRepository::SaveCustomTag("feeling", own));
      const std::string id = "feeling_custom_" + own;
      ownTags.insert(ownTags.begin(), id);
      track.SelectTag(std::make_shared<const Domain::Tags::Tag>(id), 4);
      wrote.tags.push_back(id);
    }
    track.SetPledged(day % 3 != 0);
    wrote.pledged = track.HasPledged();
    ASSERT_TRUE(repository.Save(track));

    // The learnings screen: the first showing of the day hands out a quote, dated now.
    Open(&NavigationProvider::Learnings);
    ASSERT_EQ(Engine::SceneLoader::CurrentScene(), "LearningsScene");
    {
      const auto received = Domain::Learnings::OwnLearningRepository().GetAll();
      ASSERT_EQ(received.size(), quotes.size() + 1);
      const auto& today = received.front();
      EXPECT_EQ(today.GetLearning()->GetType(), Domain::Learnings::LearningType::Quote);
      EXPECT_EQ(today.GetDate(), DateTime::Now());
      EXPECT_EQ(engine_->TextOf("todayContainer/today/messageText"),
                today.GetLearning()->GetTitle());
      const std::string id = today.GetLearning()->GetId();
      // Until every quote has been received once, each day's is new.
      for (std::size_t i = 0; quotes.size() < quoteCount && i < quotes.size(); ++i)
        EXPECT_NE(quotes[i].id, id) << "a quote again before every quote was received";
      quotes.push_back({id, Morvane::Utils::ToUnixSeconds(DateTime::Now())});
    }

    // Afternoon: two activities, each followed by the question.
    for (int activity = 0; activity < 2; ++activity) {
      At(midnight.AddHours(15 + activity * 3).AddMinutes(random() % 60));
      Domain::Activities::UrgeCheckEntry entry{
          Morvane::Utils::ToUnixSeconds(Morvane::Utils::DateTime::Now()),
          random() % 2 ? "yes" : "no", activity == 0 ? "breathing" : "memory_cards"};
      Domain::Activities::UrgeChecksRepository().Add(entry);
      answers.push_back(entry);
    }

    // The journal: this month, every day so far in the colour of its answer, today's included.
    Open(&NavigationProvider::Journal);
    ASSERT_EQ(Engine::SceneLoader::CurrentScene(), "JournalScene");
    EXPECT_EQ(engine_->TextOf("dateText"),
              std::string(kMonths[midnight.Month() - 1]) + " " + std::to_string(midnight.Year()));
    for (int date = 1; date <= midnight.Day(); ++date) {
      const DateTime shown(midnight.Year(), midnight.Month(), date, 0, 0, 0, 0,
                           DateTimeKind::Local);
      const std::string cell = "daysContainer/" + shown.ToIsoDate() + "/selectedImage";
      const auto& answer = expected[shown.ToIsoDate()].tags.front();
      const auto status = answer == tags.Yes->GetId() ? Domain::Tracks::DailyTrackStatus::NoHarmed
                                                      : Domain::Tracks::DailyTrackStatus::Harmed;
      const Engine::Color fill = engine_->Get(cell).GetComponent<Engine::Panel>()->Fill();
      const Engine::Color want =
          Application::Core::View::Widgets::Journal::JournalDayView::StatusColor(status);
      EXPECT_TRUE(fill.r == want.r && fill.g == want.g && fill.b == want.b && fill.a == want.a)
          << cell;
    }

    // The statistics: the feelings of the last seven days, today's included.
    Open(&NavigationProvider::Statistics);
    ASSERT_EQ(Engine::SceneLoader::CurrentScene(), "StatisticsScene");
    {
      int selections = 0;
      for (int back = 0; back < 7 && back <= day; ++back) {
        for (const std::string& id : expected[midnight.AddDays(-back).ToIsoDate()].tags)
          selections += id.rfind("feeling_", 0) == 0 ? 1 : 0;
      }
      EXPECT_EQ(engine_->TextOf("pieChartEntries"),
                std::to_string(selections) + (selections == 1 ? " entry" : " entries"));
    }

    // Evening: the notes, written late, the journal read back, the learnings seen again.
    At(midnight.AddHours(23).AddMinutes(random() % 59));
    track = repository.Get(Morvane::Utils::DateTime::Now());
    wrote.notes = "Day " + std::to_string(day + 1) + ": " + (day % 7 == 0 ? "ñandú 🌊\n" : "") +
                  "a \"quiet\" one";
    track.SetNotes(wrote.notes);
    ASSERT_TRUE(repository.Save(track));
    ASSERT_EQ(repository.GetAll().size(), static_cast<std::size_t>(day + 1));
    Open(&NavigationProvider::Learnings);
    EXPECT_EQ(Domain::Learnings::OwnLearningRepository().GetAll().size(), quotes.size())
        << "a second showing on one day handed out another quote";
  }
  Start();  // the morning after: the year's last reminders give way to new ones
  lastReminders.clear();
  for (const auto& reminder : Morvane::Notifications::DesktopNotificationSender::Schedule())
    lastReminders.push_back(reminder.fireAt);
  const DateTime after = first.AddDays(days).AddHours(12);
  ASSERT_FALSE(lastReminders.empty());
  EXPECT_EQ(lastReminders.front(),
            MadridUnixSeconds(after.Year(), after.Month(), after.Day(), 21, 0));
  engine_.reset();

  // The check-ins: one a day, each as it was written.
  const std::vector<Domain::Tracks::DailyTrack> all =
      Domain::Tracks::DailyTracksRepository().GetAll();
  ASSERT_EQ(all.size(), static_cast<std::size_t>(days));
  std::map<std::string, Day> stored;
  for (const auto& track : all) {
    Day& day = stored[track.GetDate().ToIsoDate()];
    EXPECT_TRUE(day.tags.empty() && day.notes.empty()) << "two records on one day";
    for (const auto& tag : track.GetTags()) day.tags.push_back(tag->GetId());
    day.notes = track.GetNotes();
    day.pledged = track.HasPledged();
  }
  ASSERT_EQ(stored.size(), expected.size());
  for (const auto& [name, day] : expected) {
    SCOPED_TRACE(name);
    const Day& found = stored[name];
    EXPECT_EQ(found.tags, day.tags);
    EXPECT_EQ(found.notes, day.notes);
    EXPECT_EQ(found.pledged, day.pledged);
  }

  // The answers, in order, and the user's own tags, newest first.
  const auto kept = Domain::Activities::UrgeChecksRepository().GetAll();
  ASSERT_EQ(kept.size(), answers.size());
  for (std::size_t i = 0; i < answers.size(); ++i) {
    EXPECT_EQ(kept[i].date, answers[i].date) << i;
    EXPECT_EQ(kept[i].answer, answers[i].answer) << i;
    EXPECT_EQ(kept[i].activity, answers[i].activity) << i;
  }
  std::vector<std::string> storedOwn;
  for (const auto& tag : Domain::Tags::CustomTagsRepository::GetCustomTags())
    storedOwn.push_back(tag->GetId());
  EXPECT_EQ(storedOwn, ownTags);

  // The quotes, one a day in the order received (the list reads newest first).
  const auto received = Domain::Learnings::OwnLearningRepository().GetAll();
  ASSERT_EQ(received.size(), quotes.size());
  for (std::size_t i = 0; i < quotes.size(); ++i) {
    const auto& learning = received[quotes.size() - 1 - i];
    EXPECT_EQ(learning.GetLearning()->GetId(), quotes[i].id) << i;
    EXPECT_EQ(Morvane::Utils::ToUnixSeconds(learning.GetDate()), quotes[i].seconds) << i;
  }

  // Nothing else was written: no document set aside, no stray key.
  const Domain::User::User profile = Domain::User::UserRepository().Get();
  EXPECT_EQ(profile.GetGender(), "female");
  EXPECT_EQ(profile.GetAge(), "25-34");
  const std::set<std::string> wanted = {
      "user",
      "daily_tracks",
      "urge_checks",
      "custom_tags",
      Domain::Learnings::OwnLearningRepository::StorageKey,
      Morvane::Notifications::NotificationsRepository::StorageKey,
      Morvane::Notifications::DesktopNotificationSender::kScheduleKey,
      Morvane::Notifications::DesktopNotificationSender::kLastIdKey};
  // Besides, whenever they first run, the analytics keep the device's id and first start, and
  // the texts the language in use; those records are the app's own, not the days'.
  std::set<std::string> keys = StoredKeys(folder_.Path());
  for (const char* own : {"device_id", "first_open_app_time", "language"}) keys.erase(own);
  EXPECT_EQ(keys, wanted);
}

}  // namespace
