#pragma once

#include "core/reactivex/Subject.h"

namespace Morvane::Reactivex {

// A subject with a current value: each new subscriber receives it at once, then the later ones.
//
//   BehaviorSubject<bool> muted(false);
//   muted.OnNext(true);
//   bool now = muted.Value();
template <class T>
class BehaviorSubject : public Subject<T> {
 public:
  explicit BehaviorSubject(T initial) : Subject<T>(Detail::SubjectCore<T>::Make(1)) {
    this->OnNext(initial);
  }
  const T& Value() const { return this->core_->Kept().back(); }
};

}  // namespace Morvane::Reactivex
