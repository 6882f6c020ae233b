#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "libs/analytics/EventLogger.h"
#include "platform/analytics/AppAnalyticsTransport.h"

namespace Morvane::Analytics {

// The app-analytics service. Until that service reports that it is ready, every call waits in
// one process-wide queue; Ready() runs the queue in the order of the calls and lets later calls
// through at once. If readiness never comes, nothing is ever sent. Main thread only.
class FirebaseEventLogger : public EventLogger {
 public:
  explicit FirebaseEventLogger(std::shared_ptr<Platform::AppAnalyticsTransport> transport);

  bool IsSampled() const override { return true; }
  void SetScreen(const std::string& name) override;
  void SampleEvent(const std::string& name,
                   const std::optional<Utils::Properties>& properties) override;
  void LogEvent(const std::string& name,
                const std::optional<Utils::Properties>& properties) override;
  void SetProperties(const Utils::Properties& properties) override;
  void SetProperty(const std::string& property, bool value) override;
  void SetProperty(const std::string& property, const std::string& value) override;
  void SetProperty(const std::string& property, const Utils::DateTime& value) override;
  void SetProperty(const std::string& property, const std::vector<std::string>& value) override;

  // The service is ready: runs what waited, in order, and every later call at once.
  static void Ready();
  static bool IsReady();
  static std::size_t PendingCount();
  // For tests: not ready again, nothing queued.
  static void Reset();

  // Event parameters: bool as "True"/"False", integers and doubles as numbers, strings as they
  // are, anything else as its text. No properties, no parameters: "{}".
  static std::string Parameters(const std::optional<Utils::Properties>& properties);
  // A user property's text: a date as Unix seconds, a list joined with ",", a bool as
  // "True"/"False", anything else as its text.
  static std::string PropertyText(const Utils::Properties::Value& value);

 private:
  void Defer(std::function<void()> action);

  std::shared_ptr<Platform::AppAnalyticsTransport> transport_;
};

}  // namespace Morvane::Analytics
