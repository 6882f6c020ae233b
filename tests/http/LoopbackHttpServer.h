#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace TestSupport {

// A tiny HTTP/1.1 server on 127.0.0.1 with a port the system picks, for tests that need a real
// peer. It answers one request per connection with what the handler returns, records every
// request, and stops by itself after `maxRequests` or when destroyed. Never listens beyond
// loopback.
class LoopbackHttpServer {
 public:
  struct Request {
    std::string method;
    std::string target;                          // path and query, as sent
    std::map<std::string, std::string> headers;  // names lower-cased
    std::string body;
  };
  struct Response {
    int status = 200;
    std::string body = "{}";
    std::string contentType = "application/json";
  };
  using Handler = std::function<Response(const Request&)>;

  // `port` 0 lets the system pick one; a test that brings a server back after an outage passes
  // the port of the one before.
  explicit LoopbackHttpServer(Handler handler = {}, int maxRequests = 500, int port = 0);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int Port() const { return port_; }
  // Answers `target` with a 302 to `location` instead of asking the handler.
  void Redirect(const std::string& target, const std::string& location);
  std::string Url(const std::string& path) const;

  std::vector<Request> Requests() const;
  int RequestCount() const;
  // Waits until at least `count` requests have been answered or `limit` has passed; returns
  // whether they were. A bound on waiting, never a measurement.
  bool WaitForRequests(int count, std::chrono::milliseconds limit = std::chrono::seconds(20)) const;

 private:
  void Run();
  void Serve(int connection);

  Handler handler_;
  int maxRequests_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  mutable std::condition_variable answered_;
  std::vector<Request> requests_;
  std::map<std::string, std::string> redirects_;
  std::thread thread_;
};

}  // namespace TestSupport
