#pragma once

#include <cstddef>
#include <optional>

#include "core/reactivex/Subject.h"

namespace Morvane::Reactivex {

// A subject that hands every past value (or the last `bufferSize`) to each new subscriber, in
// order, before the live ones, and then the end if there was one.
//
//   ReplaySubject<AppInfo> onAppInfoChanged;
//   onAppInfoChanged.OnNext(info);
//   onAppInfoChanged.Subscribe(...);  // receives info at once
template <class T>
class ReplaySubject : public Subject<T> {
 public:
  ReplaySubject() : Subject<T>(Detail::SubjectCore<T>::Make(std::nullopt)) {}
  explicit ReplaySubject(std::size_t bufferSize)
      : Subject<T>(Detail::SubjectCore<T>::Make(bufferSize)) {}
};

}  // namespace Morvane::Reactivex
