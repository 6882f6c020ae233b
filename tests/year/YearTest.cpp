#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/domain/activities/UrgeChecksRepository.h"
#include "app/domain/tags/CustomTagsRepository.h"
#include "app/domain/tags/Tags.h"
#include "app/domain/tracks/DailyTracksRepository.h"
#include "libs/storage/StorageService.h"
#include "platform/clock/ScopedClock.h"
#include "platform/clock/VirtualClock.h"
#include "platform/preferences/SqlitePreferencesStore.h"
#include "tests/support/TemporaryFolder.h"

// A year of use in virtual time on the durable store, across both changes of summer time: each
// day a check-in with tags and notes written in two sittings, the pledge, two activities with
// their "Has the urge passed?" answer, the journal read back, and now and then a tag of the
// user's own; the app is closed and opened again every night. At the end the stored documents
// are exactly what the days wrote: every day once, with its own tags, notes and pledge, and
// every answer in order.
namespace {

namespace Domain = Application::Core::Domain;
using Morvane::Storage::StorageService;
using Morvane::Utils::DateTime;
using Morvane::Utils::DateTimeKind;

struct Day {
  std::vector<std::string> tags;
  std::string notes;
  bool pledged = false;
};

class YearTest : public testing::Test {
 protected:
  void SetUp() override {
    clock_->SetTimeZone("Europe/Madrid");
    Open();
  }
  void TearDown() override { StorageService::Use(nullptr); }

  void Open() {
    StorageService::Use(nullptr);
    StorageService::Use(Platform::SqlitePreferencesStore::Open(folder_.Path()));
  }
  void At(const DateTime& local) { clock_->SetNow(Morvane::Utils::ToUnixTicks(local)); }

  TestSupport::TemporaryFolder folder_;
  Platform::ScopedClock<Platform::VirtualClock> clock_;
};

TEST_F(YearTest, AYearOfDailyUseLeavesExactlyWhatTheDaysWrote) {
  const Domain::Tags::Tags& tags = Domain::Tags::Tags::Get();
  const std::vector<Domain::Tags::TagPtr> feelings = {tags.Happy, tags.Calm,    tags.Sad,
                                                      tags.Tired, tags.Anxiety, tags.Angry};
  const std::vector<Domain::Tags::TagPtr> concerns = {tags.Work, tags.Family, tags.Health,
                                                      tags.Friends, tags.Study};
  std::mt19937 random(365);
  std::map<std::string, Day> expected;  // by "YYYY-MM-DD"
  std::vector<Domain::Activities::UrgeCheckEntry> answers;
  std::vector<std::string> ownTags;
  const DateTime first(2026, 1, 1, 0, 0, 0, 0, DateTimeKind::Local);

  for (int day = 0; day < 365; ++day) {
    const DateTime midnight = first.AddDays(day);
    const std::string name = midnight.ToIsoDate();
    Domain::Tracks::DailyTracksRepository repository;

    // Morning: the check-in's tags and the pledge.
    At(midnight.AddHours(8 + random() % 3).AddMinutes(random() % 60));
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
    ASSERT_TRUE(repository.Save(track)) << name;

    // Afternoon: two activities, each followed by the question.
    for (int activity = 0; activity < 2; ++activity) {
      At(midnight.AddHours(15 + activity * 3).AddMinutes(random() % 60));
      Domain::Activities::UrgeCheckEntry entry{
          Morvane::Utils::ToUnixSeconds(Morvane::Utils::DateTime::Now()),
          random() % 2 ? "yes" : "no", activity == 0 ? "breathing" : "memory_cards"};
      Domain::Activities::UrgeChecksRepository().Add(entry);
      answers.push_back(entry);
    }

    // Evening: the notes, written late, and the journal read back.
    At(midnight.AddHours(23).AddMinutes(random() % 59));
    track = repository.Get(Morvane::Utils::DateTime::Now());
    wrote.notes = "Day " + std::to_string(day + 1) + ": " + (day % 7 == 0 ? "ñandú 🌊\n" : "") +
                  "a \"quiet\" one";
    track.SetNotes(wrote.notes);
    ASSERT_TRUE(repository.Save(track)) << name;
    ASSERT_EQ(repository.GetAll().size(), static_cast<std::size_t>(day + 1)) << name;

    // Night: the app is closed and started again.
    Open();
  }

  // The check-ins: one a day, each as it was written.
  const std::vector<Domain::Tracks::DailyTrack> all =
      Domain::Tracks::DailyTracksRepository().GetAll();
  ASSERT_EQ(all.size(), 365u);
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
  EXPECT_FALSE(StorageService::Has("daily_tracks.unreadable"));
  EXPECT_FALSE(StorageService::Has("urge_checks.unreadable"));
  EXPECT_FALSE(StorageService::Has("custom_tags.unreadable"));
}

}  // namespace
