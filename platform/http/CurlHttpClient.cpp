/*
 * Performs one blocking HTTP exchange per call with a fresh curl handle, so calls share no
 * transfer state. Perform builds the header list, SetOptions configures the handle, and Append
 * collects the answer into the response body. The outcome is either a status with a body, or
 * status 0 with an error text.
 */
#include "platform/http/CurlHttpClient.h"

#include <curl/curl.h>

#include <memory>

namespace Platform {
namespace {

// curl may call this many times for one answer, with a piece each time. Returning anything other
// than the size received would abort the transfer.
size_t Append(char* data, size_t size, size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

void SetOptions(CURL* curl, const HttpRequest& request, curl_slist* headers, std::string* body) {
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  // Keeps curl from using signals for its timeouts, which would be unsafe with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, request.timeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, body);
  if (request.method == "POST") {
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // curl keeps this pointer without copying the body, so the request must outlive the transfer.
    // The explicit size lets the body contain zero bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(request.body.size()));
  } else if (request.method != "GET") {
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
}

}  // namespace

CurlHttpClient::CurlHttpClient() {
  // Not thread-safe itself, so it runs once, on the thread that builds the first client.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)initialised;
}

HttpResponse CurlHttpClient::Perform(const HttpRequest& request) {
  HttpResponse response;
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) {
    response.error = "cannot start an HTTP transfer";
    return response;
  }
  curl_slist* list = nullptr;
  for (const auto& [name, value] : request.headers) {
    list = curl_slist_append(list, (name + ": " + value).c_str());
  }
  std::unique_ptr<curl_slist, ListDeleter> headers(list);
  SetOptions(curl.get(), request, headers.get(), &response.body);
  const CURLcode result = curl_easy_perform(curl.get());
  if (result != CURLE_OK) {
    // curl's own text names the failure class (refused, timed out, TLS) without the address.
    response.error = curl_easy_strerror(result);
    // Part of a body may have arrived before the failure; it is dropped so that nobody takes it
    // for an answer.
    response.body.clear();
    return response;
  }
  // An HTTP error such as 404 also gets here, because curl counts it as a completed transfer;
  // callers tell it apart with Ok().
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  return response;
}

}  // namespace Platform
