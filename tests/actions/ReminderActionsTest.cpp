/*
 * Runs the action that schedules the evening reminders against a recording sender and a clock set
 * by hand, then reads back what the sender received: waits, texts, ids and cancellations. The
 * fixture puts that sender into the process-wide NotificationService before each test, and the
 * daily tracks in the repository settle whether today still gets a reminder. Waits are compared
 * through universal time, so a clock change between now and an evening shows up in the numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/actions/SendPokeNotifications.h"
#include "app/domain/tags/Tags.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/notifications/NotificationService.h"
#include "libs/notifications/NotificationsRepository.h"
#include "libs/notifications/testing/RecordingNotificationSender.h"
#include "tests/support/ProcessReset.h"
#include "tests/tracks/TrackFixture.h"

namespace Application::Core::Actions {
namespace {

using Morvane::Notifications::NotificationService;
using Morvane::Notifications::NotificationsRepository;
using Morvane::Notifications::Testing::RecordingNotificationSender;
using Morvane::Utils::TimeSpan;

class ReminderActionsTest : public TestSupport::TrackFixture {
 protected:
  void SetUp() override {
    TestSupport::ResetProcess();
    NotificationService::Use(sender);
  }
  // The service is static and outlives the fixture, so the sender is taken out here; otherwise the
  // next user of the service would still reach this test's recorder.
  void TearDown() override { NotificationService::Use(nullptr); }

  // Builds a new action on each call, so calling it twice stands for two starts of the app: what
  // carries over is only what the repository, the storage and the sender hold.
  void Run() { SendPokeNotifications(std::make_shared<GetDailyTrack>(repository)).Execute(); }

  std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository =
      std::make_shared<Domain::Tracks::DailyTracksRepository>();
  std::shared_ptr<RecordingNotificationSender> sender =
      std::make_shared<RecordingNotificationSender>();
};

TEST_F(ReminderActionsTest, TodaysReminderComesWhileTwentyOneHundredIsAheadAndTheDayIsOpen) {
  struct Case {
    int hour, minute;
    bool checkedIn;
    size_t reminders;
    // The wait until the first reminder. At 21:00 sharp today still counts, with a wait of zero;
    // at 21:01 the first is tomorrow's, 23 hours 59 minutes away. With a check-in at 08:00 today
    // is skipped: 13 hours to 21:00 plus 24 makes 37.
    TimeSpan first;
  } cases[] = {
      {20, 59, false, 31, TimeSpan::FromMinutes(1)},
      {21, 0, false, 31, TimeSpan::FromMinutes(0)},
      {21, 1, false, 30, TimeSpan::FromHours(24) - TimeSpan::FromMinutes(1)},
      {8, 0, true, 30, TimeSpan::FromHours(37)},
  };
  for (const Case& c : cases) {
    // The cases share one storage and one sender, so tracks and recorded reminders are dropped
    // before each; the counts below would otherwise add up.
    Morvane::Storage::StorageService::Delete("daily_tracks");
    sender->sent.clear();
    SetNow(Local(2026, 3, 15, c.hour, c.minute));
    if (c.checkedIn)
      repository->Save(
          Domain::Tracks::DailyTrack(Local(2026, 3, 15, 7), {Domain::Tags::Tags::Get().Sad}));
    Run();
    // Must stop the test on a mismatch: front() and back() below are undefined on an empty list.
    ASSERT_EQ(sender->sent.size(), c.reminders) << c.hour << ":" << c.minute;
    EXPECT_EQ(sender->sent.front().fireTime, c.first) << c.hour << ":" << c.minute;
    // The last one is 21:00 thirty days after today, whatever the hour now, and summer time
    // began in between: the wait is the time that really passes.
    EXPECT_EQ(Local(2026, 3, 15, c.hour, c.minute).ToUniversalTime() + sender->sent.back().fireTime,
              Local(2026, 4, 14, 21).ToUniversalTime());
  }
}

// Madrid moves its clocks on 29 March and 25 October 2026: each evening stays at 21:00 on the
// wall, so the waits between two evenings are 23 and 25 hours across the changes.
TEST_F(ReminderActionsTest, EveryEveningIsAtTwentyOneHundredOnTheWallAcrossSummerTime) {
  // Thirty days from 15 March reach 14 April, and from 10 October they reach 9 November, so each
  // run of 31 evenings crosses one clock change.
  for (const auto& [month, day] : {std::pair{3, 15}, std::pair{10, 10}}) {
    sender->sent.clear();
    SetNow(Local(2026, month, day, 10));
    Run();
    ASSERT_EQ(sender->sent.size(), 31u);
    const auto start = Local(2026, month, day, 10).ToUniversalTime();
    for (std::size_t i = 0; i < sender->sent.size(); ++i) {
      // Days are added on the local clock and converted afterwards. 28 March 21:00 is 20:00
      // universal time and 29 March 21:00 is 19:00, which gives the 23-hour gap.
      const auto evening = Local(2026, month, day, 21).AddDays(static_cast<double>(i));
      EXPECT_EQ(start + sender->sent[i].fireTime, evening.ToUniversalTime())
          << evening.ToIsoString();
    }
  }
}

TEST_F(ReminderActionsTest, EachReminderCarriesItsBodyAsDataInTheLanguageInUse) {
  SetNow(Local(2026, 3, 15, 10));
  Morvane::Localizations::LocalizationService::SetApplicationLanguage(
      Morvane::Localizations::Language::Spanish);
  Run();
  for (const RecordingNotificationSender::Sent& sent : sender->sent) {
    EXPECT_EQ(sent.channel, "poke");
    EXPECT_EQ(sent.title, "Un momento para ti");
    EXPECT_EQ(sent.text, sent.data);
    EXPECT_EQ(sent.text,
              Morvane::Localizations::LocalizationService::GetText("notification_message_1"));
  }
}

TEST_F(ReminderActionsTest, TwoStartsLeaveExactlyOneSetAndItsIds) {
  SetNow(Local(2026, 3, 15, 10));
  Run();
  Run();
  EXPECT_EQ(sender->badgeClears, 2);
  // The first start had nothing to cancel, so all 31 cancellations come from the second, which
  // withdraws ids 1 to 31 and schedules 32 to 62. Ids are not used again, and the stored list
  // holds the new set alone.
  EXPECT_EQ(sender->cancelledScheduled.size(), 31u);
  EXPECT_EQ(sender->cancelledScheduled.front(), "1");
  const auto stored = NotificationsRepository::GetAll("poke");
  ASSERT_EQ(stored.size(), 31u);
  EXPECT_EQ(stored.front().GetId(), "32");
  EXPECT_EQ(stored.back().GetId(), "62");
}

}  // namespace
}  // namespace Application::Core::Actions
