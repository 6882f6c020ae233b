/*
 * Fetches configuration values with one HTTP GET and turns the response into a RemoteConfigResult.
 * Fetch queues the request on the shared worker, whose response callback runs Parse and hands the
 * result to the caller; without an address the caller's handler runs before Fetch returns.
 */
#include "platform/remoteconfig/HttpRemoteConfigSource.h"

#include <nlohmann/json.hpp>

#include "core/log/Log.h"

namespace Platform {

HttpRemoteConfigSource::HttpRemoteConfigSource(std::string url, std::shared_ptr<HttpWorker> worker)
    : url_(std::move(url)), worker_(std::move(worker)) {}

void HttpRemoteConfigSource::Fetch(std::function<void(const RemoteConfigResult&)> done) {
  if (!Available()) {
    done(RemoteConfigResult{});
    return;
  }
  HttpRequest request;
  request.url = url_;
  request.headers = {{"Accept", "application/json"}};
  request.timeoutSeconds = 15;
  worker_->Send(request,
                [done = std::move(done)](const HttpResponse& response) { done(Parse(response)); });
}

RemoteConfigResult HttpRemoteConfigSource::Parse(const HttpResponse& response) {
  RemoteConfigResult result;
  if (!response.Ok()) {
    Log::Warning(
        "remote configuration: fetch failed (" +
        (response.Reached() ? "status " + std::to_string(response.status) : response.error) + ")");
    return result;
  }
  // With exceptions off, malformed text yields a discarded value, which is not an object, so the
  // next check catches it too.
  const nlohmann::json json = nlohmann::json::parse(response.body, nullptr, false);
  if (!json.is_object()) {
    Log::Warning("remote configuration: the answer is not a JSON object");
    return result;
  }
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      result.values[key] = value.get<std::string>();
    } else {
      Log::Warning("remote configuration: \"" + key + "\" is not a string; skipped");
    }
  }
  // Set only here, so {} counts as a good answer with no values.
  result.ok = true;
  return result;
}

}  // namespace Platform
