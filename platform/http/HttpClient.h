#pragma once

#include "platform/http/HttpRequest.h"

namespace Platform {

// One blocking HTTP exchange. Implementations are safe to call from any thread, and are only
// ever called off the main thread (see HttpWorker).
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual HttpResponse Perform(const HttpRequest& request) = 0;
};

}  // namespace Platform
