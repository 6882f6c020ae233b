#pragma once

#include <string>
#include <vector>

#include "app/domain/tracks/DailyTrack.h"
#include "core/time/DateTime.h"
#include "platform/engine/widgets/LineChart.h"

namespace Application::Core::View::Widgets::Analytics {

// What the statistics screen and its home panel share about the difficulty line: its look (a
// white smoothed line over a faint warm fill, on the Tide card) and the short date under a day.
class DifficultyChart {
 public:
  // One entry (position, difficulty 0-4) per track, in order.
  static Engine::LineDataSet MakeDataSet(const std::vector<Domain::Tracks::DailyTrack>& tracks);
  // Replaces the chart's data sets by `dataSet` and redraws it.
  static void Show(Engine::LineChart& chart, Engine::LineDataSet dataSet);
  // "Mar 05": the short month word and the two-digit day, looked up as keys.
  static std::string LocalizeDate(const Morvane::Utils::DateTime& date);
};

}  // namespace Application::Core::View::Widgets::Analytics
