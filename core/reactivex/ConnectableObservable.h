#pragma once

#include <memory>
#include <utility>

#include "core/reactivex/Observable.h"
#include "core/reactivex/Subject.h"

namespace Morvane::Reactivex {

// A shared stream that starts only when Connect is called: subscribers can line up first and
// none misses the first value. Connect while connected hands back the running connection;
// disposing that connection stops the source, and a later Connect starts it anew. Once the
// source has ended, the shared stream stays ended, as a subject does.
//
//   auto shared = ObservableEx::ToConnectableHot(source);
//   shared.Subscribe(a);
//   shared.Subscribe(b);
//   Disposable connection = shared.Connect();
template <class T>
class ConnectableObservable : public Observable<T> {
 public:
  explicit ConnectableObservable(Observable<T> source)
      : ConnectableObservable(MakeState(std::move(source))) {}

  Disposable Connect() const {
    if (state_->connected) return state_->connection;
    state_->connected = true;
    auto upstream = state_->subject.AsObserver();
    std::weak_ptr<State> weak = state_;
    state_->connection = Disposable::Create([weak, upstream] {
      upstream.Dispose();
      if (auto state = weak.lock()) state->connected = false;
    });
    auto connection = state_->connection;
    state_->source.Subscribe(upstream);
    return connection;
  }

 private:
  struct State {
    Observable<T> source;
    Subject<T> subject;
    Disposable connection;
    bool connected = false;
  };

  static std::shared_ptr<State> MakeState(Observable<T> source) {
    auto state = std::make_shared<State>();
    state->source = std::move(source);
    return state;
  }

  explicit ConnectableObservable(std::shared_ptr<State> state)
      : Observable<T>([state](const Observer<T>& o) { return state->subject.Subscribe(o); }),
        state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

}  // namespace Morvane::Reactivex
