#pragma once

#include "platform/http/HttpClient.h"

namespace Platform {

// HTTP and HTTPS with libcurl: certificates are verified, redirects are followed only to HTTP(S)
// and at most five times, and no other protocol is accepted, so a configured address cannot
// make it read a file or talk to another kind of server.
class CurlHttpClient : public HttpClient {
 public:
  CurlHttpClient();
  HttpResponse Perform(const HttpRequest& request) override;
};

}  // namespace Platform
