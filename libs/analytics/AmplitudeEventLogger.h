#pragma once

#include <cstdint>
#include <memory>

#include "libs/analytics/EventLogger.h"
#include "platform/analytics/EventAnalyticsTransport.h"

namespace Morvane::Analytics {

// The event-analytics service. Each event carries the device id, the time, the session (one per
// launch, named by its start in milliseconds, as the service's own clients count sessions) and
// a fresh insert id, so a batch sent twice after a lost answer is counted once. User properties
// go as an "$identify" event that sets them. The transport was built with the API key; this
// class never sees it.
class AmplitudeEventLogger : public EventLogger {
 public:
  // Sampled when the device's number modulo 100 is below `samplePercentage`.
  AmplitudeEventLogger(std::shared_ptr<Platform::EventAnalyticsTransport> transport,
                       int samplePercentage);

  bool IsSampled() const override { return isSampled_; }
  void SetScreen(const std::string&) override {}
  void SampleEvent(const std::string& name,
                   const std::optional<Utils::Properties>& properties) override;
  void LogEvent(const std::string& name,
                const std::optional<Utils::Properties>& properties) override;
  void SetProperties(const Utils::Properties& properties) override;
  void SetProperty(const std::string& property, bool value) override;
  void SetProperty(const std::string& property, const std::string& value) override;
  void SetProperty(const std::string& property, const Utils::DateTime& value) override;
  void SetProperty(const std::string& property, const std::vector<std::string>& value) override;

 private:
  void Send(const std::string& type, const std::string& eventProperties,
            const std::string& userProperties);

  std::shared_ptr<Platform::EventAnalyticsTransport> transport_;
  bool isSampled_;
  std::string deviceId_;
  std::int64_t sessionId_;
};

}  // namespace Morvane::Analytics
