/*
 * Holds the shared look and date format of the difficulty line. MakeDataSet only builds a value;
 * nothing reaches a chart until that value is passed to Show.
 */
#include "app/widgets/analytics/DifficultyChart.h"

#include "libs/localizations/LocalizationService.h"
#include "libs/utils/StringEx.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Widgets::Analytics {

Engine::LineDataSet DifficultyChart::MakeDataSet(
    const std::vector<Domain::Tracks::DailyTrack>& tracks) {
  Engine::LineDataSet set;
  set.entries.reserve(tracks.size());
  for (size_t i = 0; i < tracks.size(); ++i) {
    // x is the position in the list, not the date, so missing days leave no gap: three tracks land
    // at 0, 1 and 2 whatever their dates.
    set.entries.push_back({static_cast<float>(i), static_cast<float>(tracks[i].GetDifficulty())});
  }
  set.lineColor = Engine::Theme::White;
  set.fillColor = Engine::Color{0.8867924f, 0.74f, 0.74f, 0.19f};
  set.lineWidth = 3;
  set.drawFilled = true;
  set.cubicBezier = true;
  return set;
}

// The set is taken by value, so a caller can keep its own and pass it again later.
void DifficultyChart::Show(Engine::LineChart& chart, Engine::LineDataSet dataSet) {
  chart.ClearDataSets();
  chart.AddDataSet(std::move(dataSet));
  chart.NotifyDataSetChanged();
}

std::string DifficultyChart::LocalizeDate(const Morvane::Utils::DateTime& date) {
  using Morvane::Localizations::LocalizationService;
  const int day = date.Day();
  std::string digits = std::to_string(day);
  // The digits serve as a lookup key with two places: 5 becomes "05", while 12 stays "12".
  if (day < 10) digits.insert(0, 1, '0');
  return Morvane::Utils::StringEx::ToTitleCase(
             LocalizationService::GetText(Morvane::Utils::MonthName(date.Month()) + "_short")) +
         " " + LocalizationService::GetText(digits);
}

}  // namespace Application::Core::View::Widgets::Analytics
