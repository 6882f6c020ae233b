/*
 * Checks the feedback mail, the store page, the rating prompt with its Android rater, and the
 * prompt that returns after some days of use. The fixture gives FeedbackService an environment of
 * test doubles: links it would open land in `opened`, and the rater it makes talks to a fake
 * review service that the test answers by hand. Scores, the rated flag and the prompt date are
 * kept in StorageService, so tests read them there or plant values before a call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/actions/FeedbackActions.h"
#include "app/actions/ShowPeriodic.h"
#include "app/domain/periodic/PeriodicRate.h"
#include "libs/analytics/testing/RecordingEventLogger.h"
#include "libs/feedback/AppRaterAndroidInApp.h"
#include "libs/feedback/FeedbackService.h"
#include "libs/feedback/testing/FakeInAppReviewService.h"
#include "libs/storage/StorageService.h"
#include "tests/support/LogCapture.h"
#include "tests/tracks/TrackFixture.h"

namespace Application::Core::Actions {
namespace {

using Morvane::Feedback::FeedbackService;
using Morvane::Storage::StorageService;

// Undoes the link encoding: "%XX" becomes the byte.
std::string Decode(const std::string& text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    // Needs both digits after the '%', so a '%' among the last two characters is copied as it is.
    // For "%2B" the digits give 43, a '+', and the extra 2 plus the loop's own step move past all
    // three characters.
    if (text[i] == '%' && i + 2 < text.size()) {
      plain += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

class FeedbackActionsTest : public TestSupport::TrackFixture {
 protected:
  void SetUp() override { SetNow(Local(2026, 3, 15, 10)); }

  std::shared_ptr<FeedbackService> MakeService(std::string appId = "app.tidewell.Tidewell") {
    FeedbackService::Environment environment;
    environment.productName = "Tidewell";
    environment.version = "1.4.0";
    environment.platformName = "Linux";
    // The space and the plus sign make the mail test cover both: they must come out as %20 and
    // %2B.
    environment.deviceId = [] { return "device 7+1"; };
    environment.storePageTemplate = "https://play.google.com/store/apps/details?id={0}";
    environment.openUrl = [this](const std::string& url) { opened.push_back(url); };
    environment.makeRater = [this] {
      return std::make_shared<Morvane::Feedback::AppRaterAndroidInApp>(review);
    };
    auto service = std::make_shared<FeedbackService>(std::move(environment));
    service->Initialize("help@tidewell.app", std::move(appId));
    return service;
  }

  std::vector<std::string> opened;
  std::shared_ptr<Morvane::Feedback::Testing::FakeInAppReviewService> review =
      std::make_shared<Morvane::Feedback::Testing::FakeInAppReviewService>();
  // Keep this last: the service's functions use `opened` and `review`, which are then built before
  // it and destroyed after it.
  std::shared_ptr<FeedbackService> feedback = MakeService();
};

TEST_F(FeedbackActionsTest, TheFeedbackMailHasFiveEmptyLinesThenVersionPlatformAndDevice) {
  SendEmail(feedback).Execute();
  ASSERT_EQ(opened.size(), 1u);
  const std::string& link = opened[0];
  const std::string prefix = "mailto:help@tidewell.app?subject=Tidewell%20Feedback&body=";
  ASSERT_EQ(link.substr(0, prefix.size()), prefix);
  EXPECT_EQ(link.find('+'), std::string::npos) << "spaces are %20, never +";
  EXPECT_EQ(link.find(' '), std::string::npos);
  EXPECT_EQ(Decode(link.substr(prefix.size())),
            "\n\n\n\n\nVersion: 1.4.0\nPlatform: Linux\nDevice ID: device 7+1");
  // In UTF-8 é is two bytes, C3 and A9, and each is escaped by itself.
  EXPECT_EQ(FeedbackService::EncodeComponent("a+b é&="), "a%2Bb%20%C3%A9%26%3D");
}

TEST_F(FeedbackActionsTest, AReviewIsLoggedAndOpensTheStorePageOfTheApp) {
  auto events = std::make_shared<Morvane::Analytics::Testing::RecordingEventLogger>();
  auto analytics = std::make_shared<Morvane::Analytics::AnalyticsService>(
      std::vector<std::shared_ptr<Morvane::Analytics::EventLogger>>{events}, false);
  ReviewApp(feedback, analytics).Execute();
  EXPECT_EQ(events->TextsOf("ua_write_review", "any").size(), 1u);
  EXPECT_EQ(opened, std::vector<std::string>{
                        "https://play.google.com/store/apps/details?id=app.tidewell.Tidewell"});

  opened.clear();
  TestSupport::LogCapture log;
  ReviewApp(MakeService(""), analytics).Execute();
  EXPECT_TRUE(opened.empty()) << "no app id, no page";
}

TEST_F(FeedbackActionsTest, TheRatingPromptShowsAtTheRequiredScoreUnlessTheUserHasRated) {
  // {3, 1} asks for a score of 3 and adds 1 a call: 1 and 2 are too low, the third call reaches 3,
  // shows the prompt and sets the score back to 0. Reading with -1 as default tells a missing key
  // from a stored 0.
  EXPECT_FALSE(feedback->RateApp({3, 1}));
  EXPECT_FALSE(feedback->RateApp({3, 1}));
  EXPECT_EQ(StorageService::GetInt("rate_score", -1), 2);
  EXPECT_TRUE(feedback->RateApp({3, 1}));
  EXPECT_EQ(StorageService::GetInt("rate_score", -1), 0);
  review->Answer();
  EXPECT_EQ(review->launches, 1);

  // With the rated flag set, a score of 5 neither prompts nor changes.
  StorageService::SaveInt("rate_score", 5);
  StorageService::SaveInt("rate_rated", 1);
  EXPECT_FALSE(RateApp(feedback).Execute(1));
  EXPECT_EQ(StorageService::GetInt("rate_score", -1), 5);
  EXPECT_FALSE(StorageService::Has("rate_rated") && StorageService::GetInt("rate_rated", 0) != 1);
}

TEST_F(FeedbackActionsTest, TheAndroidRaterLogsFailedStepsAndLaunchesOnlyAPreparedFlow) {
  struct Case {
    int prepareError, launchError, launches;
    const char* logged;
  } cases[] = {
      {0, 0, 1, nullptr},
      {7, 0, 0, "Android App Rater was not prepared."},
      {0, 9, 1, "error 9"},
  };
  for (const Case& c : cases) {
    auto service = std::make_shared<Morvane::Feedback::Testing::FakeInAppReviewService>();
    service->prepareError = c.prepareError;
    service->launchError = c.launchError;
    TestSupport::LogCapture log;
    // The only pointer held here is gone at the end of this statement, so the steps still pending
    // must keep alive whatever Answer() needs.
    std::make_shared<Morvane::Feedback::AppRaterAndroidInApp>(service)->Show();
    service->Answer();
    EXPECT_EQ(service->launches, c.launches);
    if (c.logged) {
      EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    } else {
      EXPECT_TRUE(log.Lines().empty());
    }
    if (c.prepareError) {
      EXPECT_TRUE(log.Contains("error 7"));
    }
  }
}

TEST_F(FeedbackActionsTest, TheRatePromptFiresOnTheFirstDayOfUseThenOnEveryFourthDayOfUse) {
  int rated = 0;
  ShowPeriodic periodic({std::make_shared<Domain::Periodic::PeriodicRate>([&](int score) {
    EXPECT_EQ(score, 1);
    ++rated;
    return true;
  })});
  std::vector<int> scores;
  std::vector<bool> shown;
  for (int day = 0; day < 9; ++day) {
    // Runs from 15 to 31 March in steps of two days, so a count of calendar days would give other
    // results than a count of days of use.
    SetNow(Local(2026, 3, 15 + day * 2, 9));  // days without the app do not count
    shown.push_back(periodic.Execute());
    EXPECT_FALSE(periodic.Execute()) << "once a day";
    // The counter is 0 on a day that prompts, then 1, 2 and 3, and the next day of use takes it
    // back to 0 and prompts again: days 0, 4 and 8, three in all. The second Execute() of a day
    // leaves it alone.
    scores.push_back(StorageService::GetInt("periodic_rate", -1));
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, false, false, false, true, false, false, false, true}));
  EXPECT_EQ(scores, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, 0}));
  EXPECT_EQ(rated, 3);
}

TEST_F(FeedbackActionsTest, AnUnreadablePromptDateCountsAsNeverAndIsWrittenAfresh) {
  StorageService::SaveString("periodic_date", "yesterday");
  ShowPeriodic periodic(
      {std::make_shared<Domain::Periodic::PeriodicRate>([](int) { return true; })});
  // The second call returns false, which shows that the first replaced the bad text with a usable
  // date.
  EXPECT_TRUE(periodic.Execute());
  EXPECT_FALSE(periodic.Execute());
}

}  // namespace
}  // namespace Application::Core::Actions
