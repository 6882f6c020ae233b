/*
 * Turns the check-ins of the chosen period into the line chart, the pie and the entries count. A
 * chip press changes days_ or pieChartType_, moves the highlight and calls Refresh(), which has
 * each chart read the tracks for itself and rebuild from nothing. The two fields are the only
 * state behind the charts, so a new way to change them must also end in Refresh().
 */
#include "app/screens/statistics/StatisticsView.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/widgets/analytics/DifficultyChart.h"
#include "app/widgets/journal/TrackReads.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/utils/RandomUtils.h"
#include "libs/utils/StringEx.h"

namespace Application::Core::View::Screens::Statistics {
namespace {

using Morvane::Localizations::LocalizationService;
using Widgets::Analytics::DifficultyChart;
using Widgets::Tags::TagView;

// Easiest first. The labels on the y axis are added in this order, so it has to follow the chart's
// own scale.
constexpr const char* kDifficultyKeys[] = {"difficulty_easy", "difficulty_not_bad",
                                           "difficulty_medium", "difficulty_hard",
                                           "difficulty_impossible"};

}  // namespace

void StatisticsView::OnCreate() {
  // The share button is left out on purpose: OnShow() tests for it, and the screen works without
  // one.
  if (!lineChart || !pieChart || !pieChartEntries || !last7DaysButton || !last30DaysButton ||
      !last90DaysButton || !feelingsButton || !concernsButton) {
    throw std::logic_error("StatisticsView is missing a layout field");
  }
}

void StatisticsView::OnShow() {
  Refresh();
  // These two highlights stand for the initial values of days_ and pieChartType_; change the
  // defaults and the chips together.
  last7DaysButton->SetSelected(true);
  feelingsButton->SetSelected(true);
  OwnWhileShown(last7DaysButton->OnClick().Subscribe([this] { SelectDays(last7DaysButton, 7); }));
  OwnWhileShown(
      last30DaysButton->OnClick().Subscribe([this] { SelectDays(last30DaysButton, 30); }));
  OwnWhileShown(
      last90DaysButton->OnClick().Subscribe([this] { SelectDays(last90DaysButton, 90); }));
  OwnWhileShown(feelingsButton->OnClick().Subscribe([this] { SelectFeelings(); }));
  OwnWhileShown(concernsButton->OnClick().Subscribe([this] { SelectConcerns(); }));
  if (shareButton) OwnWhileShown(shareButton->OnClick().Subscribe([this] { Share(); }));
}

void StatisticsView::SelectDays(TagView* selected, int days) {
  days_ = days;
  // The whole row is cleared first, so at most one period stays highlighted. With a null chip the
  // period still changes, but none is highlighted.
  for (TagView* chip : {last7DaysButton, last30DaysButton, last90DaysButton})
    chip->SetSelected(false);
  if (selected) selected->SetSelected(true);
  Refresh();
}

void StatisticsView::SelectFeelings() {
  feelingsButton->SetSelected(true);
  concernsButton->SetSelected(false);
  pieChartType_ = "feeling";
  Refresh();
}

void StatisticsView::SelectConcerns() {
  feelingsButton->SetSelected(false);
  concernsButton->SetSelected(true);
  pieChartType_ = "concern";
  Refresh();
}

void StatisticsView::Refresh() {
  ConfigureLineChart();
  ConfigurePieChart();
}

void StatisticsView::ConfigureLineChart() {
  ConfigureLineChart(Widgets::Journal::TrackReads::LastTracks(days_));
}

void StatisticsView::ConfigurePieChart() {
  ConfigurePieChart(Widgets::Journal::TrackReads::LastTracks(days_));
}

void StatisticsView::ConfigureLineChart(const std::vector<Domain::Tracks::DailyTrack>& tracks) {
  DifficultyChart::Show(*lineChart, DifficultyChart::MakeDataSet(tracks));
  lineChart->SetXLabelCount(days_);
  const int interval = GetInterval();
  std::vector<std::string> xLabels;
  xLabels.reserve(tracks.size());
  for (size_t i = 0; i < tracks.size(); ++i) {
    // Days are counted from 1, so 30 days with an interval of 6 get dates under days 6, 12, 18, 24
    // and 30, and 90 days with 18 also get five, the last day included. The other days get an
    // empty string, which keeps each label at the index of its day.
    const bool labelled = (static_cast<int>(i) + 1) % interval == 0;
    xLabels.push_back(labelled ? LocalizeDate(tracks[i].GetDate()) : std::string());
  }
  lineChart->SetXLabels(std::move(xLabels));
  std::vector<std::string> yLabels;
  for (const char* key : kDifficultyKeys)
    yLabels.push_back(Morvane::Utils::StringEx::ToTitleCase(Localize(key)));
  lineChart->SetYLabels(std::move(yLabels));
}

void StatisticsView::ConfigurePieChart(const std::vector<Domain::Tracks::DailyTrack>& tracks) {
  std::vector<std::string> texts;
  for (const auto& track : tracks) {
    for (const auto& tag : track.GetTags(pieChartType_)) texts.push_back(tag->Localize());
  }
  // Counts picks, not days: a day with three feelings adds three. It is taken before the
  // placeholder slice is added, so an empty period reports 0.
  pieChartEntries->SetText(
      LocalizationService::GetPluralText("entries_x", static_cast<std::int64_t>(texts.size())));

  std::vector<Engine::PieEntry> set;
  if (texts.empty()) {
    NoData(set);
  } else {
    // Slices by display text, so a custom tag named like a built-in one joins its slice; in the
    // order the texts were first met.
    std::map<std::string, size_t> slice;
    for (const std::string& text : texts) {
      // The map holds each text's index in the set, and set.size() is the index a new slice is
      // about to get. For Calm, Sad, Calm, the first two are added at 0 and 1 and the third finds
      // index 0, which gives Calm 2 and Sad 1.
      auto [it, added] = slice.try_emplace(text, set.size());
      // The slice starts at 0 because the next line counts this first pick as well. Its colour is
      // drawn anew at each rebuild.
      if (added) set.push_back({0, text, Morvane::Utils::RandomUtils::RandomColor()});
      set[it->second].value += 1;
    }
  }
  pieChart->SetEntries(std::move(set));
  pieChart->NotifyDataSetChanged();
}

int StatisticsView::GetInterval() const {
  switch (days_) {
    case 30: return 6;
    case 90: return 18;
    default: return 1;
  }
}

std::string StatisticsView::Localize(const std::string& key) {
  return LocalizationService::GetText(key);
}

std::string StatisticsView::LocalizeDate(const Morvane::Utils::DateTime& date) {
  return DifficultyChart::LocalizeDate(date);
}

void StatisticsView::NoData(std::vector<Engine::PieEntry>& set) {
  // The value only has to be above zero: as the sole slice it fills the whole pie.
  set.push_back({1, LocalizationService::GetText("no_data"), Engine::Color{0.5f, 0.5f, 0.5f, 1}});
}

void StatisticsView::Share() const {
  Infra::Providers::ActionProvider::ShareContent()->Execute(std::nullopt, "statistics").Subscribe();
}

void StatisticsView::Back() const { Infra::Providers::NavigationProvider::Back(); }

}  // namespace Application::Core::View::Screens::Statistics
