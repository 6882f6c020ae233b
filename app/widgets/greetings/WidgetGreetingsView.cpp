/*
 * Picks one of three localized greetings by hour and writes it to the label on show. GetMessage()
 * supplies the current hour and GetMessage(int) chooses, so a given hour can be tried without the
 * clock.
 */
#include "app/widgets/greetings/WidgetGreetingsView.h"

#include "core/time/DateTime.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/engine/Label.h"

namespace Application::Core::View::Widgets::Greetings {

using Morvane::Localizations::LocalizationService;

void WidgetGreetingsView::OnShow() {
  if (greetingsText != nullptr) greetingsText->SetText(GetMessage());
}

std::string WidgetGreetingsView::GetMessage() {
  return GetMessage(Morvane::Utils::DateTime::Now().Hour());
}

std::string WidgetGreetingsView::GetMessage(int hour) {
  if (hour >= 6 && hour < 12) return GoodMorning();
  if (hour >= 12 && hour < 18) return GoodAfternoon();
  // Takes 18 to 23 and 0 to 5, and also any number outside the day, such as 24 or -1.
  return GoodEvening();
}

std::string WidgetGreetingsView::GoodMorning() {
  return LocalizationService::GetText("greetings_good_morning");
}

std::string WidgetGreetingsView::GoodAfternoon() {
  return LocalizationService::GetText("greetings_good_afternoon");
}

std::string WidgetGreetingsView::GoodEvening() {
  return LocalizationService::GetText("greetings_good_evening");
}

}  // namespace Application::Core::View::Widgets::Greetings
