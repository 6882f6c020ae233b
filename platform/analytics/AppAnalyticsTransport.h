#pragma once

#include <string>

namespace Platform {

// Carries events and user properties to the app-analytics service (the one whose client also
// brings remote configuration and links on phones). Parameters are a JSON object text whose
// values are strings or numbers.
class AppAnalyticsTransport {
 public:
  virtual ~AppAnalyticsTransport() = default;
  // Whether the service can be used at all on this device; false leaves every module
  // "not available".
  virtual bool Available() const = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, const std::string& parametersJson) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  // The service's standard screen-view event.
  virtual void LogScreenView(const std::string& screenName) = 0;
};

}  // namespace Platform
