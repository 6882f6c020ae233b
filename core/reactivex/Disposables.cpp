#include "core/reactivex/Disposables.h"

#include <algorithm>

namespace Morvane::Reactivex {

void Disposables::Dispose() {
  // A copy, because ending a member may run code that adds to or clears this group.
  auto members = members_;
  for (auto& member : members) member.Dispose();
}

bool Disposables::Contains(const Disposable& subscription) const {
  return std::find(members_.begin(), members_.end(), subscription) != members_.end();
}

bool Disposables::Remove(const Disposable& subscription) {
  auto it = std::find(members_.begin(), members_.end(), subscription);
  if (it == members_.end()) return false;
  members_.erase(it);
  return true;
}

void Disposables::CopyTo(std::vector<Disposable>& target, std::size_t index) const {
  if (target.size() < index + members_.size()) target.resize(index + members_.size());
  std::copy(members_.begin(), members_.end(), target.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace Morvane::Reactivex
