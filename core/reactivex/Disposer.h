#pragma once

#include <vector>

#include "core/reactivex/Disposable.h"

namespace Morvane::Reactivex {

// A one-shot bag of subscriptions: Dispose ends everything in it and empties it, so a second
// Dispose does nothing and the bag can be filled again.
//
//   auto disposer = Disposer::Create();
//   disposer.Add(first).Add(second);
//   disposer.Dispose();
class Disposer final : public IDisposable {
 public:
  static Disposer Create() { return Disposer(); }

  Disposer& Add(Disposable subscription) {
    members_.push_back(std::move(subscription));
    return *this;
  }

  void Dispose() override {
    auto members = std::move(members_);
    members_.clear();
    for (auto& member : members) member.Dispose();
  }

  std::size_t Count() const { return members_.size(); }

 private:
  std::vector<Disposable> members_;
};

}  // namespace Morvane::Reactivex
