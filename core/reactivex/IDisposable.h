#pragma once

namespace Morvane::Reactivex {

// Something that can be ended: a subscription, a timer, a group of them. Ending twice must be
// harmless, so callers never need to remember whether they already did.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace Morvane::Reactivex
