#include "platform/analytics/BatchUploader.h"

#include <algorithm>

#include "core/log/Log.h"

namespace Platform {

BatchUploader::BatchUploader(std::shared_ptr<DurableQueue> queue,
                             std::shared_ptr<HttpClient> client, Encode encode, Options options)
    : queue_(std::move(queue)),
      client_(std::move(client)),
      encode_(std::move(encode)),
      options_(std::move(options)),
      thread_([this] { Run(); }) {}

BatchUploader::~BatchUploader() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
  // Events logged while the last exchange was in flight reach the file before the app exits.
  queue_->Persist();
}

void BatchUploader::Wake() {
  {
    std::lock_guard lock(mutex_);
    pending_ = true;
  }
  wake_.notify_all();
}

bool BatchUploader::WaitUntilEmpty(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return emptied_.wait_for(lock, limit, [this] { return queue_->Size() == 0; });
}

// Events logged during a long pause are still written to the file as they come, so an app
// closed while offline keeps them.
bool BatchUploader::Pause(std::chrono::milliseconds pause) {
  const auto until = std::chrono::steady_clock::now() + pause;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait_until(lock, until, [this] { return stopping_ || pending_; });
    if (stopping_) return false;
    if (!pending_) return true;
    pending_ = false;
    lock.unlock();
    queue_->Persist();
    lock.lock();
  }
}

void BatchUploader::Run() {
  std::chrono::milliseconds pause = options_.firstPause;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || pending_ || queue_->Size() > 0; });
      if (stopping_) return;
      pending_ = false;
    }
    queue_->Persist();
    const std::vector<std::string> batch = queue_->Front(options_.batchSize);
    if (batch.empty()) {
      NotifyIfEmpty();
      continue;
    }
    const Outcome outcome = SendBatch(batch);
    if (outcome == Outcome::Retry) {
      if (!Pause(pause)) return;
      pause = std::min(pause * 2, options_.longestPause);
      continue;
    }
    pause = options_.firstPause;
    queue_->RemoveFront(batch.size());
    {
      std::lock_guard lock(mutex_);
      pending_ = true;
    }
    NotifyIfEmpty();
  }
}

void BatchUploader::NotifyIfEmpty() {
  if (queue_->Size() != 0) return;
  // Taking the lock orders this after a waiter's check, so the waiter cannot miss the signal.
  { std::lock_guard lock(mutex_); }
  emptied_.notify_all();
}

BatchUploader::Outcome BatchUploader::SendBatch(const std::vector<std::string>& lines) {
  const HttpResponse response = client_->Perform(encode_(lines));
  if (response.Ok()) return Outcome::Sent;
  const int status = response.status;
  if (!response.Reached() || status == 408 || status == 429 || status >= 500) return Outcome::Retry;
  Log::Warning(options_.name + ": the server rejected a batch of " + std::to_string(lines.size()) +
               " events with status " + std::to_string(status) + "; they are dropped");
  return Outcome::Rejected;
}

}  // namespace Platform
