#include "platform/engine/AppLifecycle.h"

#include <unistd.h>

#include <csignal>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include "core/reactivex/Subject.h"

namespace Engine {

namespace {

volatile std::sig_atomic_t terminationRequested = 0;

void RequestTermination(int) { terminationRequested = 1; }

Morvane::Reactivex::Subject<Morvane::Reactivex::Unit>& Pauses() {
  static auto* pauses = new Morvane::Reactivex::Subject<Morvane::Reactivex::Unit>();
  return *pauses;
}

}  // namespace

Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> AppLifecycle::OnPause() {
  return Pauses().AsObservable();
}

void AppLifecycle::Pause() { Pauses().OnNext(Morvane::Reactivex::Unit{}); }

void AppLifecycle::InstallTerminationHandler() {
  struct sigaction action {};
  action.sa_handler = &RequestTermination;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool AppLifecycle::TerminationRequested() { return terminationRequested != 0; }

namespace {

bool realLaunchTime = false;

// The process's age from the kernel's record of its start (field 22 of /proc/self/stat, in clock
// ticks since boot); zero where that record cannot be read.
double ProcessAgeSeconds() {
  std::ifstream file("/proc/self/stat");
  std::string text;
  if (!std::getline(file, text)) return 0;
  // The command name (field 2) may hold spaces and parentheses; the fields after it do not.
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(text.substr(close + 1));
  std::string field;
  for (int number = 3; number < 22 && fields >> field; ++number) {
  }
  unsigned long long startTicks = 0;
  if (!(fields >> startTicks)) return 0;
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  timespec sinceBoot{};
  if (ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &sinceBoot) != 0) return 0;
  const double age = static_cast<double>(sinceBoot.tv_sec) + sinceBoot.tv_nsec / 1e9 -
                     static_cast<double>(startTicks) / static_cast<double>(ticksPerSecond);
  return age > 0 ? age : 0;
}

}  // namespace

double AppLifecycle::SecondsSinceLaunch() { return realLaunchTime ? ProcessAgeSeconds() : 0; }

void AppLifecycle::UseRealLaunchTime() { realLaunchTime = true; }

}  // namespace Engine
