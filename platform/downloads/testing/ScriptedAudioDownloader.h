#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/downloads/AudioDownloader.h"

namespace Platform::Testing {

// A downloader that answers only when the test says so, on the calling (main) thread, so a
// test decides exactly when each page's narration arrives, or fails.
class ScriptedAudioDownloader : public AudioDownloader {
 public:
  struct Request {
    std::string url;
    Done done;
  };

  void Fetch(const std::string& url, Done done) override {
    requests_.push_back({url, std::move(done)});
    urls_.push_back(url);
  }

  // Every address asked for, in order, answered or not.
  const std::vector<std::string>& Urls() const { return urls_; }
  bool IsPending(const std::string& url) const {
    for (const Request& request : requests_) {
      if (request.url == url) return true;
    }
    return false;
  }
  // Answers the oldest open request for `url`; false when there is none.
  bool Answer(const std::string& url, AudioDownload download) {
    for (auto request = requests_.begin(); request != requests_.end(); ++request) {
      if (request->url != url) continue;
      Done done = std::move(request->done);
      requests_.erase(request);
      done(std::move(download));
      return true;
    }
    return false;
  }

 private:
  std::vector<Request> requests_;
  std::vector<std::string> urls_;
};

}  // namespace Platform::Testing
