/*
 * Feeds the chart on the home statistics card from the latest tracks. OnCreate checks the layout
 * fields and prepares dataSet_; each show then empties it, restores its style, reads the tracks
 * again, refills it and subscribes the "more" button. dataSet_ is the component's own copy, so
 * changes to it reach the chart only through DifficultyChart::Show.
 */
#include "app/widgets/analytics/WidgetPanelAnalyticsView.h"

#include <stdexcept>

#include "app/infra/providers/NavigationProvider.h"
#include "app/widgets/analytics/DifficultyChart.h"
#include "app/widgets/journal/TrackReads.h"

namespace Application::Core::View::Widgets::Analytics {

void WidgetPanelAnalyticsView::OnCreate() {
  if (!lineChart || !moreButton)
    throw std::logic_error("WidgetPanelAnalyticsView is missing a layout field");
  dataSet_ = DifficultyChart::MakeDataSet({});
}

void WidgetPanelAnalyticsView::OnShow() {
  ClearChart();
  ConfigureChart();
  CreateValues(GetLastTracks());
  OnMore();
}

void WidgetPanelAnalyticsView::ClearChart() {
  // AddValue only appends, so without this a second show would add the new tracks behind the old
  // ones.
  dataSet_.entries.clear();
  DifficultyChart::Show(*lineChart, dataSet_);
}

void WidgetPanelAnalyticsView::ConfigureChart() {
  // An empty track list yields a set with nothing but the style. Its fields are copied one by one,
  // which leaves dataSet_.entries alone.
  const Engine::LineDataSet style = DifficultyChart::MakeDataSet({});
  dataSet_.lineColor = style.lineColor;
  dataSet_.fillColor = style.fillColor;
  dataSet_.lineWidth = style.lineWidth;
  dataSet_.drawFilled = style.drawFilled;
  dataSet_.cubicBezier = style.cubicBezier;
  lineChart->SetXLabelCount(Days);
}

std::vector<Domain::Tracks::DailyTrack> WidgetPanelAnalyticsView::GetLastTracks() const {
  return Widgets::Journal::TrackReads::LastTracks(Days);
}

void WidgetPanelAnalyticsView::CreateValues(const std::vector<Domain::Tracks::DailyTrack>& tracks) {
  // The index becomes the entry's x, and SetDays adds its labels in the same order, so the label
  // at index 3 belongs to the entry at x 3.
  for (size_t i = 0; i < tracks.size(); ++i) AddValue(static_cast<int>(i), tracks[i]);
  SetLabels();
  SetDays(tracks);
  DifficultyChart::Show(*lineChart, dataSet_);
}

void WidgetPanelAnalyticsView::AddValue(int i, const Domain::Tracks::DailyTrack& track) {
  dataSet_.entries.push_back({static_cast<float>(i), static_cast<float>(track.GetDifficulty())});
}

void WidgetPanelAnalyticsView::SetLabels() { lineChart->SetYLabels({}); }

void WidgetPanelAnalyticsView::SetDays(const std::vector<Domain::Tracks::DailyTrack>& tracks) {
  std::vector<std::string> labels;
  labels.reserve(tracks.size());
  for (const auto& track : tracks) labels.push_back(LocalizeDate(track.GetDate()));
  lineChart->SetXLabels(std::move(labels));
}

std::string WidgetPanelAnalyticsView::LocalizeDate(const Morvane::Utils::DateTime& date) {
  return DifficultyChart::LocalizeDate(date);
}

void WidgetPanelAnalyticsView::OnMore() {
  // The subscription is held only while the card is shown, so OnShow has to make it again each
  // time.
  OwnWhileShown(moreButton->OnClick().Subscribe([this] { OpenAnalytics(); }));
}

void WidgetPanelAnalyticsView::OpenAnalytics() const {
  Infra::Providers::NavigationProvider::Statistics();
}

}  // namespace Application::Core::View::Widgets::Analytics
