#pragma once

#include <functional>
#include <memory>

#include "core/reactivex/IDisposable.h"

namespace Morvane::Reactivex {

// The handle of a subscription. Copies share one subscription, so a copy kept in a group and the
// original end the same work. Disposing is idempotent; an empty handle disposes nothing.
//
//   Disposable subscription = stream.Subscribe([](int v) { ... });
//   subscription.Dispose();  // again: nothing happens
//   Disposable cleanup = Disposable::Create([] { CloseTheThing(); });
class Disposable final : public IDisposable {
 public:
  Disposable() = default;
  explicit Disposable(std::shared_ptr<IDisposable> target) : target_(std::move(target)) {}

  // Runs `action` on the first Dispose of this handle or any of its copies, never again.
  static Disposable Create(std::function<void()> action);
  static Disposable Empty() { return Disposable(); }

  void Dispose() override {
    if (target_) target_->Dispose();
  }
  // True once Dispose ran on a handle made by Create (or by a subscription); empty handles are
  // never "disposed" because there is nothing to end.
  bool IsDisposed() const;
  bool IsEmpty() const { return !target_; }

  // Handles are equal when they end the same work.
  friend bool operator==(const Disposable& a, const Disposable& b) {
    return a.target_ == b.target_;
  }

 private:
  std::shared_ptr<IDisposable> target_;
};

namespace Detail {

// The state behind Disposable::Create: the action is released before it runs, so an action that
// disposes its own handle again (directly or through a group) finds nothing left to do.
class ActionDisposable final : public IDisposable {
 public:
  explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}
  void Dispose() override {
    if (disposed_) return;
    disposed_ = true;
    auto action = std::move(action_);
    action_ = nullptr;
    if (action) action();
  }
  bool IsDisposed() const { return disposed_; }

 private:
  std::function<void()> action_;
  bool disposed_ = false;
};

}  // namespace Detail

inline Disposable Disposable::Create(std::function<void()> action) {
  return Disposable(std::make_shared<Detail::ActionDisposable>(std::move(action)));
}

inline bool Disposable::IsDisposed() const {
  auto* action = dynamic_cast<const Detail::ActionDisposable*>(target_.get());
  return action != nullptr && action->IsDisposed();
}

}  // namespace Morvane::Reactivex
