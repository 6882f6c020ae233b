#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/domain/tags/CustomTagsRepository.h"
#include "app/screens/statistics/StatisticsView.h"
#include "app/widgets/analytics/AnalyticsPanels.h"
#include "app/widgets/analytics/WidgetPanelAnalyticsView.h"
#include "libs/analytics/AnalyticsService.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/share/ShareService.h"
#include "libs/utils/RandomUtils.h"
#include "platform/engine/Theme.h"
#include "platform/engine/widgets/LineChart.h"
#include "platform/engine/widgets/PieChart.h"
#include "platform/share/testing/RecordingShareSheet.h"
#include "tests/screens/journal/JournalScreensFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace Application::Core::View::Screens::Statistics {
namespace {

using Infra::Providers::NavigationProvider;

class StatisticsSceneTest : public ::testing::Test, protected Journal::JournalScreensFixture {
 protected:
  Engine::LineChart& Line() {
    return *engine_.Get("lineChartCard/lineChart").GetComponent<Engine::LineChart>();
  }
  Engine::PieChart& Pie() { return *engine_.Get("pieChart").GetComponent<Engine::PieChart>(); }
  StatisticsView& View() { return *engine_.Get("StatisticsView").GetComponent<StatisticsView>(); }
  std::vector<float> Difficulties() {
    std::vector<float> values;
    for (Engine::Vec2 entry : Line().DataSets().at(0).entries) values.push_back(entry.y);
    return values;
  }
  std::vector<std::string> Slices() {
    std::vector<std::string> slices;
    for (const auto& entry : Pie().Entries())
      slices.push_back(entry.label + " " + std::to_string(int(entry.value)));
    return slices;
  }
  void Tap(const char* chip) {
    engine_.Tap(chip);
    engine_.Frame();
  }
};

TEST_F(StatisticsSceneTest, WithNothingStoredTheLineIsFlatAndThePieIsOneGreySlice) {
  Open(&NavigationProvider::Statistics);
  ASSERT_EQ(Line().DataSets().size(), 1u);
  EXPECT_EQ(Difficulties(), std::vector<float>(7, 0));
  EXPECT_EQ(Line().XLabelCount(), 7);
  EXPECT_EQ(Line().YLabels(),
            (std::vector<std::string>{"Easy", "Not bad", "So-so", "Hard", "Very hard"}));
  ASSERT_EQ(Pie().Entries().size(), 1u);
  EXPECT_EQ(Pie().Entries()[0].label, "Nothing here yet");
  EXPECT_FLOAT_EQ(Pie().Entries()[0].value, 1);
  EXPECT_FLOAT_EQ(Pie().Entries()[0].color.r, 0.5f);
  EXPECT_FLOAT_EQ(Pie().Entries()[0].color.g, 0.5f);
  EXPECT_EQ(engine_.TextOf("pieChartEntries"), "0 entries");
  EXPECT_TRUE(engine_.Get("last7DaysButton").GetComponent<Widgets::Tags::TagView>()->IsSelected());
  EXPECT_TRUE(engine_.Get("feelingsButton").GetComponent<Widgets::Tags::TagView>()->IsSelected());
}

// Days oldest first, today last; each day's difficulty, a day without one at 0. The day under a
// point is the text of its two-digit key ("09" reads "9" in English).
TEST_F(StatisticsSceneTest, TheLinePlotsEachDaysDifficultyAndLabelsEveryDayOfAWeek) {
  Store(Local(2026, 3, 15, 8, 0), {"difficulty_impossible"});
  Store(Local(2026, 3, 13, 8, 0), {"harm_yes", "difficulty_medium"});
  Store(Local(2026, 3, 9, 8, 0), {"difficulty_not_bad"});
  Open(&NavigationProvider::Statistics);
  EXPECT_EQ(Difficulties(), (std::vector<float>{1, 0, 0, 0, 2, 0, 4}));
  EXPECT_EQ(Line().XLabels(), (std::vector<std::string>{"Mar 9", "Mar 10", "Mar 11", "Mar 12",
                                                        "Mar 13", "Mar 14", "Mar 15"}));
}

TEST_F(StatisticsSceneTest, LongerPeriodsLabelEveryIntervalEndingUnderToday) {
  struct Case {
    const char* chip;
    int days;
    std::vector<int> labelled;
    std::string last;
  };
  const std::vector<Case> cases = {
      {"last30DaysButton", 30, {5, 11, 17, 23, 29}, "Mar 15"},
      {"last90DaysButton", 90, {17, 35, 53, 71, 89}, "Mar 15"},
      {"last7DaysButton", 7, {0, 1, 2, 3, 4, 5, 6}, "Mar 15"},
  };
  Open(&NavigationProvider::Statistics);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chip);
    Tap(c.chip);
    EXPECT_EQ(View().Days(), c.days);
    EXPECT_EQ(Line().XLabelCount(), c.days);
    ASSERT_EQ(Line().XLabels().size(), static_cast<size_t>(c.days));
    std::vector<int> labelled;
    for (int i = 0; i < c.days; ++i) {
      if (!Line().XLabels()[i].empty()) labelled.push_back(i);
    }
    EXPECT_EQ(labelled, c.labelled);
    EXPECT_EQ(Line().XLabels().back(), c.last);
    for (const char* chip : {"last7DaysButton", "last30DaysButton", "last90DaysButton"}) {
      EXPECT_EQ(engine_.Get(chip).GetComponent<Widgets::Tags::TagView>()->IsSelected(),
                std::string(chip) == c.chip);
    }
  }
}

TEST_F(StatisticsSceneTest, ThePieCountsSelectionsByTextInTheOrderFirstMet) {
  Store(Local(2026, 3, 13, 8, 0), {"feeling_sad", "feeling_calm", "concern_work"});
  Store(Local(2026, 3, 14, 8, 0), {"feeling_calm", "feeling_tired", "concern_work"});
  Store(Local(2026, 3, 15, 8, 0), {"feeling_calm", "feeling_sad", "concern_love"});
  Store(Local(2026, 3, 1, 8, 0), {"feeling_happy"});  // outside the week
  Open(&NavigationProvider::Statistics);
  EXPECT_EQ(engine_.TextOf("pieChartEntries"), "6 entries");
  EXPECT_EQ(Slices(), (std::vector<std::string>{"Sad 2", "Calm 3", "Tired 1"}));

  Tap("concernsButton");
  EXPECT_EQ(View().PieChartType(), "concern");
  EXPECT_EQ(engine_.TextOf("pieChartEntries"), "3 entries");
  EXPECT_EQ(Slices(), (std::vector<std::string>{"Work 2", "Love 1"}));
  EXPECT_FALSE(engine_.Get("feelingsButton").GetComponent<Widgets::Tags::TagView>()->IsSelected());

  Tap("last30DaysButton");
  Tap("feelingsButton");
  EXPECT_EQ(Slices(), (std::vector<std::string>{"Happy 1", "Sad 2", "Calm 3", "Tired 1"}));
}

TEST_F(StatisticsSceneTest, TheEntryCountTakesTheSingularForOneInBothLanguages) {
  using Morvane::Localizations::Language;
  using Morvane::Localizations::LocalizationService;
  Store(Local(2026, 3, 15, 8, 0), {"feeling_calm", "concern_work", "concern_love"});
  Open(&NavigationProvider::Statistics);
  EXPECT_EQ(engine_.TextOf("pieChartEntries"), "1 entry");
  Tap("concernsButton");
  EXPECT_EQ(engine_.TextOf("pieChartEntries"), "2 entries");

  LocalizationService::SetApplicationLanguage(Language::Spanish);
  Open(&NavigationProvider::Statistics);
  EXPECT_EQ(engine_.TextOf("pieChartEntries"), "1 registro");
  Tap("concernsButton");
  EXPECT_EQ(engine_.TextOf("pieChartEntries"), "2 registros");
}

TEST_F(StatisticsSceneTest, ACustomFeelingNamedLikeABuiltInOneSharesItsSlice) {
  ASSERT_TRUE(Domain::Tags::CustomTagsRepository::SaveCustomTag("feeling", "calm"));
  const std::string customId = Domain::Tags::CustomTagsRepository::GetCustomTags().at(0)->GetId();
  Store(Local(2026, 3, 14, 8, 0), {customId});
  Store(Local(2026, 3, 15, 8, 0), {"feeling_calm"});
  Open(&NavigationProvider::Statistics);
  EXPECT_EQ(Slices(), (std::vector<std::string>{"Calm 2"}));
}

TEST_F(StatisticsSceneTest, SwitchingTheKindRebuildsBothChartsWithNewColours) {
  Store(Local(2026, 3, 15, 8, 0), {"difficulty_hard", "feeling_calm", "concern_work"});
  Morvane::Utils::RandomUtils::Seed(7);
  Open(&NavigationProvider::Statistics);
  const Engine::Color first = Pie().Entries().at(0).color;
  Line().ClearDataSets();  // a stale chart would stay empty
  Tap("concernsButton");
  Tap("feelingsButton");
  EXPECT_EQ(Difficulties(), (std::vector<float>{0, 0, 0, 0, 0, 0, 3}));
  const Engine::Color again = Pie().Entries().at(0).color;
  EXPECT_FALSE(first.r == again.r && first.g == again.g && first.b == again.b);
}

TEST_F(StatisticsSceneTest, TheHomePanelShowsTheWeekWithADateUnderEveryDayAndOpensTheScreen) {
  Store(Local(2026, 3, 14, 8, 0), {"difficulty_medium"});
  Engine::SceneRegistry::Register("PanelScene", [](Engine::Node& root) {
    Engine::Node& column = root.AddChild("column");
    column.SetSize({984, 1200});
    Widgets::Analytics::AnalyticsPanels::BuildWidgetPanelAnalytics(column);
  });
  engine_.LoadScene("PanelScene");
  auto& chart =
      *engine_.Get("WidgetPanelAnalyticsView/lineChart").GetComponent<Engine::LineChart>();
  ASSERT_EQ(chart.DataSets().size(), 1u);
  std::vector<float> values;
  for (Engine::Vec2 entry : chart.DataSets()[0].entries) values.push_back(entry.y);
  EXPECT_EQ(values, (std::vector<float>{0, 0, 0, 0, 0, 2, 0}));
  EXPECT_EQ(chart.XLabelCount(), 7);
  EXPECT_EQ(chart.XLabels().front(), "Mar 9");
  EXPECT_EQ(chart.XLabels().back(), "Mar 15");
  EXPECT_TRUE(chart.YLabels().empty());
  engine_.Tap("WidgetPanelAnalyticsView/moreButton");
  engine_.Step(0.1);
  EXPECT_EQ(CurrentScene(), "StatisticsScene");
}

// Every built-in feeling in one week: the legend lists all 23 and the pie keeps its size.
TEST_F(StatisticsSceneTest, ALongLegendGrowsThePieCardInsteadOfSqueezingThePie) {
  std::vector<std::string> feelings;
  for (const auto& tag : Domain::Tags::Tag::GetAll("feeling")) feelings.push_back(tag->GetId());
  Store(Local(2026, 3, 15, 8, 0), feelings);
  Open(&NavigationProvider::Statistics);
  engine_.Frame();
  ASSERT_EQ(Pie().Entries().size(), feelings.size());
  EXPECT_GE(Pie().PieArea().width, 500);
  const float legendRows =
      Engine::Theme::Label.size * Engine::Theme::Label.lineHeight * feelings.size();
  EXPECT_GE(Pie().LegendArea().height + 0.5f, legendRows);
}

TEST_F(StatisticsSceneTest, ShareHandsTheSheetACaptureOfTheScreenWithoutText) {
  auto sheet = std::make_shared<Platform::Testing::RecordingShareSheet>();
  TestSupport::TemporaryFolder folder;
  Infra::Providers::DependencyProvider::Set(
      std::make_shared<Morvane::Share::ShareService>(sheet, folder.Path()));
  Infra::Providers::DependencyProvider::Set(std::make_shared<Morvane::Analytics::AnalyticsService>(
      std::vector<std::shared_ptr<Morvane::Analytics::EventLogger>>{}, true));
  Open(&NavigationProvider::Statistics);
  engine_.Tap("StatisticsView/shareButton");
  engine_.Step(0.1);
  ASSERT_EQ(sheet->requests.size(), 1u);
  EXPECT_FALSE(sheet->requests[0].text.has_value());
  ASSERT_TRUE(sheet->requests[0].image.has_value());
  EXPECT_TRUE(std::filesystem::exists(*sheet->requests[0].image));
}

}  // namespace
}  // namespace Application::Core::View::Screens::Statistics
