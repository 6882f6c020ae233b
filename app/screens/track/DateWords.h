#pragma once

#include <string>

#include "core/time/DateTime.h"

namespace Application::Core::View::Screens::Track {

// Dates in words of the current language, built from the phrase table's day and month keys so
// that every language orders the same parts the same way.
class DateWords {
 public:
  // The title-cased text of "<English weekday>_long" ("Tuesday_long").
  static std::string Weekday(const Morvane::Utils::DateTime& date);
  // The title-cased text of "<English month>_long" ("March_long").
  static std::string Month(const Morvane::Utils::DateTime& date);
  // The day of the month as two digits ("05").
  static std::string TwoDigitDay(const Morvane::Utils::DateTime& date);
};

}  // namespace Application::Core::View::Screens::Track
