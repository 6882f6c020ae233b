#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/reactivex/Disposable.h"
#include "core/reactivex/Error.h"

namespace Morvane::Reactivex {

namespace Detail {
// A failure nobody handles still leaves a trace in the diagnostic log instead of vanishing.
void ReportUnhandledError(const Error& error);
}  // namespace Detail

// The receiving end of a stream: values, then at most one end (failure or completion). Copies
// share one state, so whoever holds a copy sees the same "stopped" flag.
//
// The observer enforces the stream grammar for everything upstream: nothing is delivered after
// the end or after Dispose, and resources added with Add are ended when it stops. Operators and
// Create callbacks can therefore emit freely without tracking whether anyone still listens.
//
//   auto observer = Observer<int>([](int v) { ... }, [](const Error& e) { ... }, [] { ... });
//   observer.OnNext(1);
//   observer.OnCompleted();  // later OnNext calls are dropped
template <class T>
class Observer {
 public:
  using NextFn = std::function<void(const T&)>;
  using ErrorFn = std::function<void(const Error&)>;
  using CompletedFn = std::function<void()>;

  explicit Observer(NextFn onNext = {}, ErrorFn onError = {}, CompletedFn onCompleted = {})
      : state_(std::make_shared<State>()) {
    state_->callbacks = std::make_shared<Callbacks>(
        Callbacks{std::move(onNext), std::move(onError), std::move(onCompleted)});
  }

  void OnNext(const T& value) const {
    if (state_->stopped) return;
    // Holding the callbacks keeps them alive if the handler disposes its own subscription.
    auto callbacks = state_->callbacks;
    if (callbacks && callbacks->onNext) callbacks->onNext(value);
  }

  void OnError(const Error& error) const {
    auto callbacks = Stop();
    if (!callbacks) return;
    if (callbacks->onError) {
      callbacks->onError(error);
    } else {
      Detail::ReportUnhandledError(error);
    }
    ReleaseResources();
  }

  void OnCompleted() const {
    auto callbacks = Stop();
    if (!callbacks) return;
    if (callbacks->onCompleted) callbacks->onCompleted();
    ReleaseResources();
  }

  bool IsStopped() const { return state_->stopped; }

  // Ties a resource (an upstream subscription, a timer) to this observer: it is ended when the
  // observer stops, or at once when it already has.
  void Add(Disposable resource) const {
    if (state_->stopped) {
      resource.Dispose();
      return;
    }
    state_->resources.push_back(std::move(resource));
  }

  // Stops without delivering an end: what unsubscribing means.
  void Dispose() const {
    Stop();
    ReleaseResources();
  }

  // A subscription handle that disposes this observer.
  Disposable AsDisposable() const {
    std::weak_ptr<State> weak = state_;
    return Disposable::Create([weak] {
      if (auto state = weak.lock()) Observer(state).Dispose();
    });
  }

 private:
  struct Callbacks {
    NextFn onNext;
    ErrorFn onError;
    CompletedFn onCompleted;
  };
  struct State {
    std::shared_ptr<Callbacks> callbacks;
    std::vector<Disposable> resources;
    bool stopped = false;
  };

  explicit Observer(std::shared_ptr<State> state) : state_(std::move(state)) {}

  // Marks the end once and hands back the callbacks; releasing them here breaks the reference
  // cycles between operators and their upstream subscriptions.
  std::shared_ptr<Callbacks> Stop() const {
    if (state_->stopped) return nullptr;
    state_->stopped = true;
    return std::exchange(state_->callbacks, nullptr);
  }

  void ReleaseResources() const {
    while (!state_->resources.empty()) {
      auto resources = std::exchange(state_->resources, {});
      for (auto& resource : resources) resource.Dispose();
    }
  }

  std::shared_ptr<State> state_;
};

}  // namespace Morvane::Reactivex
