/*
 * Turns each event into one line of JSON, queues it, and lets a batch uploader take lines from
 * that queue and post them. Send appends and wakes; the uploader calls back into EncodeBatch,
 * which wraps the stored lines with the API key. A null uploader_ is the off state that sending
 * and waiting check for.
 */
#include "platform/analytics/HttpV2EventTransport.h"

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

// A property text that is not a JSON object (it never is when our logger made it) is sent as
// an empty object rather than breaking the whole batch.
nlohmann::json ObjectOrEmpty(const std::string& text) {
  // With exceptions turned off, malformed text yields a discarded value, which fails is_object
  // just as an array or a number does.
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  return value.is_object() ? value : nlohmann::json::object();
}

}  // namespace

HttpV2EventTransport::HttpV2EventTransport(Config config, std::shared_ptr<HttpClient> client)
    : config_(std::move(config)) {
  if (config_.apiKey.empty()) return;
  std::optional<std::filesystem::path> file;
  if (config_.dataFolder) file = *config_.dataFolder / kQueueFileName;
  queue_ = std::make_shared<DurableQueue>(file);
  // The callback reads config_ through this, so the key and endpoint are looked up for each batch.
  uploader_ = std::make_unique<BatchUploader>(
      queue_, std::move(client),
      [this](const std::vector<std::string>& lines) { return EncodeBatch(lines); }, config_.upload);
}

void HttpV2EventTransport::Send(const AnalyticsEventRecord& event) {
  if (!uploader_) return;
  // Append comes before Wake, so the uploader finds the event when it looks.
  queue_->Append(EncodeEvent(event));
  uploader_->Wake();
}

bool HttpV2EventTransport::WaitUntilSent(std::chrono::milliseconds limit) {
  return !uploader_ || uploader_->WaitUntilEmpty(limit);
}

std::size_t HttpV2EventTransport::QueuedCount() const { return queue_ ? queue_->Size() : 0; }

std::string HttpV2EventTransport::EncodeEvent(const AnalyticsEventRecord& event) {
  nlohmann::ordered_json json;
  json["device_id"] = event.deviceId;
  json["event_type"] = event.eventType;
  json["event_properties"] = ObjectOrEmpty(event.eventPropertiesJson);
  json["user_properties"] = ObjectOrEmpty(event.userPropertiesJson);
  json["time"] = event.timeMilliseconds;
  json["session_id"] = event.sessionId;
  json["insert_id"] = event.insertId;
  // Indent -1 keeps the event on one line, and newlines inside strings are escaped. Invalid UTF-8
  // is replaced instead of making dump throw.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

HttpRequest HttpV2EventTransport::EncodeBatch(const std::vector<std::string>& lines) const {
  HttpRequest request;
  request.method = "POST";
  request.url = config_.endpoint;
  request.headers = {{"Content-Type", "application/json"}, {"Accept", "*/*"}};
  // The key passes through dump for its quotes and escaping. The lines are already JSON and are
  // joined as text: A and B give "events":[A,B].
  request.body = "{\"api_key\":" + nlohmann::json(config_.apiKey).dump() + ",\"events\":[";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) request.body.push_back(',');
    request.body.append(lines[i]);
  }
  request.body.append("]}");
  request.timeoutSeconds = 10;
  return request;
}

}  // namespace Platform
