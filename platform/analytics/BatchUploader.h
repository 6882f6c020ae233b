#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/analytics/DurableQueue.h"
#include "platform/http/HttpClient.h"

namespace Platform {

// Sends the lines of a queue in batches from its own thread: the oldest first, one batch at a
// time, removing a batch only once the server accepted it. While the server cannot be reached,
// or answers that it is busy or failing (408, 429, 5xx), the same batch is tried again after a
// pause that doubles up to a limit. A batch the server rejects for its content (any other
// status) is dropped and logged, so one bad batch cannot block everything after it.
class BatchUploader {
 public:
  using Encode = std::function<HttpRequest(const std::vector<std::string>& lines)>;

  struct Options {
    std::size_t batchSize = 100;
    std::chrono::milliseconds firstPause{1000};
    std::chrono::milliseconds longestPause{std::chrono::minutes(5)};
    // Names the service in log lines ("analytics"); never an address or a key.
    std::string name = "analytics";
  };

  BatchUploader(std::shared_ptr<DurableQueue> queue, std::shared_ptr<HttpClient> client,
                Encode encode, Options options);
  // Waits for the exchange in flight; whatever is still queued stays in the queue's file.
  ~BatchUploader();
  BatchUploader(const BatchUploader&) = delete;
  BatchUploader& operator=(const BatchUploader&) = delete;

  // Tells the thread that lines were appended.
  void Wake();
  // Waits until the queue is empty or `limit` has passed; returns whether it emptied.
  bool WaitUntilEmpty(std::chrono::milliseconds limit);

 private:
  enum class Outcome { Sent, Retry, Rejected };
  void Run();
  Outcome SendBatch(const std::vector<std::string>& lines);
  void NotifyIfEmpty();
  // Sleeps for `pause` unless stopped first; returns false when stopping.
  bool Pause(std::chrono::milliseconds pause);

  std::shared_ptr<DurableQueue> queue_;
  std::shared_ptr<HttpClient> client_;
  Encode encode_;
  Options options_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable emptied_;
  bool stopping_ = false;
  bool pending_ = true;
  std::thread thread_;
};

}  // namespace Platform
