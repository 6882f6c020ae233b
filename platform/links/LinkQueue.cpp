/*
 * Hands links to a listener, or stores them in order until one is set. Both paths copy what they
 * need under the lock and call the listener after releasing it, so a listener may call back into
 * the queue without deadlock.
 */
#include "platform/links/LinkQueue.h"

#include <mutex>
#include <vector>

namespace Platform {
namespace {

struct State {
  std::mutex mutex;
  LinkQueue::Listener listener;
  std::vector<std::string> waiting;
};

State& TheState() {
  // Never deleted, so it stays usable while the process shuts down.
  static auto* state = new State();
  return *state;
}

}  // namespace

void LinkQueue::Push(const std::string& link) {
  State& state = TheState();
  Listener listener;
  {
    std::lock_guard lock(state.mutex);
    if (!state.listener) {
      state.waiting.push_back(link);
      return;
    }
    listener = state.listener;
  }
  listener(link);
}

void LinkQueue::SetListener(Listener listener) {
  State& state = TheState();
  std::vector<std::string> waiting;
  {
    std::lock_guard lock(state.mutex);
    state.listener = listener;
    if (listener) waiting.swap(state.waiting);
  }
  for (const std::string& link : waiting) listener(link);
}

void LinkQueue::Reset() {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  state.listener = nullptr;
  state.waiting.clear();
}

}  // namespace Platform
