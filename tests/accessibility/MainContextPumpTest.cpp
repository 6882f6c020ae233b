#include <glib-unix.h>
#include <glib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>

#include "core/reactivex/MainThread.h"
#include "platform/accessibility/MainContextPump.h"

namespace Platform::Accessibility {
namespace {

using Morvane::Reactivex::MainThread;

// Steps frames, as the frame loop would, until `done` or two seconds of real time passed.
template <typename Done>
bool FramesUntil(Done done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!done() && std::chrono::steady_clock::now() < end) {
    MainThread::StepFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

struct Seen {
  int calls = 0;
  std::thread::id thread;
};

gboolean Record(gpointer data) {
  auto* seen = static_cast<Seen*>(data);
  ++seen->calls;
  seen->thread = std::this_thread::get_id();
  return G_SOURCE_REMOVE;
}

gboolean ReadByte(gint fd, GIOCondition, gpointer data) {
  char byte = 0;
  [[maybe_unused]] ssize_t got = read(fd, &byte, 1);
  return Record(data);
}

class MainContextPumpTest : public testing::Test {
 protected:
  void SetUp() override {
    MainThread::Reset();
    pump = std::make_unique<MainContextPump>();
  }
  void TearDown() override {
    pump.reset();
    MainThread::Reset();
  }
  std::unique_ptr<MainContextPump> pump;
};

// What the bridge waits on: a socket that becomes readable while the main thread sleeps in its
// frame loop, and work the main thread itself queued on the context.
TEST_F(MainContextPumpTest, ADescriptorThatBecomesReadyIsServedOnTheMainThread) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  Seen seen;
  const guint source = g_unix_fd_add(fds[0], G_IO_IN, &ReadByte, &seen);
  std::thread writer([&fds] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const char byte = 1;
    [[maybe_unused]] ssize_t written = write(fds[1], &byte, 1);
  });
  EXPECT_TRUE(FramesUntil([&seen] { return seen.calls > 0; }));
  writer.join();
  EXPECT_EQ(seen.calls, 1);
  EXPECT_EQ(seen.thread, std::this_thread::get_id());
  if (seen.calls == 0) g_source_remove(source);
  close(fds[0]);
  close(fds[1]);
}

TEST_F(MainContextPumpTest, WorkAddedFromTheMainThreadWakesTheWatcher) {
  Seen idle;
  Seen timeout;
  g_idle_add(&Record, &idle);
  g_timeout_add(30, &Record, &timeout);
  EXPECT_TRUE(FramesUntil([&] { return idle.calls > 0 && timeout.calls > 0; }));
  EXPECT_EQ(idle.thread, std::this_thread::get_id());
  EXPECT_EQ(timeout.thread, std::this_thread::get_id());
}

}  // namespace
}  // namespace Platform::Accessibility
