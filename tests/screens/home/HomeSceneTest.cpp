/*
 * Opens the real home scene on a virtual clock, an in-memory store and a silent audio device, then
 * checks what a visitor sees, hears and triggers. Tests set the clock, the store or the settings
 * first, call OpenHome(), act through the engine or View(), and step frames before reading the
 * result. Calling OpenHome() again stands for a later visit in the same run, which is how the
 * tests tell what is kept between visits from what happens once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/domain/tracks/DailyTracksRepository.h"
#include "app/screens/home/HomeView2.h"
#include "app/widgets/community/WidgetCommunityView.h"
#include "libs/navigation/NavigationService.h"
#include "libs/sounds/SoundService.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/widgets/ScrollView.h"
#include "platform/engine/widgets/Slider.h"
#include "platform/settings/Settings.h"
#include "platform/settings/SettingsTable.h"
#include "platform/urls/InstalledApps.h"
#include "platform/urls/UrlOpener.h"
#include "platform/urls/testing/RecordingUrlOpener.h"
#include "tests/screens/home/HomeTestSupport.h"

namespace Application::Core::View::Screens::Home {
namespace {

// The fixture does its work in its constructor and destructor rather than in SetUp and TearDown,
// so a derived test class finds the home screen's services ready in its own constructor.
class HomeSceneTest : public ::testing::Test, protected HomeSceneFixture {};

TEST_F(HomeSceneTest, TheGreetingFollowsTheLocalHourWhenShownAndKeepsItsText) {
  struct Case {
    int hour, minute;
    const char* text;
  };
  // Each pair sits on the two sides of a change: 5:59 and 6:00, 11:59 and 12:00, 17:59 and 18:00.
  // The first and last rows show that evening runs across midnight.
  const Case cases[] = {{0, 0, "Good evening"},    {5, 59, "Good evening"},
                        {6, 0, "Good morning"},    {11, 59, "Good morning"},
                        {12, 0, "Good afternoon"}, {17, 59, "Good afternoon"},
                        {18, 0, "Good evening"},   {23, 59, "Good evening"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + std::string(" at ") + std::to_string(c.hour) + ":" +
                 std::to_string(c.minute));
    SetLocalNow(2026, 3, 15, c.hour, c.minute);
    OpenHome();
    EXPECT_EQ(engine_.TextOf("WidgetGreetingsView"), c.text);
  }
  // Still open when the afternoon begins: the morning greeting stays.
  SetLocalNow(2026, 3, 15, 11, 59);
  OpenHome();
  SetLocalNow(2026, 3, 15, 12, 1);
  engine_.Step(1);
  EXPECT_EQ(engine_.TextOf("WidgetGreetingsView"), "Good morning");
}

// WCAG relative luminance of a colour, for the contrast of a text on its fill.
double Luminance(Engine::Color color) {
  // Undoes the sRGB curve for one channel from 0 to 1, with a straight part near black; 0.5
  // becomes about 0.214. The weights below add up to 1, so white gives 1 and black 0.
  auto channel = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(color.r) + 0.7152 * channel(color.g) + 0.0722 * channel(color.b);
}

// The urge button is what a person in distress reaches for first: its title must read clearly
// on its fill (4.5:1, the contrast for body text, though the title is large).
TEST_F(HomeSceneTest, TheUrgeButtonTitleReadsClearlyOnItsFill) {
  OpenHome();
  const Engine::Color fill =
      engine_.Get("TidewellButtonView").GetComponent<Engine::Panel>()->Fill();
  const Engine::Color text =
      engine_.Get("TidewellButtonView/label").GetComponent<Engine::Label>()->GetColor();
  // Sorting the two keeps the ratio at 1 or more whichever colour is lighter. Black on white would
  // give 1.05 / 0.05 = 21.
  const double lighter = std::max(Luminance(fill), Luminance(text));
  const double darker = std::min(Luminance(fill), Luminance(text));
  EXPECT_GE((lighter + 0.05) / (darker + 0.05), 4.5);
}

TEST_F(HomeSceneTest, AFirstVisitShowsTheDefaultVolumeAndStoresIt) {
  OpenHome();
  EXPECT_FLOAT_EQ(View().soundSlider->Value(), 4);
  // The slider counts in tenths of the volume, so 4 is stored as 0.4. The -1 default makes a value
  // that was never stored fail the check.
  EXPECT_FLOAT_EQ(storage_->GetFloat(HomeView2::kVolumeKey, -1), 0.4f);
  EXPECT_FLOAT_EQ(Morvane::Sounds::SoundService::MusicPlayer()->Volume(), 0.4f);
}

TEST_F(HomeSceneTest, MovingTheSliderSetsTheMusicVolumeAndStoresIt) {
  storage_->SetFloat(HomeView2::kVolumeKey, 0.9f);
  OpenHome();
  EXPECT_FLOAT_EQ(View().soundSlider->Value(), 9);
  View().soundSlider->SetValue(7);
  engine_.Frame();
  EXPECT_FLOAT_EQ(Morvane::Sounds::SoundService::MusicPlayer()->Volume(), 0.7f);
  EXPECT_FLOAT_EQ(storage_->GetFloat(HomeView2::kVolumeKey, -1), 0.7f);
  // The next visit starts from what was stored.
  OpenHome();
  EXPECT_FLOAT_EQ(View().soundSlider->Value(), 7);
}

TEST_F(HomeSceneTest, TheHeaderFadesAsThePageScrollsUp) {
  OpenHome();
  // Panels to scroll past, as the page will have once every part of the app adds its own.
  Engine::Node& content = *engine_.Find("HomeView2/scroll/content");
  content.AddChild("tallPanel").SetSize({0, 3000});
  engine_.Frame();
  EXPECT_FLOAT_EQ(View().canvasGroup->Alpha(), 1);

  View().scroll->SetContentAnchoredPosition({0, 227});
  engine_.Frame();
  // The expected value fits a straight fade of 0.0022 per unit: 1 - 227 * 0.0022 = 0.5006. At 600
  // the same line would fall below zero, so the alpha must stop at 0.
  EXPECT_NEAR(View().canvasGroup->Alpha(), 0.5006f, 1e-4f);
  View().scroll->SetContentAnchoredPosition({0, 600});
  engine_.Frame();
  EXPECT_FLOAT_EQ(View().canvasGroup->Alpha(), 0);
  View().scroll->SetContentAnchoredPosition({0, 0});
  engine_.Frame();
  EXPECT_FLOAT_EQ(View().canvasGroup->Alpha(), 1);
}

TEST_F(HomeSceneTest, TheHomeMusicStartsOnceARunAndLoops) {
  OpenHome();
  OpenHome();
  int started = 0;
  for (const auto& played : device_->History()) {
    // The history may hold other clips, so only the home music is counted. Two visits must leave
    // one start.
    if (played.clip.find("ambient_home") == std::string::npos) continue;
    ++started;
    EXPECT_TRUE(played.loop);
  }
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(Morvane::Sounds::SoundService::MusicPlayer()->IsPlaying());
}

TEST_F(HomeSceneTest, TheUrgeButtonOpensTheActivitiesAsANewRoot) {
  OpenHome();
  engine_.Tap("TidewellButtonView");
  engine_.Step(0.1);
  EXPECT_EQ(Engine::SceneLoader::CurrentScene(), "ActivitiesScene");
  const auto& history = Morvane::Navigation::NavigationService::History();
  // One entry means home was replaced rather than kept underneath. The assertion also guards
  // back(), which is undefined on an empty history.
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history.back().GetId(), "activities");
}

class HomeCommunityTest : public HomeSceneTest {
 protected:
  HomeCommunityTest() { previousOpener_ = Platform::UrlOpener::Use(opener_); }
  // Runs before the base fixture's destructor, and also when an assertion ends a test early, so
  // the process-wide opener, app lookup and settings do not leak into later tests.
  ~HomeCommunityTest() override {
    Platform::UrlOpener::Use(previousOpener_);
    Platform::InstalledApps::Use(nullptr);
    Platform::Settings::Use(Platform::SettingsTable::Defaults());
  }

  std::shared_ptr<Platform::Testing::RecordingUrlOpener> opener_ =
      std::make_shared<Platform::Testing::RecordingUrlOpener>();
  std::shared_ptr<Platform::UrlOpener> previousOpener_;
};

TEST_F(HomeCommunityTest, TheCommunityLinkOpensTheAppWhenInstalledElseTheWebPage) {
  Platform::Settings settings = Platform::SettingsTable::Defaults();
  settings.communityAccount = "tidewell.app";
  settings.communityUrl = "https://www.instagram.com/tidewell.app/";
  Platform::Settings::Use(settings);
  struct Case {
    bool installed;
    const char* opened;
  };
  for (const Case& c : {Case{false, "https://www.instagram.com/tidewell.app/"},
                        Case{true, "instagram://user?username=tidewell.app"}}) {
    SCOPED_TRACE(c.installed ? "installed" : "not installed");
    Platform::InstalledApps::Use(std::make_shared<Platform::FixedInstalledApps>(c.installed));
    // Both recorders are emptied before the visit, so the exact counts below cover one round: one
    // link opened and one event, with opening home itself logging nothing.
    opener_->opened.clear();
    logger_->events.clear();
    OpenHome();
    engine_.Tap("WidgetCommunityView");
    engine_.Step(0.1);
    EXPECT_EQ(opener_->opened, std::vector<std::string>{c.opened});
    ASSERT_EQ(logger_->events.size(), 1u);
    EXPECT_EQ(logger_->events[0].name, "join_community");
    ASSERT_TRUE(logger_->events[0].properties.has_value());
    const bool* hasInstagram = logger_->events[0].properties->Get<bool>("has_instagram");
    ASSERT_NE(hasInstagram, nullptr);
    EXPECT_EQ(*hasInstagram, c.installed);
  }
}

TEST(WidgetCommunityView, TheAccountNameCannotChangeTheShapeOfTheAppLink) {
  using Widgets::Community::WidgetCommunityView;
  EXPECT_EQ(WidgetCommunityView::AppLink("tidewell.app"), "instagram://user?username=tidewell.app");
  // The space, &, =, / and # are percent-encoded, so they stay part of the username value instead
  // of starting a new parameter, path or fragment.
  EXPECT_EQ(WidgetCommunityView::AppLink("a b&c=d/e#f"),
            "instagram://user?username=a%20b%26c%3Dd%2Fe%23f");
}

// One damaged check-in must not hide years of them in silence: home says so once, with where the
// copy is.
TEST_F(HomeSceneTest, CheckInsThatCouldNotBeReadAreMentionedOnceWithWhereTheCopyIs) {
  storage_->SetString(
      "daily_tracks",
      "[{\"date\":1773561600,\"tags\":[],\"notes\":\"\",\"pledged\":false},{\"date\":0.5}]");
  // The result is dropped on purpose: the read has to meet the damaged second record before home
  // opens.
  Domain::Tracks::DailyTracksRepository().GetAll();
  OpenHome();
  EXPECT_EQ(engine_.TextOf("Dialog/title"),
            "Some of your check-ins could not be read. A copy was kept.");
  EXPECT_NE(engine_.TextOf("Dialog/message").find("daily_tracks.unreadable"), std::string::npos);
  // The dialog is closed before the next visit, so one found afterwards would be a second telling.
  engine_.Tap("Dialog/button");
  engine_.Step(0.1);

  OpenHome();
  EXPECT_EQ(engine_.Find("Dialog"), nullptr) << "told once";
}

}  // namespace
}  // namespace Application::Core::View::Screens::Home
