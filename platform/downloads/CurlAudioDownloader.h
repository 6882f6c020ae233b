#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/reactivex/BackgroundWork.h"
#include "platform/downloads/AudioDownloader.h"

namespace Platform {

// Downloads with libcurl on two worker threads of its own, so one slow page never holds up the
// next. Fetch only queues the work: the main thread never waits for a worker.
// http and https are verified as usual; a redirect may only go to an address of the same scheme,
// at most five times. The connection must be made within 10 seconds, a body larger than the
// limit is abandoned, and a transfer that receives nothing for `stallSeconds` ends as stalled.
// The body is checked as Ogg Vorbis on the same thread (OggVorbisCheck).
//
// Destroying the downloader cancels every transfer in flight and waits for their threads; no
// callback runs after that.
class CurlAudioDownloader : public AudioDownloader {
 public:
  using Post = std::function<void(std::function<void()>)>;

  struct Options {
    long connectTimeoutSeconds = 10;
    std::size_t maxBytes = 20 * 1024 * 1024;
    long stallSeconds = 30;
    int workers = 2;
  };

  // `post` hands work to the main thread (MainThread::Post in the app).
  explicit CurlAudioDownloader(Post post);
  CurlAudioDownloader(Post post, Options options);
  ~CurlAudioDownloader() override;
  CurlAudioDownloader(const CurlAudioDownloader&) = delete;
  CurlAudioDownloader& operator=(const CurlAudioDownloader&) = delete;

  void Fetch(const std::string& url, Done done) override;

  // The transfer itself, blocking: for the worker threads and for tests.
  static AudioDownload Download(const std::string& url, const Options& options,
                                const std::atomic<bool>& cancelled);

 private:
  struct Job {
    std::string url;
    Done done;
    Morvane::Reactivex::BackgroundWork out;
  };
  void Run();

  Post post_;
  Options options_;
  std::atomic<bool> cancelled_{false};
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::vector<std::thread> workers_;
};

}  // namespace Platform
