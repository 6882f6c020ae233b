#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "core/reactivex/Error.h"
#include "core/reactivex/MainThread.h"
#include "core/reactivex/Observables.h"

namespace Application::Core::Domain::Passcode {

// Headless runs move virtual time, which a worker thread does not follow: a script's "wait 1"
// passes in a millisecond. There the frame that polls waits for the result, so scripted runs see
// the same order of effects every time. Windowed runs and screen tests keep the frames free.
class OffFrameTiming {
 public:
  static void SetWaitInFrame(bool wait) { WaitInFrame() = wait; }
  static bool WaitsInFrame() { return WaitInFrame(); }

 private:
  static bool& WaitInFrame() {
    static bool wait = false;
    return wait;
  }
};

// Runs slow work (password hashing, a mail) on a worker thread and reports its result in the
// frame loop, so no frame waits for it. The result is picked up by a per-frame check, which keeps
// the order of effects inside the frame loop and lets tests step frames until it arrives. Ending
// the subscription early stops the report, not the work: that runs to its end (it is short, or
// bounded by its own time-out) before its thread is joined.
template <class T>
Morvane::Reactivex::Observable<T> OffFrame(std::function<T()> work) {
  using namespace Morvane::Reactivex;
  return Observables::Create<T>([work](const Observer<T>& observer) {
    auto result = std::make_shared<std::future<T>>(std::async(std::launch::async, work));
    auto poll = std::make_shared<Disposable>();
    *poll = MainThread::AddUpdate([result, observer, poll] {
      if (!result->valid()) return;
      if (OffFrameTiming::WaitsInFrame()) result->wait();
      if (result->wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
      poll->Dispose();
      try {
        T value = result->get();
        observer.OnNext(value);
        observer.OnCompleted();
      } catch (const std::exception& error) {
        observer.OnError(Error::Failure(error.what()));
      }
    });
    return *poll;
  });
}

}  // namespace Application::Core::Domain::Passcode
