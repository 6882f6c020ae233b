#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/http/HttpClient.h"

namespace Platform {

// Runs HTTP exchanges on its own thread, one at a time in the order sent, and hands each
// answer to the main thread through `post` (the frame scheduler's thread-safe Post in the app).
// Destroying the worker waits for the exchange in flight and drops the ones not yet started;
// neither's callback runs after that.
class HttpWorker {
 public:
  using Post = std::function<void(std::function<void()>)>;
  using Callback = std::function<void(const HttpResponse&)>;

  HttpWorker(std::shared_ptr<HttpClient> client, Post post);
  ~HttpWorker();
  HttpWorker(const HttpWorker&) = delete;
  HttpWorker& operator=(const HttpWorker&) = delete;

  // Safe from any thread; `callback` runs on the thread `post` delivers to.
  void Send(HttpRequest request, Callback callback);

 private:
  struct Job {
    HttpRequest request;
    Callback callback;
  };
  void Run();

  std::shared_ptr<HttpClient> client_;
  Post post_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace Platform
