// The journal's share path from the tap on the journal to what the share sheet receives, run by
// a script over the real scenes with a recording sheet in place of the system's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/analytics/AnalyticsService.h"
#include "libs/analytics/EventLogger.h"
#include "libs/analytics/testing/RecordingEventLogger.h"
#include "libs/share/ShareService.h"
#include "platform/engine/automation/ScriptRunner.h"
#include "platform/share/testing/RecordingShareSheet.h"
#include "tests/screens/journal/JournalScreensFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace Application::Core::View::Screens::Journal {
namespace {

std::string Source(const std::string& relative) {
  const char* root = std::getenv("TIDEWELL_SOURCE_DIR");
  // Without the variable the path is relative to the working directory, so the test then has to
  // start in the source root.
  return std::string(root && *root ? root : ".") + "/" + relative;
}

TEST(JournalShareEndToEnd, TheSheetReceivesTheHarmAnswersAndNotesSignedWithTheHashtag) {
  JournalScreensFixture app;
  // The test keeps its own shared pointers to the sheet and the logger, so it can read the
  // recordings after handing both to the services.
  auto sheet = std::make_shared<Platform::Testing::RecordingShareSheet>();
  auto logger = std::make_shared<Morvane::Analytics::Testing::RecordingEventLogger>();
  TestSupport::TemporaryFolder folder;
  // Both services are replaced after the fixture is built and before the journal opens, so that
  // the share goes to the recording objects.
  Infra::Providers::DependencyProvider::Set(
      std::make_shared<Morvane::Share::ShareService>(sheet, folder.Path()));
  Infra::Providers::DependencyProvider::Set(std::make_shared<Morvane::Analytics::AnalyticsService>(
      std::vector<std::shared_ptr<Morvane::Analytics::EventLogger>>{logger}, false));
  app.Store(app.Local(2026, 3, 14, 21, 0), {"harm_yes", "difficulty_easy", "feeling_calm"},
            "Slept well");
  app.Store(app.Local(2026, 3, 15, 9, 0), {"harm_no", "concern_work"});
  app.Open(&Infra::Providers::NavigationProvider::Journal);

  Engine::ScriptRunner runner(app.engine_.Automation(), folder.Path());
  const auto failure = runner.RunFile(Source("tests/e2e/journal/share_journal.script"));
  ASSERT_FALSE(failure.has_value()) << *failure;

  ASSERT_EQ(sheet->requests.size(), 1u);
  // Days run from oldest to newest. A day without notes keeps its empty "Notes: " line, and the
  // hashtag follows once after the last day.
  EXPECT_EQ(sheet->requests[0].text,
            "Day: Saturday, 14 March\nCheck-in: Harm-free\nNotes: Slept well\n\n"
            "Day: Sunday, 15 March\nCheck-in: I harmed myself\nNotes: \n\n"
            "\n\n#Tidewell\n");
  EXPECT_FALSE(sheet->requests[0].image.has_value());
  const auto shares = logger->TextsOf("ua_share", "content");
  EXPECT_NE(std::find(shares.begin(), shares.end(), "journal"), shares.end());
}

}  // namespace
}  // namespace Application::Core::View::Screens::Journal
