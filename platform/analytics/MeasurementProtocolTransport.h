#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/analytics/AppAnalyticsTransport.h"
#include "platform/analytics/BatchUploader.h"

namespace Platform {

// The desktop form of the app-analytics service: events go as Measurement Protocol batches,
//   POST endpoint?measurement_id=...&api_secret=...
//        {"client_id":"...","user_properties":{"name":{"value":"..."}},"events":[{"name":...,
//         "params":{...}}]}
// with the user properties set so far. It is available only when both the measurement id and
// the API secret are set; the secret appears only in the request in flight, never in a log line.
// Until collection is enabled, events are dropped, as the phone clients do.
class MeasurementProtocolTransport : public AppAnalyticsTransport {
 public:
  struct Config {
    std::string measurementId;
    std::string apiSecret;
    std::string endpoint;
    std::string clientId;
    BatchUploader::Options upload;
  };

  MeasurementProtocolTransport(Config config, std::shared_ptr<HttpClient> client);

  bool Available() const override { return uploader_ != nullptr; }
  void SetCollectionEnabled(bool enabled) override;
  void LogEvent(const std::string& name, const std::string& parametersJson) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void LogScreenView(const std::string& screenName) override;

  bool WaitUntilSent(std::chrono::milliseconds limit);

 private:
  HttpRequest EncodeBatch(const std::vector<std::string>& lines) const;

  Config config_;
  mutable std::mutex mutex_;
  bool enabled_ = false;
  std::map<std::string, std::string> userProperties_;
  std::shared_ptr<DurableQueue> queue_;
  std::unique_ptr<BatchUploader> uploader_;
};

}  // namespace Platform
