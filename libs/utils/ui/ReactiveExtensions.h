#pragma once

#include "core/reactivex/Observable.h"
#include "core/reactivex/Observables.h"
#include "libs/utils/ui/Loader.h"

namespace Morvane::Utils::UI::ReactiveExtensions {

// The stream with the loading indicator up from each subscription until the stream ends in any
// way: completion, failure or unsubscription.
template <class T>
Reactivex::Observable<T> WithLoader(const Reactivex::Observable<T>& stream) {
  return Reactivex::Observables::Defer([stream] {
    Loader::Show();
    return stream.Finally([] { Loader::Hide(); });
  });
}

}  // namespace Morvane::Utils::UI::ReactiveExtensions
