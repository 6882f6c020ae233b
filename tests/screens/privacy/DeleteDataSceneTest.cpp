/*
 * Checks that the delete screen erases only after the shown word is typed, and that its layout
 * fits. The fixture replaces the view's erase and welcome callbacks with counters, so a tap on the
 * button is judged by how often each of them ran and not by what happened to real data.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/privacy/DeleteDataScene.h"
#include "app/screens/privacy/DeleteDataView.h"
#include "libs/localizations/LanguageNames.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/screens/support/ClockedScreenTest.h"

namespace Application::Core::View::Screens::Privacy {
namespace {

using Morvane::Localizations::Language;
using Morvane::Localizations::LocalizationService;

class DeleteDataSceneTest : public TestSupport::ClockedScreenTest {
 protected:
  void SetUp() override {
    ClockedScreenTest::SetUp();
    DeleteDataScene::Register();
    engine_.LoadScene(DeleteDataScene::kName);
    view_ = engine_.Get("DeleteDataView").GetComponent<DeleteDataView>();
    // Returning true stands for a successful erase, after which the view is expected to call
    // welcome.
    view_->erase = [this] {
      ++erased_;
      return true;
    };
    view_->welcome = [this] { ++welcomed_; };
  }
  DeleteDataView* view_ = nullptr;
  int erased_ = 0;
  int welcomed_ = 0;
};

TEST_F(DeleteDataSceneTest, OnlyTheShownWordDeletes) {
  EXPECT_EQ(engine_.TextOf("prompt"), "To delete everything, type DELETE below.");
  // The whole input is compared: DELET is one letter short and DELETE NOW has a word too many.
  // Surrounding spaces and letter case do not count, which is why the padded lower-case word below
  // is accepted.
  for (const char* typed : {"", "DELET", "DELETE NOW", "yes"}) {
    engine_.Get("wordInput").GetComponent<Engine::TextInput>()->SetText(typed);
    engine_.Tap("deleteButton");
    EXPECT_EQ(erased_, 0) << typed;
  }
  engine_.Get("wordInput").GetComponent<Engine::TextInput>()->SetText(" delete ");
  engine_.Tap("deleteButton");
  EXPECT_EQ(erased_, 1);
  EXPECT_EQ(welcomed_, 1);
}

TEST_F(DeleteDataSceneTest, TheLayoutFitsInBothLanguages) {
  for (Language language : {Language::English, Language::Spanish}) {
    SCOPED_TRACE(Morvane::Localizations::ToName(language));
    LocalizationService::SetApplicationLanguage(language);
    Engine::HeadlessEngine engine({450, 800}, clock_.Get());
    // This engine builds its own view, without the counters set in SetUp, so the test looks at the
    // button and must not tap it.
    engine.LoadScene(DeleteDataScene::kName);
    engine.Frame();
    EXPECT_FALSE(engine.Get("deleteButton/text").GetComponent<Engine::Label>()->IsEllipsized());
    EXPECT_LE(engine.Get("deleteButton").CanvasBounds().Bottom(), 1920);
    if (const char* build = std::getenv("TIDEWELL_BUILD_DIR")) {
      const std::filesystem::path folder = std::filesystem::path(build) / "shots" / "delete_data";
      std::filesystem::create_directories(folder);
      engine.CaptureScreen(
          folder / (std::string(Morvane::Localizations::ToName(language)) + "_450x800.png"));
    }
  }
}

}  // namespace
}  // namespace Application::Core::View::Screens::Privacy
