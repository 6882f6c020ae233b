#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/time/DateTime.h"
#include "libs/utils/Properties.h"

namespace Morvane::Analytics {

// One analytics service as AnalyticsService sees it. Calls come from the main thread and never
// fail towards the caller.
class EventLogger {
 public:
  virtual ~EventLogger() = default;

  virtual bool IsSampled() const = 0;
  virtual void SetScreen(const std::string& name) = 0;
  virtual void SampleEvent(const std::string& name,
                           const std::optional<Utils::Properties>& properties) = 0;
  virtual void LogEvent(const std::string& name,
                        const std::optional<Utils::Properties>& properties) = 0;
  // Purchases are not part of this app; loggers accept the call and ignore it.
  virtual void LogRevenue(const std::string& /*productId*/, double /*price*/, int /*quantity*/) {}
  virtual void SetProperties(const Utils::Properties& properties) = 0;
  virtual void SetProperty(const std::string& property, bool value) = 0;
  virtual void SetProperty(const std::string& property, const std::string& value) = 0;
  virtual void SetProperty(const std::string& property, const Utils::DateTime& value) = 0;
  virtual void SetProperty(const std::string& property, const std::vector<std::string>& value) = 0;
};

}  // namespace Morvane::Analytics
