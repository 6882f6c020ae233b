/*
 * Drives the welcome scene by taps and checks what is stored, what is reported to the user service
 * and which scene is current afterwards. The fixture registers the scenes and wires the service's
 * callback to a list, and each test then opens the scene itself. A test that needs its own
 * configuration fetch puts it on the view after opening and before tapping the start button, since
 * the view exists only once the scene is loaded. Time moves only through the engine's steps, so
 * the waiting limit is tested without real waiting.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/domain/user/UserRepository.h"
#include "app/domain/user/UserService.h"
#include "app/infra/providers/DependencyProvider.h"
#include "app/screens/welcome/WelcomeScene.h"
#include "app/screens/welcome/WelcomeView2.h"
#include "core/reactivex/Observables.h"
#include "libs/navigation/NavigationService.h"
#include "libs/utils/ui/Loader.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/screens/support/ScreenTest.h"
#include "tests/support/LogCapture.h"

namespace Application::Core::View::Screens::Welcome {
namespace {

using Infra::Providers::DependencyProvider;
using Properties = std::vector<std::pair<std::string, std::optional<std::string>>>;

// The real welcome scene in the headless engine, with an empty store, the shipped texts, a
// recording user service and a stand-in home scene.
class WelcomeSceneTest : public TestSupport::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The callback copies each name and value into properties_ in call order, so a test can
    // compare the whole sequence at once.
    DependencyProvider::Set(std::make_shared<Domain::User::UserService>(
        std::make_shared<Domain::User::UserRepository>(),
        [this](std::string_view name, const std::optional<std::string>& value) {
          properties_.emplace_back(name, value);
        }));
    Engine::SceneRegistry::Register("HomeScene",
                                    [](Engine::Node& root) { root.AddChild("HomeStub"); });
    WelcomeScene::Register();
  }

  void Open() { engine_.LoadScene(WelcomeScene::kName); }
  // The view is looked up on each call, because opening the scene again builds a new one. A
  // reference kept from before would point into the old scene.
  WelcomeView2& View() { return *engine_.Get("WelcomeView2").GetComponent<WelcomeView2>(); }
  std::string Scene() { return Engine::SceneLoader::CurrentScene(); }

  Properties properties_;
  Engine::HeadlessEngine engine_;
};

TEST_F(WelcomeSceneTest, AnIncompleteChoiceExplainsWhatIsMissingAndStoresNothing) {
  // The three ways to be incomplete: nothing picked, only a gender, only an age.
  const std::vector<std::vector<const char*>> choices = {{}, {"gender_female"}, {"age_25-34"}};
  for (const auto& taps : choices) {
    // The first row is empty, so taps[0] may be read only after the empty check.
    SCOPED_TRACE(taps.empty() ? "nothing" : taps[0]);
    Open();
    for (const char* chip : taps) engine_.Tap(chip);
    engine_.Tap("startButton");
    engine_.Step(0.2);
    EXPECT_EQ(engine_.TextOf("Dialog/title"), "A little about you");
    EXPECT_EQ(engine_.TextOf("Dialog/message"),
              "Please choose your gender and your age group to continue.");
    engine_.Tap("Dialog/button");
    engine_.Step(0.2);
    EXPECT_EQ(engine_.Find("Dialog"), nullptr);
    EXPECT_EQ(Scene(), WelcomeScene::kName);
  }
  // Checked after all three rounds, so a profile stored or a property sent in any of them fails
  // here.
  EXPECT_FALSE(storage_->Has("user"));
  EXPECT_TRUE(properties_.empty());
}

TEST_F(WelcomeSceneTest, AGenderAndAnAgeAreStoredAsTheProfileAndHomeOpens) {
  Open();
  int fetches = 0;
  // This fetch completes without a value, which must be enough to open home; the counter shows
  // that it is asked for exactly once.
  View().fetchConfiguration = [&fetches] {
    ++fetches;
    return Morvane::Reactivex::Observables::Empty<Morvane::Reactivex::Unit>();
  };
  engine_.Tap("gender_male");
  engine_.Tap("gender_female");  // limit 1: replaces the first pick
  engine_.Tap("age_25-34");
  engine_.Tap("startButton");
  engine_.Step(0.2);
  // The whole text is compared, so the order of the fields counts as well as their values.
  EXPECT_EQ(storage_->GetString("user", ""),
            R"({"gender":"female","age":"25-34","role":"patient"})");
  // The role is sent although no tap chose it, and the order of the three properties is part of
  // the check.
  EXPECT_EQ(
      properties_,
      (Properties{{"user_age", "25-34"}, {"user_role", "patient"}, {"user_gender", "female"}}));
  EXPECT_EQ(fetches, 1);
  EXPECT_EQ(Scene(), "HomeScene");
  ASSERT_FALSE(Morvane::Navigation::NavigationService::History().empty());
  EXPECT_EQ(Morvane::Navigation::NavigationService::History().back().GetId(), "home");
}

TEST_F(WelcomeSceneTest, ASilentConfigurationFetchHoldsHomeForFiveSecondsAtMost) {
  Open();
  // A stream that neither reports nor completes leaves the time limit as the only way to reach
  // home.
  View().fetchConfiguration = [] {
    return Morvane::Reactivex::Observables::Never<Morvane::Reactivex::Unit>();
  };
  engine_.Tap("gender_other");
  engine_.Tap("age_13-17");
  engine_.Tap("startButton");
  // Checked before any step, so the profile must be stored during the tap itself and not after the
  // fetch.
  EXPECT_TRUE(storage_->Has("user"));
  engine_.Step(0.2);
  EXPECT_TRUE(Morvane::Utils::UI::Loader::IsShown());
  // The steps add up to 4.8 seconds here, just short of the limit, and to 5.2 after the next one,
  // just past it.
  engine_.Step(4.6);
  EXPECT_EQ(Scene(), WelcomeScene::kName);
  engine_.Step(0.4);
  EXPECT_EQ(Scene(), "HomeScene");
  EXPECT_FALSE(Morvane::Utils::UI::Loader::IsShown());
}

TEST_F(WelcomeSceneTest, AFetchThatReportsOrCannotStartOpensHomeAtOnce) {
  // The first fetch reports at once; the second throws before it has a stream to return, so the
  // failure reaches the caller as an exception and not as a stream error.
  const WelcomeView2::Fetch fetches[] = {
      [] { return Morvane::Reactivex::Observables::ReturnUnit(); },
      []() -> Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> {
        throw std::runtime_error("no configuration service");
      },
  };
  TestSupport::LogCapture log;
  for (const WelcomeView2::Fetch& fetch : fetches) {
    Open();
    View().fetchConfiguration = fetch;
    engine_.Tap("gender_female");
    engine_.Tap("age_45-99");
    engine_.Tap("startButton");
    // A tenth of a second is far below the five-second limit, so home cannot have opened by
    // running out of time.
    engine_.Step(0.1);
    EXPECT_EQ(Scene(), "HomeScene");
  }
  EXPECT_TRUE(log.Contains("no configuration service"));
}

}  // namespace
}  // namespace Application::Core::View::Screens::Welcome
