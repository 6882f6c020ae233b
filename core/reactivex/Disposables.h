#pragma once

#include <cstddef>
#include <vector>

#include "core/reactivex/Disposable.h"

namespace Morvane::Reactivex {

// A group of subscriptions that a screen switches off as a whole: the inputs of one game stage,
// a running clock. Dispose ends every member but keeps them listed and keeps the group usable,
// so the screen can add fresh subscriptions afterwards; Clear forgets members without ending
// them. A group is one identity, so it is not copied.
//
//   Disposables disposables;
//   disposables.Add(cards.Subscribe(...));
//   disposables.Dispose();   // input off; members stay listed
//   disposables.Add(cards.Subscribe(...));  // input on again
class Disposables final : public IDisposable {
 public:
  using const_iterator = std::vector<Disposable>::const_iterator;

  Disposables() = default;
  Disposables(const Disposables&) = delete;
  Disposables& operator=(const Disposables&) = delete;
  Disposables(Disposables&&) = default;
  Disposables& operator=(Disposables&&) = default;

  void Add(Disposable subscription) { members_.push_back(std::move(subscription)); }
  // Ends every member; members already ended ignore it.
  void Dispose() override;
  // Forgets every member without ending any.
  void Clear() { members_.clear(); }
  bool Contains(const Disposable& subscription) const;
  // Takes a member out of the group without ending it; false when it was not there.
  bool Remove(const Disposable& subscription);
  // Writes the members into `target` from `index` on, growing it when it is too short.
  void CopyTo(std::vector<Disposable>& target, std::size_t index = 0) const;

  std::size_t Count() const { return members_.size(); }
  const_iterator begin() const { return members_.begin(); }
  const_iterator end() const { return members_.end(); }

 private:
  std::vector<Disposable> members_;
};

}  // namespace Morvane::Reactivex
