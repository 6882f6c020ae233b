#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Platform {

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  long timeoutSeconds = 20;
};

struct HttpResponse {
  // 0 when no answer came: the server could not be reached or the transfer failed.
  int status = 0;
  std::string body;
  // Why no answer came, for the log. Never holds the request's URL or body.
  std::string error;

  bool Reached() const { return status != 0; }
  bool Ok() const { return status >= 200 && status < 300; }
};

}  // namespace Platform
