/*
 * Stands in for an analytics backend by keeping logged events in memory. A test shares one
 * recorder with the service built around it and runs the code under test. It then reads the events
 * back through its own pointer.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/analytics/AnalyticsService.h"
#include "libs/analytics/EventLogger.h"
#include "libs/utils/Properties.h"

namespace Tidewell::Testing {

// Keeps every analytics event with its properties, for checking what the lock reports.
class RecordedEvents final : public Morvane::Analytics::EventLogger {
 public:
  struct Event {
    std::string name;
    Morvane::Utils::Properties properties;
  };

  bool IsSampled() const override { return true; }
  void SetScreen(const std::string&) override {}
  // Sampled events are dropped, so checks on the recorded list see only what came through
  // LogEvent.
  void SampleEvent(const std::string&, const std::optional<Morvane::Utils::Properties>&) override {}
  void LogEvent(const std::string& name,
                const std::optional<Morvane::Utils::Properties>& properties) override {
    // A missing property set is stored as an empty one, so readers need no check for it.
    events.push_back({name, properties.value_or(Morvane::Utils::Properties())});
  }
  void SetProperties(const Morvane::Utils::Properties&) override {}
  void SetProperty(const std::string&, bool) override {}
  void SetProperty(const std::string&, const std::string&) override {}
  void SetProperty(const std::string&, const Morvane::Utils::DateTime&) override {}
  void SetProperty(const std::string&, const std::vector<std::string>&) override {}

  // The events of one name, in order (the service's own "open_app" is left out this way).
  std::vector<Event> Named(const std::string& name) const {
    // Copies are returned, so the result stays valid when later events make the vector grow.
    std::vector<Event> found;
    for (const Event& event : events) {
      if (event.name == name) found.push_back(event);
    }
    return found;
  }

  static std::shared_ptr<Morvane::Analytics::AnalyticsService> Service(
      std::shared_ptr<RecordedEvents> events) {
    return std::make_shared<Morvane::Analytics::AnalyticsService>(
        std::vector<std::shared_ptr<Morvane::Analytics::EventLogger>>{std::move(events)}, false);
  }

  std::vector<Event> events;
};

}  // namespace Tidewell::Testing
