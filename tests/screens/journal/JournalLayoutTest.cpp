#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/widgets/journal/JournalPanels.h"
#include "libs/localizations/LanguageNames.h"
#include "platform/engine/Label.h"
#include "platform/engine/Theme.h"
#include "tests/screens/journal/JournalScreensFixture.h"
#include "tests/screens/support/LayoutCheck.h"
#include "tests/support/DailyTracksFixture.h"

namespace Application::Core::View::Screens::Journal {
namespace {

using Morvane::Localizations::Language;
using Morvane::Localizations::LocalizationService;

// The three screens over a month of check-ins, in both languages on the small window, with no
// text cut short; the screenshots stay in the build folder for a person to look at.
TEST(JournalLayout, TheScreensFitAMonthOfCheckInsInBothLanguages) {
  for (Language language : TestSupport::Layout::kLanguages) {
    for (const char* scene : {"JournalScene", "JournalShareScene", "StatisticsScene"}) {
      const std::string name = std::string(scene) + "-" + TestSupport::Layout::NameOf(language);
      SCOPED_TRACE(name);
      JournalScreensFixture app;
      TestSupport::DailyTracksFixture::Options month;
      month.newest = JournalScreensFixture::Local(2026, 3, 15, 9, 0);
      month.noteLength = 40;
      app.storage_->SetString("daily_tracks", TestSupport::DailyTracksFixture::Generate(month));
      LocalizationService::SetApplicationLanguage(language);
      Engine::HeadlessEngine engine(TestSupport::Layout::kSmallWindow);
      engine.LoadScene(scene);
      engine.Step(1.2);

      const std::vector<std::string> cut =
          TestSupport::Layout::CutLabels(engine.GetStage().SceneRoot());
      EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
      TestSupport::Layout::SaveShot(engine, "journal", name);
    }
  }
}

// The month card is as tall as the rows its days fill, seven a row from day 1: the last row
// ends one card padding above the card's bottom and the card below follows the change.
TEST(JournalLayout, TheMonthCardIsAsTallAsTheRowsItsDaysFill) {
  using Widgets::Journal::JournalPanels;
  JournalScreensFixture app;
  app.Open(&Infra::Providers::NavigationProvider::Journal);
  Engine::HeadlessEngine& engine = app.engine_;
  struct Case {
    const char* month;
    size_t days;
    int rows;
  } cases[] = {{"March 2026", 31, 5}, {"February 2026", 28, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.month);
    if (engine.TextOf("dateText") != c.month) {
      engine.Tap("previousButton");
      engine.Step(0.1);
    }
    ASSERT_EQ(engine.TextOf("dateText"), c.month);
    Engine::Node& grid = engine.Get("daysContainer");
    std::vector<Engine::Node*> cells;
    for (const auto& cell : grid.Children()) {
      if (!cell->IsDestroyed()) cells.push_back(cell.get());
    }
    ASSERT_EQ(cells.size(), c.days);

    const Engine::Rect gridBounds = grid.CanvasBounds();
    const Engine::Rect card = engine.Get("JournalMonthView").CanvasBounds();
    const Engine::Rect below = engine.Get("WidgetPanelJournalShareView").CanvasBounds();
    EXPECT_FLOAT_EQ(gridBounds.height, c.rows * JournalPanels::kDayHeight +
                                           (c.rows - 1) * JournalPanels::kDayLineSpacing);
    EXPECT_NEAR(cells.back()->CanvasBounds().Bottom(), gridBounds.Bottom(), 0.5f)
        << "the last row ends the grid";
    EXPECT_NEAR(card.Bottom() - gridBounds.Bottom(), Engine::Theme::Space::CardPadding, 0.5f);
    EXPECT_NEAR(below.y - card.Bottom(), Engine::Theme::Space::BetweenCards, 0.5f)
        << "the next card follows";
  }
}

}  // namespace
}  // namespace Application::Core::View::Screens::Journal
