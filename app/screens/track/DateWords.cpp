/*
 * Turns a date into localized words by building a phrase key from its weekday or month name,
 * looking it up and title-casing the result; the day number is formatted without a lookup.
 */
#include "app/screens/track/DateWords.h"

#include <cstdio>

#include "libs/localizations/LocalizationService.h"
#include "libs/utils/StringEx.h"

namespace Application::Core::View::Screens::Track {

using Morvane::Localizations::LocalizationService;
using Morvane::Utils::StringEx;

std::string DateWords::Weekday(const Morvane::Utils::DateTime& date) {
  return StringEx::ToTitleCase(
      LocalizationService::GetText(Morvane::Utils::DayOfWeekName(date.DayOfWeek()) + "_long"));
}

std::string DateWords::Month(const Morvane::Utils::DateTime& date) {
  return StringEx::ToTitleCase(
      LocalizationService::GetText(Morvane::Utils::MonthName(date.Month()) + "_long"));
}

std::string DateWords::TwoDigitDay(const Morvane::Utils::DateTime& date) {
  // Two digits and the terminator fit in four bytes; day 5 becomes "05".
  char digits[4];
  std::snprintf(digits, sizeof digits, "%02d", date.Day());
  return digits;
}

}  // namespace Application::Core::View::Screens::Track
