#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/analytics/EventLogger.h"

namespace Morvane::Analytics {

// The one front of analytics: every call fans out to the loggers in their order. Creating it
// counts an app opening ("open_app") and, on the first start on the device, "first_open_app"
// with the user property "first_open_app_time"; each logger then learns whether it samples.
// In a development run every call, the creation's included, does nothing.
class AnalyticsService {
 public:
  AnalyticsService(std::vector<std::shared_ptr<EventLogger>> loggers, bool development);

  void LogEvent(const std::string& name,
                const std::optional<Utils::Properties>& properties = std::nullopt);
  // Reaches only the loggers that sample this device.
  void SampleEvent(const std::string& name,
                   const std::optional<Utils::Properties>& properties = std::nullopt);
  void SetScreen(const std::string& name);
  void SetProperties(const Utils::Properties& properties);
  void SetProperty(const std::string& property, bool value);
  void SetProperty(const std::string& property, const std::string& value);
  void SetProperty(const std::string& property, const char* value) {
    SetProperty(property, std::string(value));
  }
  void SetProperty(const std::string& property, const Utils::DateTime& value);
  void SetProperty(const std::string& property, const std::vector<std::string>& value);
  bool IsSampled() const { return true; }

 private:
  template <typename Call>
  void ForEach(Call&& call);

  std::vector<std::shared_ptr<EventLogger>> loggers_;
  bool development_;
};

}  // namespace Morvane::Analytics
