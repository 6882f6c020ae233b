/*
 * Looks up the localised subjects once at creation, then on every show puts a randomly chosen one
 * into the localised sentence.
 */
#include "app/screens/activities/draw/DrawView.h"

#include <stdexcept>

#include "libs/localizations/LocalizationService.h"
#include "libs/utils/RandomUtils.h"

namespace Application::Core::View::Screens::Activities::Draw {

using Morvane::Localizations::LocalizationService;

void DrawView::OnCreate() {
  if (!drawingText) throw std::logic_error("DrawView has no drawingText");
  // Emptied first, so that running OnCreate again would not list each subject twice.
  drawings_.clear();
  for (const char* key : kSubjectKeys) drawings_.push_back(LocalizationService::GetText(key));
}

void DrawView::OnShow() {
  drawingText->SetText(LocalizationService::GetText(
      "draw_a_x", Morvane::Utils::RandomUtils::RandomElement(drawings_)));
}

}  // namespace Application::Core::View::Screens::Activities::Draw
