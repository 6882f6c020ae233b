#pragma once

#include <memory>
#include <string>

#include "platform/http/HttpWorker.h"
#include "platform/remoteconfig/RemoteConfigSource.h"

namespace Platform {

// The desktop's remote configuration: a GET of the configured address, off the main thread,
// answering a JSON object of keys to strings. Members whose value is not a string are skipped;
// an answer that is not such an object, a failed status or an unreachable server is "not ok".
// Without an address nothing is ever requested.
class HttpRemoteConfigSource : public RemoteConfigSource {
 public:
  HttpRemoteConfigSource(std::string url, std::shared_ptr<HttpWorker> worker);

  bool Available() const override { return !url_.empty(); }
  void Fetch(std::function<void(const RemoteConfigResult&)> done) override;

  static RemoteConfigResult Parse(const HttpResponse& response);

 private:
  std::string url_;
  std::shared_ptr<HttpWorker> worker_;
};

}  // namespace Platform
