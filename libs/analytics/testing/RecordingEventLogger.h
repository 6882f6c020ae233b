#pragma once

#include <optional>
#include <string>
#include <vector>

#include "libs/analytics/EventLogger.h"

namespace Morvane::Analytics::Testing {

// Keeps every event logged through it, in order, for tests. Sampled events, the screen and user
// properties are accepted and dropped: the tests that use it check what the user did.
class RecordingEventLogger : public EventLogger {
 public:
  struct Event {
    std::string name;
    std::optional<Utils::Properties> properties;
  };
  std::vector<Event> events;

  // The text property `property` of every event called `name`, in order; `missing` stands for
  // an event without it.
  std::vector<std::string> TextsOf(const std::string& name, const std::string& property,
                                   const std::string& missing = "") const {
    std::vector<std::string> texts;
    for (const Event& event : events) {
      if (event.name != name) continue;
      const std::string* text =
          event.properties ? event.properties->Get<std::string>(property) : nullptr;
      texts.push_back(text ? *text : missing);
    }
    return texts;
  }

  bool IsSampled() const override { return true; }
  void SetScreen(const std::string&) override {}
  void SampleEvent(const std::string&, const std::optional<Utils::Properties>&) override {}
  void LogEvent(const std::string& name,
                const std::optional<Utils::Properties>& properties) override {
    events.push_back({name, properties});
  }
  void SetProperties(const Utils::Properties&) override {}
  void SetProperty(const std::string&, bool) override {}
  void SetProperty(const std::string&, const std::string&) override {}
  void SetProperty(const std::string&, const Utils::DateTime&) override {}
  void SetProperty(const std::string&, const std::vector<std::string>&) override {}
};

}  // namespace Morvane::Analytics::Testing
