#pragma once

#include <deque>
#include <functional>

#include "platform/remoteconfig/RemoteConfigSource.h"

namespace Platform::Testing {

// A remote configuration that answers when the test says so: each Fetch waits until
// Answer() is called, so a test can hold the answer back past a time-out.
class ScriptedRemoteConfigSource : public RemoteConfigSource {
 public:
  explicit ScriptedRemoteConfigSource(bool available = true) : available_(available) {}

  bool Available() const override { return available_; }
  void Fetch(std::function<void(const RemoteConfigResult&)> done) override {
    ++fetches;
    if (!available_) {
      done(RemoteConfigResult{});
      return;
    }
    waiting_.push_back(std::move(done));
  }

  // Answers the oldest waiting fetch; false when none waits.
  bool Answer(const RemoteConfigResult& result) {
    if (waiting_.empty()) return false;
    auto done = std::move(waiting_.front());
    waiting_.pop_front();
    done(result);
    return true;
  }
  std::size_t Waiting() const { return waiting_.size(); }

  int fetches = 0;

 private:
  bool available_;
  std::deque<std::function<void(const RemoteConfigResult&)>> waiting_;
};

}  // namespace Platform::Testing
