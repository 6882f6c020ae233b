/*
 * Passes requests to one thread through jobs_, guarded by mutex_. Run takes the oldest job,
 * performs it without holding the lock so Send is not held up, and posts the callback with the
 * answer. The destructor sets stopping_, wakes the thread and joins it.
 */
#include "platform/http/HttpWorker.h"

namespace Platform {

// thread_ is declared last in the class, so everything Run uses exists before it starts.
HttpWorker::HttpWorker(std::shared_ptr<HttpClient> client, Post post)
    : client_(std::move(client)), post_(std::move(post)), thread_([this] { Run(); }) {}

HttpWorker::~HttpWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  thread_.join();
}

void HttpWorker::Send(HttpRequest request, Callback callback) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(Job{std::move(request), std::move(callback)});
  }
  wake_.notify_one();
}

void HttpWorker::Run() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    HttpResponse response = client_->Perform(job.request);
    {
      // The owner is going away: whatever the callback would touch may be gone with it.
      std::lock_guard lock(mutex_);
      if (stopping_) return;
    }
    if (job.callback) {
      post_([callback = std::move(job.callback), response = std::move(response)] {
        callback(response);
      });
    }
  }
}

}  // namespace Platform
