/*
 * Passes each analytics call on to the loggers and reports the app opening during construction.
 * The public methods go through ForEach, which holds the development check, so they need none
 * themselves. The constructor also walks the loggers directly and therefore makes that check on
 * its own.
 */
#include "libs/analytics/AnalyticsService.h"

#include "libs/analytics/FirstOpenAppTimeRepository.h"

namespace Morvane::Analytics {

AnalyticsService::AnalyticsService(std::vector<std::shared_ptr<EventLogger>> loggers,
                                   bool development)
    : loggers_(std::move(loggers)), development_(development) {
  // Without this return a development run would still reach the loggers through the last loop, and
  // would save a first-open time.
  if (development_) return;
  LogEvent("open_app");
  if (FirstOpenAppTimeRepository::IsFirstOpenApp()) {
    LogEvent("first_open_app");
    // The time is saved only after IsFirstOpenApp() has answered, and the value returned by the
    // save is what the loggers receive.
    SetProperty("first_open_app_time", FirstOpenAppTimeRepository::SaveFirsOpenAppTime());
  }
  // Each logger gets its own answer, which the public SetProperty cannot do because it sends one
  // value to them all.
  for (const auto& logger : loggers_) logger->SetProperty("is_sampled", logger->IsSampled());
}

// The template is defined in this source file, which is enough while its callers are here too; a
// call from another file would not link. The pointers in loggers_ must not be null, as they are
// dereferenced unchecked.
template <typename Call>
void AnalyticsService::ForEach(Call&& call) {
  if (development_) return;
  for (const auto& logger : loggers_) call(*logger);
}

void AnalyticsService::LogEvent(const std::string& name,
                                const std::optional<Utils::Properties>& properties) {
  ForEach([&](EventLogger& logger) { logger.LogEvent(name, properties); });
}

void AnalyticsService::SampleEvent(const std::string& name,
                                   const std::optional<Utils::Properties>& properties) {
  ForEach([&](EventLogger& logger) {
    // The decision is made per logger, so one event may reach some of them and not others.
    if (logger.IsSampled()) logger.SampleEvent(name, properties);
  });
}

void AnalyticsService::SetScreen(const std::string& name) {
  ForEach([&](EventLogger& logger) { logger.SetScreen(name); });
}

void AnalyticsService::SetProperties(const Utils::Properties& properties) {
  ForEach([&](EventLogger& logger) { logger.SetProperties(properties); });
}

void AnalyticsService::SetProperty(const std::string& property, bool value) {
  ForEach([&](EventLogger& logger) { logger.SetProperty(property, value); });
}

// String literals get here through the const char* overload in the header. Without it they would
// pick the bool overload, since a pointer converts to bool in preference to std::string.
void AnalyticsService::SetProperty(const std::string& property, const std::string& value) {
  ForEach([&](EventLogger& logger) { logger.SetProperty(property, value); });
}

void AnalyticsService::SetProperty(const std::string& property, const Utils::DateTime& value) {
  ForEach([&](EventLogger& logger) { logger.SetProperty(property, value); });
}

void AnalyticsService::SetProperty(const std::string& property,
                                   const std::vector<std::string>& value) {
  ForEach([&](EventLogger& logger) { logger.SetProperty(property, value); });
}

}  // namespace Morvane::Analytics
