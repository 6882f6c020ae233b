// Preloaded (LD_PRELOAD) into the real app by the kill tests. It counts the writes and syncs the
// process makes to its preferences database and the files SQLite keeps beside it, and ends the
// process with SIGKILL at the one it was told to: a kill at a point a test can name and repeat,
// where a timer could only land somewhere. Nothing else the process does is touched.
//
//   TIDEWELL_KILL_TRACE=1        prints "~ write N" and "~ sync N" on standard output for each
//                                call, in order with what the app itself prints there
//   TIDEWELL_KILL_AT_WRITE=N     makes the first half of the Nth write, then dies: a kill in the
//                                middle of a write
//   TIDEWELL_KILL_AFTER_SYNC=N   dies as soon as the Nth sync has returned, before the app can
//                                act on it
//   TIDEWELL_FAIL_WRITE=N        answers the Nth write, and every one after it, with an I/O
//                                error and lets the app go on: for looking at what the screens
//                                say then (scripts/shots-style runs by hand)
#include <dlfcn.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<long> writes{0};
std::atomic<long> syncs{0};

long Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::atol(value) : 0;
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Whether `descriptor` is the preferences database or one of its companions (-wal, -shm,
// -journal).
bool IsStore(int descriptor) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
  char target[4096];
  const ssize_t length = readlink(link, target, sizeof target - 1);
  if (length <= 0) return false;
  target[length] = '\0';
  const char* name = std::strrchr(target, '/');
  return name && std::strncmp(name + 1, "prefs.sqlite3", 13) == 0;
}

void Trace(const char* what, long number) {
  static const bool tracing = Setting("TIDEWELL_KILL_TRACE") != 0;
  if (!tracing) return;
  char line[64];
  const int length = std::snprintf(line, sizeof line, "~ %s %ld\n", what, number);
  static const auto write = Next<ssize_t (*)(int, const void*, size_t)>("write");
  if (length > 0 && write(STDOUT_FILENO, line, static_cast<size_t>(length)) < 0) return;
}

[[noreturn]] void Die() {
  kill(getpid(), SIGKILL);
  for (;;) pause();
}

// Counts one write to the store; at the chosen one, `half` makes half of it and the process ends.
// Answers whether the write is to fail instead of being made.
template <typename Half>
bool BeforeWrite(int descriptor, size_t count, Half half) {
  if (!IsStore(descriptor)) return false;
  const long number = ++writes;
  Trace("write", number);
  static const long failFrom = Setting("TIDEWELL_FAIL_WRITE");
  if (failFrom > 0 && number >= failFrom) {
    errno = EIO;
    return true;
  }
  static const long killAt = Setting("TIDEWELL_KILL_AT_WRITE");
  if (number != killAt) return false;
  half(count / 2);
  Die();
}

void AfterSync(int descriptor) {
  if (!IsStore(descriptor)) return;
  const long number = ++syncs;
  Trace("sync", number);
  static const long killAfter = Setting("TIDEWELL_KILL_AFTER_SYNC");
  if (number == killAfter) Die();
}

}  // namespace

extern "C" {

ssize_t write(int descriptor, const void* buffer, size_t count) {
  static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
  if (BeforeWrite(descriptor, count, [&](size_t half) { next(descriptor, buffer, half); }))
    return -1;
  return next(descriptor, buffer, count);
}

ssize_t pwrite(int descriptor, const void* buffer, size_t count, off_t offset) {
  static const auto next = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  if (BeforeWrite(descriptor, count, [&](size_t half) { next(descriptor, buffer, half, offset); }))
    return -1;
  return next(descriptor, buffer, count, offset);
}

ssize_t pwrite64(int descriptor, const void* buffer, size_t count, off64_t offset) {
  static const auto next = Next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
  if (BeforeWrite(descriptor, count, [&](size_t half) { next(descriptor, buffer, half, offset); }))
    return -1;
  return next(descriptor, buffer, count, offset);
}

int fsync(int descriptor) {
  static const auto next = Next<int (*)(int)>("fsync");
  const int result = next(descriptor);
  AfterSync(descriptor);
  return result;
}

int fdatasync(int descriptor) {
  static const auto next = Next<int (*)(int)>("fdatasync");
  const int result = next(descriptor);
  AfterSync(descriptor);
  return result;
}

}  // extern "C"
