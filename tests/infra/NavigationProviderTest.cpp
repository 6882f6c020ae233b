/*
 * Checks navigation from the provider's functions down to the scene on stage, the history,
 * analytics and advertising. A call to a screen function changes the navigation history, and the
 * following engine frame brings its scene up, so the cases run a frame before they look at the
 * stage. Screens are of type Set, Add or Skip, which decides how they affect the history and the
 * way back. The last case checks the advertising rules on screen ids alone, without an engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/infra/Boot.h"
#include "app/infra/buttons/NavigateButtonHome.h"
#include "app/infra/buttons/NavigateButtonSettings.h"
#include "app/infra/buttons/NavigateStatisticsButton.h"
#include "app/infra/providers/DependencyProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/infra/providers/NavigationReactions.h"
#include "app/infra/providers/ServiceProvider.h"
#include "app/meta/shared/SimpleButton.h"
#include "core/reactivex/MainThread.h"
#include "libs/analytics/FirebaseEventLogger.h"
#include "libs/navigation/NavigationService.h"
#include "platform/ads/testing/RecordingAdvertisingService.h"
#include "platform/analytics/testing/RecordingAppAnalyticsTransport.h"
#include "platform/engine/Button.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Application::Core::Infra::Providers {
namespace {

using Morvane::Navigation::NavigationService;
using Morvane::Navigation::NavigationType;
using Morvane::Reactivex::MainThread;

class NavigationProviderTest : public testing::Test {
 protected:
  void SetUp() override {
    // Navigation and providers keep process-wide state, so it is reset first; the scenes are
    // registered afterwards so that the reset cannot drop them.
    TestSupport::ResetProcess();
    Boot::RegisterScenes();
  }

  // Reduces the history to its ids, oldest first, so that a whole history can be compared in one
  // expectation.
  static std::vector<std::string> HistoryIds() {
    std::vector<std::string> ids;
    for (const auto& entry : NavigationService::History()) ids.push_back(entry.GetId());
    return ids;
  }

  TestSupport::ScopedMemoryStorage storage;
  Engine::HeadlessEngine engine;
};

TEST_F(NavigationProviderTest, EveryScreenOpensItsSceneWithItsIdAndType) {
  struct Row {
    std::function<void()> open;
    std::string id;
    std::string scene;
    NavigationType type;
  };
  // Rows whose function takes an argument wrap it in a lambda. An activity's id and scene are both
  // derived from its name: "Breath" gives "activity_Breath" and "BreathScene".
  const Row rows[] = {
      {NavigationProvider::Splash, "splash", "SplashScene", NavigationType::Set},
      {NavigationProvider::Welcome, "welcome", "WelcomeScene", NavigationType::Set},
      {NavigationProvider::Home, "home", "HomeScene", NavigationType::Set},
      {NavigationProvider::Journal, "journal", "JournalScene", NavigationType::Set},
      {NavigationProvider::Settings, "settings", "SettingsScene", NavigationType::Set},
      {NavigationProvider::Activities, "activities", "ActivitiesScene", NavigationType::Set},
      {NavigationProvider::Statistics, "statistics", "StatisticsScene", NavigationType::Set},
      {NavigationProvider::Card, "card", "CardScene", NavigationType::Add},
      {NavigationProvider::Call, "call", "CallScene", NavigationType::Add},
      {NavigationProvider::Contacts, "contacts", "ContactsScene", NavigationType::Add},
      {NavigationProvider::Help, "help", "HelpScene", NavigationType::Add},
      {NavigationProvider::Tags, "tags", "TagsScene", NavigationType::Add},
      {NavigationProvider::Backup, "backup", "BackupScene", NavigationType::Add},
      {NavigationProvider::Pledge, "pledge", "PledgeScene", NavigationType::Add},
      {NavigationProvider::Counter, "counter", "CounterScene", NavigationType::Add},
      {NavigationProvider::Languages, "languages", "LanguagesScene", NavigationType::Add},
      {NavigationProvider::Learnings, "learnings", "LearningsScene", NavigationType::Add},
      {NavigationProvider::LearningsAll, "learnings_all", "LearningsAllScene", NavigationType::Add},
      {NavigationProvider::JournalShare, "journal_share", "JournalShareScene", NavigationType::Add},
      {NavigationProvider::PasscodeSettings, "passcode_settings", "PasscodeSettingsScene",
       NavigationType::Add},
      {NavigationProvider::DeleteData, "delete_data", "DeleteDataScene", NavigationType::Add},
      {NavigationProvider::SafetyPlan, "safety_plan", "SafetyPlanScene", NavigationType::Add},
      {NavigationProvider::HopeBox, "hope_box", "HopeBoxScene", NavigationType::Add},
      {[] { NavigationProvider::Track(std::string("today")); }, "track", "TrackScene",
       NavigationType::Add},
      {[] { NavigationProvider::Learning("Story", 7); }, "learning", "StoryScene",
       NavigationType::Add},
      {NavigationProvider::Share, "share", "ShareScene", NavigationType::Skip},
      {NavigationProvider::News, "news", "NewsScene", NavigationType::Skip},
      {NavigationProvider::Passcode, "passcode", "PasscodeScene", NavigationType::Skip},
      {NavigationProvider::PasscodeOffer, "passcode_offer", "PasscodeOfferScene",
       NavigationType::Skip},
      {[] { NavigationProvider::Activity("Breath"); }, "activity_Breath", "BreathScene",
       NavigationType::Skip},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    // Going home first gives each row the same starting point, so the last history entry must come
    // from the row's own call and not from the row before.
    NavigationProvider::Home();
    engine.Frame();
    row.open();
    engine.Frame();
    auto history = NavigationService::History();
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was
    // recorded.
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history.back().GetId(), row.id);
    EXPECT_EQ(history.back().GetScene(), row.scene);
    EXPECT_EQ(history.back().GetType(), row.type);
    EXPECT_EQ(engine.GetStage().CurrentScene(), row.scene);
  }
}

TEST_F(NavigationProviderTest, TheSceneObjectReachesTheOpenedScreen) {
  NavigationProvider::Track(std::string("2026-03-15"));
  // The scene object is a std::any, and any_cast needs the exact stored type. That is why a
  // std::string is passed and not a literal, which would be stored as a const char pointer. No
  // frame is needed: the object can be read right after the call.
  EXPECT_EQ(std::any_cast<std::string>(NavigationService::GetSceneObject()), "2026-03-15");
  NavigationProvider::Learning("Quote", 42);
  EXPECT_EQ(std::any_cast<int>(NavigationService::GetSceneObject()), 42);
}

TEST_F(NavigationProviderTest, APlaceholderShowsItsIdAndItsBackButtonGoesBack) {
  NavigationProvider::Home();
  NavigationProvider::Activities();
  // Share and PasscodeOffer are Skip screens on top of Activities, which is a Set screen and so
  // replaced Home. Going back from the offer therefore passes over Share and lands on Activities,
  // the one entry left.
  NavigationProvider::Share();
  NavigationProvider::PasscodeOffer();
  engine.Frame();
  EXPECT_EQ(engine.TextOf("PlaceholderView/title"), "passcode_offer");
  EXPECT_EQ(engine.TextOf("backButton/label"), "Back");

  engine.Tap("backButton");
  engine.Frame();
  EXPECT_EQ(engine.GetStage().CurrentScene(), "ActivitiesScene");
  EXPECT_EQ(HistoryIds(), std::vector<std::string>{"activities"});
}

// Builds a tappable node with the given navigation component. That component is added last, when
// the panel, button and SimpleButton are already on the node. Each node is 200 high and the
// callers place them 300 apart, so a tap on one cannot hit another.
template <typename NavigateButton>
void AddNavigationButton(Engine::Node& root, const std::string& name, float top) {
  Engine::Node& node = root.AddChild(name);
  node.SetRect({0, top, 400, 200});
  node.AddComponent<Engine::Panel>();
  node.AddComponent<Engine::Button>();
  node.AddComponent<Meta::Shared::SimpleButton>();
  node.AddComponent<NavigateButton>();
}

TEST_F(NavigationProviderTest, TheNavigationButtonsOpenTheirScreens) {
  Engine::SceneRegistry::Register("NavigationButtonsScene", [](Engine::Node& root) {
    AddNavigationButton<NavigateButtonHome>(root, "home", 0);
    AddNavigationButton<NavigateButtonSettings>(root, "settings", 300);
    AddNavigationButton<NavigateStatisticsButton>(root, "statistics", 600);
  });
  for (const char* id : {"home", "settings", "statistics"}) {
    SCOPED_TRACE(id);
    // Journal is none of the three targets, so a tap that did nothing could not leave the expected
    // id in the history.
    NavigationProvider::Journal();
    engine.Frame();
    // The scene with the buttons is loaded straight through the engine, without a navigation call.
    engine.LoadScene("NavigationButtonsScene");
    engine.Tap(id);
    engine.Frame();
    EXPECT_EQ(HistoryIds(), std::vector<std::string>{id});
  }
}

TEST_F(NavigationProviderTest, BackFromARootScreenLeavesTheDesktopAppWhereItIs) {
  NavigationProvider::Home();
  engine.Step(1.1);
  // Home is the only history entry, so there is nothing to go back to: the scene and the history
  // must stay as they were.
  engine.Press(Engine::Key::Back);
  engine.Frame();
  EXPECT_EQ(engine.GetStage().CurrentScene(), "HomeScene");
  EXPECT_EQ(HistoryIds(), std::vector<std::string>{"home"});
}

TEST_F(NavigationProviderTest, EveryNavigationIsRecordedAndSetsTheBanner) {
  // The logger's state is static, so it is reset and marked ready before the service is built
  // around the recording transport.
  Morvane::Analytics::FirebaseEventLogger::Reset();
  Morvane::Analytics::FirebaseEventLogger::Ready();
  auto transport = std::make_shared<Platform::Testing::RecordingAppAnalyticsTransport>();
  DependencyProvider::Set(std::make_shared<Morvane::Analytics::AnalyticsService>(
      std::vector<std::shared_ptr<Morvane::Analytics::EventLogger>>{
          std::make_shared<Morvane::Analytics::FirebaseEventLogger>(transport)},
      false));
  auto advertising = std::make_shared<Platform::Testing::RecordingAdvertisingService>();
  // The explicit template argument files the recorder under the interface's type name. With
  // deduction it would get the recorder's own name, and a lookup of AdvertisingService would miss
  // it.
  DependencyProvider::Set<Platform::AdvertisingService>(advertising);
  // Drops anything sent during the setup, because the list is compared in full below.
  transport->calls.clear();

  NavigationProvider::Home();
  NavigationProvider::Statistics();
  NavigationProvider::Card();

  // Each navigation sends two calls in this order: the nav_view event, then the screen name.
  EXPECT_EQ(transport->calls, (std::vector<std::string>{
                                  "event nav_view {\"name\":\"home\"}", "screen home",
                                  "event nav_view {\"name\":\"statistics\"}", "screen statistics",
                                  "event nav_view {\"name\":\"card\"}", "screen card"}));
  // Three navigations give four requests: home shows the banner, statistics shows it and adds an
  // interstitial, and card hides it.
  EXPECT_EQ(advertising->Requests(), (std::vector<std::string>{"banner show", "banner show",
                                                               "interstitial", "banner hide"}));
  // Puts the static logger back so that later tests do not start with it ready.
  Morvane::Analytics::FirebaseEventLogger::Reset();
}

TEST(NavigationReactions, TheBannerAndFullScreenAdvertisementsFollowTheScreen) {
  struct Case {
    const char* id;
    bool banner;
    bool fullScreen;
  };
  // The rows include near misses. "activity_Breath" has a banner while plain "activity" has none,
  // and "learnings" has both kinds while "learnings_all" has neither. "journal_share" shows that a
  // full-screen advertisement does not imply a banner.
  const Case cases[] = {
      {"home", true, false},          {"journal", true, false},    {"pledge", true, false},
      {"counter", true, false},       {"activities", true, false}, {"settings", true, true},
      {"statistics", true, true},     {"learnings", true, true},   {"activity_Breath", true, false},
      {"journal_share", false, true}, {"welcome", false, false},   {"passcode", false, false},
      {"track", false, false},        {"activity", false, false},  {"learnings_all", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(NavigationReactions::ShowsBanner(c.id), c.banner);
    EXPECT_EQ(NavigationReactions::ShowsFullScreen(c.id), c.fullScreen);
  }
}

}  // namespace
}  // namespace Application::Core::Infra::Providers
