#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Platform::Accessibility {

// Runs what GLib's default main context has ready on the main thread, as soon as it is ready,
// without the frame loop polling for it. A watcher thread waits on the context's file
// descriptors and timeouts (it owns the context only while it waits) and posts one turn of
// the context to the main thread when something is ready; it waits again only once that turn
// ran, so it never spins on a descriptor the main thread has not read yet.
//
// Only for the accessibility bridge, whose requests a screen reader waits for: nothing else in
// the app uses the default context, and while no pump exists the frame loop never looks at it.
// A posted turn points at the pump, so a pump is ended only after the last frame.
class MainContextPump {
 public:
  MainContextPump();
  ~MainContextPump();
  MainContextPump(const MainContextPump&) = delete;
  MainContextPump& operator=(const MainContextPump&) = delete;

 private:
  void Watch();
  // On the main thread: dispatches what is ready, then lets the watcher wait again.
  void Turn();

  std::mutex mutex_;
  std::condition_variable turned_;
  bool waitingForTurn_ = false;
  bool stop_ = false;
  int stopPipe_[2] = {-1, -1};
  std::thread watcher_;
};

}  // namespace Platform::Accessibility
