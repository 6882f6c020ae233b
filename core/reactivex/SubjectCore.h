#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/reactivex/Observable.h"

namespace Morvane::Reactivex::Detail {

// The shared state of the subjects: the current observers, the values kept for late subscribers
// (none for a plain Subject) and the end, which later subscribers receive at once.
template <class T>
class SubjectCore {
 public:
  explicit SubjectCore(std::optional<std::size_t> keep) : keep_(keep) {}

  Disposable Subscribe(const Observer<T>& observer) {
    for (const auto& value : std::vector<T>(kept_.begin(), kept_.end())) observer.OnNext(value);
    if (ended_) {
      Deliver(observer);
      return Disposable();
    }
    int id = nextId_++;
    observers_.emplace_back(id, observer);
    std::weak_ptr<SubjectCore> weak = self_;
    return Disposable::Create([weak, id] {
      if (auto core = weak.lock())
        std::erase_if(core->observers_, [id](auto& o) { return o.first == id; });
    });
  }

  void OnNext(const T& value) {
    if (ended_) return;
    Keep(value);
    // A snapshot, so observers may subscribe or unsubscribe from inside their callbacks.
    auto observers = observers_;
    for (auto& [id, observer] : observers) observer.OnNext(value);
  }

  void End(std::optional<Error> error) {
    if (ended_) return;
    error_ = std::move(error);
    Complete();
  }

  // Ends without an error. Kept apart from End so that completing builds no empty optional<Error>,
  // which GCC 12's optimiser reports as a string that may be used uninitialised.
  void Complete() {
    if (ended_) return;
    ended_ = true;
    auto observers = std::exchange(observers_, {});
    for (auto& [id, observer] : observers) Deliver(observer);
  }

  bool HasObservers() const { return !observers_.empty(); }
  bool IsEnded() const { return ended_; }
  const std::deque<T>& Kept() const { return kept_; }

  static std::shared_ptr<SubjectCore> Make(std::optional<std::size_t> keep) {
    auto core = std::make_shared<SubjectCore>(keep);
    core->self_ = core;
    return core;
  }

 private:
  void Keep(const T& value) {
    if (keep_ && *keep_ == 0) return;
    kept_.push_back(value);
    if (keep_ && kept_.size() > *keep_) kept_.pop_front();
  }

  void Deliver(const Observer<T>& observer) const {
    if (error_) {
      observer.OnError(*error_);
    } else {
      observer.OnCompleted();
    }
  }

  std::optional<std::size_t> keep_;
  std::deque<T> kept_;
  std::vector<std::pair<int, Observer<T>>> observers_;
  std::weak_ptr<SubjectCore> self_;
  std::optional<Error> error_;
  int nextId_ = 0;
  bool ended_ = false;
};

}  // namespace Morvane::Reactivex::Detail
