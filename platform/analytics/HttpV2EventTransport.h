#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/analytics/BatchUploader.h"
#include "platform/analytics/EventAnalyticsTransport.h"

namespace Platform {

// Sends events to the event-analytics service's HTTP V2 batch API:
//   POST endpoint  {"api_key":"...","events":[{"device_id":...,"event_type":...,
//                   "event_properties":{...},"user_properties":{...},"time":ms,
//                   "session_id":ms,"insert_id":"..."}, ...]}
// Events wait in a queue file in the data folder until the service accepted them, so they
// survive an unreachable network and a closed app. Send only stages the event; the upload
// thread writes it to the file before its next attempt, so the main thread never waits on the
// disk or the network. The API key is added only to the request in
// flight, never to the queue file or a log line.
//
// Without an API key nothing is queued and no request is ever made.
class HttpV2EventTransport : public EventAnalyticsTransport {
 public:
  static constexpr const char* kQueueFileName = "analytics-events.jsonl";

  struct Config {
    std::string apiKey;
    std::string endpoint;
    // Folder of the queue file; nullopt keeps the queue in memory.
    std::optional<std::filesystem::path> dataFolder;
    BatchUploader::Options upload;
  };

  HttpV2EventTransport(Config config, std::shared_ptr<HttpClient> client);

  void Send(const AnalyticsEventRecord& event) override;

  // For tests and an orderly exit: waits until every queued event was accepted.
  bool WaitUntilSent(std::chrono::milliseconds limit);
  std::size_t QueuedCount() const;

  // The JSON object of one event, as it stands in the queue file and the batch.
  static std::string EncodeEvent(const AnalyticsEventRecord& event);

 private:
  HttpRequest EncodeBatch(const std::vector<std::string>& lines) const;

  Config config_;
  std::shared_ptr<DurableQueue> queue_;
  std::unique_ptr<BatchUploader> uploader_;
};

}  // namespace Platform
