#pragma once

#include <tuple>

#include "core/reactivex/Observable.h"

namespace Morvane::Reactivex {

// Maps tuple streams with the items as separate arguments.
//
//   TupleEx::SelectTup(Observables::Zip(a, b), [](int count, const std::string& name) { ... });
class TupleEx {
 public:
  template <class... Items, class F>
  static auto SelectTup(const Observable<std::tuple<Items...>>& stream, F selector) {
    return stream.Map(
        [selector](const std::tuple<Items...>& items) { return std::apply(selector, items); });
  }
};

}  // namespace Morvane::Reactivex
