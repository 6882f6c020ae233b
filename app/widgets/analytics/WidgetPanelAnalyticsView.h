#pragma once

#include <string>
#include <vector>

#include "app/domain/tracks/DailyTrack.h"
#include "core/time/DateTime.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/widgets/LineChart.h"

namespace Application::Core::View::Widgets::Analytics {

// The statistics card on home: the difficulty line of the last seven days with a date under
// every day and no difficulty names, and a "more" button into the statistics screen.
class WidgetPanelAnalyticsView : public Engine::Component {
 public:
  static constexpr int Days = 7;

  // Template fields.
  Engine::LineChart* lineChart = nullptr;
  Engine::Button* moreButton = nullptr;

  void ClearChart();
  void ConfigureChart();
  std::vector<Domain::Tracks::DailyTrack> GetLastTracks() const;
  void AddValue(int i, const Domain::Tracks::DailyTrack& track);
  void SetLabels();
  void SetDays(const std::vector<Domain::Tracks::DailyTrack>& tracks);
  void CreateValues(const std::vector<Domain::Tracks::DailyTrack>& tracks);
  static std::string LocalizeDate(const Morvane::Utils::DateTime& date);
  void OnMore();
  void OpenAnalytics() const;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  Engine::LineDataSet dataSet_;
};

}  // namespace Application::Core::View::Widgets::Analytics
