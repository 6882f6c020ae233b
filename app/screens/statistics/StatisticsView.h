#pragma once

#include <string>
#include <vector>

#include "app/domain/tracks/DailyTrack.h"
#include "app/widgets/tags/TagView.h"
#include "core/time/DateTime.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Label.h"
#include "platform/engine/widgets/LineChart.h"
#include "platform/engine/widgets/PieChart.h"

namespace Application::Core::View::Screens::Statistics {

// The statistics screen: over the last 7, 30 or 90 days, a line of each day's difficulty and a
// pie of how often each feeling (or each concern) was picked. Both charts are rebuilt from the
// stored check-ins on every change of period or kind; nothing is kept between visits, so every
// visit starts at 7 days and feelings.
class StatisticsView : public Engine::Component {
 public:
  // Template fields.
  Engine::Button* shareButton = nullptr;
  Engine::LineChart* lineChart = nullptr;
  Engine::PieChart* pieChart = nullptr;
  Engine::Label* pieChartEntries = nullptr;
  Widgets::Tags::TagView* last7DaysButton = nullptr;
  Widgets::Tags::TagView* last30DaysButton = nullptr;
  Widgets::Tags::TagView* last90DaysButton = nullptr;
  Widgets::Tags::TagView* feelingsButton = nullptr;
  Widgets::Tags::TagView* concernsButton = nullptr;

  void SelectDays(Widgets::Tags::TagView* selected, int days);
  void SelectFeelings();
  void SelectConcerns();
  void ConfigureLineChart();
  void ConfigurePieChart();
  // The same from tracks already read (the last `Days()` days, oldest first).
  void ConfigureLineChart(const std::vector<Domain::Tracks::DailyTrack>& tracks);
  void ConfigurePieChart(const std::vector<Domain::Tracks::DailyTrack>& tracks);
  void Refresh();
  // Every how many days the line has a date under it: 1 for 7 days, 6 for 30, 18 for 90.
  int GetInterval() const;
  static std::string Localize(const std::string& key);
  static std::string LocalizeDate(const Morvane::Utils::DateTime& date);
  // The lone grey slice of a period with nothing to count.
  static void NoData(std::vector<Engine::PieEntry>& set);
  void Share() const;
  void Back() const;

  int Days() const { return days_; }
  const std::string& PieChartType() const { return pieChartType_; }

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  int days_ = 7;
  std::string pieChartType_ = "feeling";
};

}  // namespace Application::Core::View::Screens::Statistics
