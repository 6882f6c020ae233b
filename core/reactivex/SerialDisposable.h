#pragma once

#include <memory>
#include <utility>

#include "core/reactivex/Disposable.h"

namespace Morvane::Reactivex {

// One slot for the current subscription of a sequence of them (concatenation, repeat, catch): a
// new one replaces and ends the old, so repeating for ever does not pile up handles. Once the
// slot itself is disposed, anything set later is ended at once.
class SerialDisposable {
 public:
  void Set(Disposable next) const {
    if (state_->disposed) return next.Dispose();
    auto previous = std::exchange(state_->current, std::move(next));
    previous.Dispose();
  }

  Disposable AsDisposable() const {
    return Disposable::Create([state = state_] {
      state->disposed = true;
      auto current = std::exchange(state->current, {});
      current.Dispose();
    });
  }

 private:
  struct State {
    Disposable current;
    bool disposed = false;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Morvane::Reactivex
