#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "libs/localizations/LanguageNames.h"
#include "platform/engine/Label.h"
#include "tests/screens/journal/JournalScreensFixture.h"
#include "tests/support/DailyTracksFixture.h"

namespace Application::Core::View::Screens::Journal {
namespace {

using Morvane::Localizations::Language;
using Morvane::Localizations::LocalizationService;

// Every label under `node` that would rather end in "…" than overflow: the path of those that do.
void CollectCutLabels(Engine::Node& node, std::vector<std::string>& cut) {
  if (!node.ActiveInHierarchy()) return;
  if (auto* label = node.GetComponent<Engine::Label>(); label && label->IsEllipsized()) cut.push_back(node.Path());
  for (const auto& child : node.Children()) CollectCutLabels(*child, cut);
}

// The three screens over a month of check-ins, in both languages on the small window, with no
// text cut short; the screenshots stay in the build folder for a person to look at.
TEST(JournalLayout, TheScreensFitAMonthOfCheckInsInBothLanguages) {
  for (Language language : {Language::English, Language::Spanish}) {
    for (const char* scene : {"JournalScene", "JournalShareScene", "StatisticsScene"}) {
      const std::string name = std::string(scene) + "-" + std::string(Morvane::Localizations::ToName(language));
      SCOPED_TRACE(name);
      JournalScreensFixture app;
      TestSupport::DailyTracksFixture::Options month;
      month.newest = JournalScreensFixture::Local(2026, 3, 15, 9, 0);
      month.noteLength = 40;
      app.storage_->SetString("daily_tracks", TestSupport::DailyTracksFixture::Generate(month));
      LocalizationService::SetApplicationLanguage(language);
      Engine::HeadlessEngine engine({450, 800});
      engine.LoadScene(scene);
      engine.Step(1.2);

      std::vector<std::string> cut;
      CollectCutLabels(engine.GetStage().SceneRoot(), cut);
      EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
      if (const char* build = std::getenv("TIDEWELL_BUILD_DIR")) {
        const std::filesystem::path folder = std::filesystem::path(build) / "shots" / "journal";
        std::filesystem::create_directories(folder);
        engine.CaptureScreen(folder / (name + ".png"));
      }
    }
  }
}

}  // namespace
}  // namespace Application::Core::View::Screens::Journal
