/*
 * Filters events by the collection switch, queues them as JSON lines in memory and posts them in
 * batches. LogEvent decides at queue time whether an event is kept, while user properties are read
 * only when EncodeBatch builds a request. mutex_ guards the switch and the properties, because
 * callers write them while the uploader may be encoding.
 */
#include "platform/analytics/MeasurementProtocolTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Platform {
namespace {

std::string Escape(const std::string& text) {
  // curl allocates the result and returns null on failure, which becomes an empty string here. The
  // text is copied before curl_free releases it, and curl_free accepts null.
  char* escaped = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
  std::string result = escaped != nullptr ? escaped : "";
  curl_free(escaped);
  return result;
}

}  // namespace

MeasurementProtocolTransport::MeasurementProtocolTransport(Config config,
                                                           std::shared_ptr<HttpClient> client)
    : config_(std::move(config)) {
  // Either value missing leaves uploader_ null, which makes Available false and LogEvent do
  // nothing.
  if (config_.measurementId.empty() || config_.apiSecret.empty()) return;
  // Without a file the queue lives in memory, so unsent events end with the process.
  queue_ = std::make_shared<DurableQueue>(std::nullopt);
  config_.upload.name = "app analytics";
  // The protocol takes at most 25 events per request.
  config_.upload.batchSize = std::min<std::size_t>(config_.upload.batchSize, 25);
  uploader_ = std::make_unique<BatchUploader>(
      queue_, std::move(client),
      [this](const std::vector<std::string>& lines) { return EncodeBatch(lines); }, config_.upload);
}

// Turning collection off stops new events only; those already queued are still sent.
void MeasurementProtocolTransport::SetCollectionEnabled(bool enabled) {
  std::lock_guard lock(mutex_);
  enabled_ = enabled;
}

void MeasurementProtocolTransport::LogEvent(const std::string& name,
                                            const std::string& parametersJson) {
  if (!uploader_) return;
  {
    // The lock covers just the flag check, so encoding and queueing run without it.
    std::lock_guard lock(mutex_);
    if (!enabled_) return;
  }
  nlohmann::ordered_json event;
  event["name"] = name;
  nlohmann::json params = nlohmann::json::parse(parametersJson, nullptr, false);
  event["params"] = params.is_object() ? params : nlohmann::json::object();
  queue_->Append(event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  uploader_->Wake();
}

// Properties are stored even while collection is off, and a later value replaces an earlier one. A
// change also applies to events queued before it but not yet encoded.
void MeasurementProtocolTransport::SetUserProperty(const std::string& name,
                                                   const std::string& value) {
  std::lock_guard lock(mutex_);
  userProperties_[name] = value;
}

void MeasurementProtocolTransport::LogScreenView(const std::string& screenName) {
  LogEvent("screen_view", nlohmann::json({{"screen_name", screenName}}).dump());
}

bool MeasurementProtocolTransport::WaitUntilSent(std::chrono::milliseconds limit) {
  // Without an uploader nothing can be pending, so the wait succeeds at once.
  return !uploader_ || uploader_->WaitUntilEmpty(limit);
}

HttpRequest MeasurementProtocolTransport::EncodeBatch(const std::vector<std::string>& lines) const {
  nlohmann::ordered_json body;
  body["client_id"] = config_.clientId;
  nlohmann::ordered_json properties = nlohmann::ordered_json::object();
  {
    std::lock_guard lock(mutex_);
    // The doubled braces make an object such as {"value":"gold"}; single braces would make a
    // two-element array.
    for (const auto& [name, value] : userProperties_) properties[name] = {{"value", value}};
  }
  body["user_properties"] = properties;
  body["events"] = nlohmann::ordered_json::array();
  // Each line was dumped by LogEvent, so it parses back into the same event.
  for (const std::string& line : lines)
    body["events"].push_back(nlohmann::ordered_json::parse(line));
  HttpRequest request;
  request.method = "POST";
  request.url = config_.endpoint + "?measurement_id=" + Escape(config_.measurementId) +
                "&api_secret=" + Escape(config_.apiSecret);
  request.headers = {{"Content-Type", "application/json"}};
  request.body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  request.timeoutSeconds = 10;
  return request;
}

}  // namespace Platform
