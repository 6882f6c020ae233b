#include "platform/accessibility/MainContextPump.h"

#include <glib.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "core/reactivex/MainThread.h"

namespace Platform::Accessibility {

namespace {

// At most this many sources run in one turn, so a flood of requests cannot hold a frame.
constexpr int kMostDispatchesPerTurn = 64;

}  // namespace

MainContextPump::MainContextPump() {
  if (pipe(stopPipe_) != 0) stopPipe_[0] = stopPipe_[1] = -1;
  watcher_ = std::thread([this] { Watch(); });
}

MainContextPump::~MainContextPump() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  turned_.notify_all();
  if (stopPipe_[1] >= 0) {
    const char byte = 0;
    [[maybe_unused]] ssize_t written = write(stopPipe_[1], &byte, 1);
  }
  if (watcher_.joinable()) watcher_.join();
  for (int fd : stopPipe_)
    if (fd >= 0) close(fd);
}

void MainContextPump::Watch() {
  GMainContext* context = g_main_context_default();
  std::vector<GPollFD> fds(16);
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      turned_.wait(lock, [this] { return stop_ || !waitingForTurn_; });
      if (stop_) return;
    }
    // The main thread turns the context only when asked below, so it is free here; owning it
    // while waiting means a source added from the main thread wakes the wait.
    if (!g_main_context_acquire(context)) {
      g_usleep(10000);
      continue;
    }
    gint priority = 0;
    g_main_context_prepare(context, &priority);
    gint timeout = 0;
    gint count = 0;
    for (;;) {
      count = g_main_context_query(context, priority, &timeout, fds.data(),
                                   static_cast<gint>(fds.size() - 1));
      if (static_cast<size_t>(count) < fds.size()) break;
      fds.resize(static_cast<size_t>(count) * 2);
    }
    fds[static_cast<size_t>(count)] = {stopPipe_[0], G_IO_IN, 0};
    g_poll(fds.data(), static_cast<guint>(count + 1), timeout);
    const bool stopping = fds[static_cast<size_t>(count)].revents != 0;
    const bool ready = g_main_context_check(context, priority, fds.data(), count);
    g_main_context_release(context);
    if (stopping) return;
    if (!ready) continue;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (stop_) return;
      waitingForTurn_ = true;
    }
    Morvane::Reactivex::MainThread::Post([this] { Turn(); });
  }
}

void MainContextPump::Turn() {
  for (int i = 0; i < kMostDispatchesPerTurn && g_main_context_iteration(nullptr, FALSE); ++i) {
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    waitingForTurn_ = false;
  }
  turned_.notify_all();
}

}  // namespace Platform::Accessibility
