#pragma once

#include <string>
#include <vector>

#include "core/reactivex/Observable.h"

namespace Morvane::Reactivex::Testing {

// Records what a stream delivered, so a test can compare the whole story in one assertion.
template <class T>
struct Recorder {
  std::vector<T> values;
  std::vector<Error> errors;
  int completions = 0;

  Observer<T> AsObserver() {
    return Observer<T>([this](const T& v) { values.push_back(v); },
                       [this](const Error& e) { errors.push_back(e); }, [this] { ++completions; });
  }
  Disposable Watch(const Observable<T>& stream) { return stream.Subscribe(AsObserver()); }
  bool Ended() const { return completions + errors.size() > 0; }
};

}  // namespace Morvane::Reactivex::Testing
