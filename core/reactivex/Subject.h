#pragma once

#include <memory>

#include "core/reactivex/Observable.h"
#include "core/reactivex/SubjectCore.h"

namespace Morvane::Reactivex {

// A hot stream that code pushes into: process-wide events (navigations, exit requests, language
// changes) and component events (clicks). Subscribers receive what is pushed after they
// subscribe; once ended, later subscribers receive only the end. Copies share one subject.
//
//   Subject<NavigationInfo> onNavigate;
//   Disposable sub = onNavigate.Subscribe([](const NavigationInfo& info) { ... });
//   onNavigate.OnNext(info);
//   Observable<NavigationInfo> stream = onNavigate.AsObservable();  // read-only view
template <class T>
class Subject : public Observable<T> {
 public:
  Subject() : Subject(Detail::SubjectCore<T>::Make(0)) {}

  void OnNext(const T& value) const { core_->OnNext(value); }
  void OnError(const Error& error) const { core_->End(error); }
  void OnCompleted() const { core_->Complete(); }
  bool HasObservers() const { return core_->HasObservers(); }
  Observable<T> AsObservable() const { return *this; }
  // An observer that pushes into this subject, for subscribing it to a source stream.
  Observer<T> AsObserver() const {
    return Observer<T>([core = core_](const T& v) { core->OnNext(v); },
                       [core = core_](const Error& e) { core->End(e); },
                       [core = core_] { core->Complete(); });
  }

 protected:
  explicit Subject(std::shared_ptr<Detail::SubjectCore<T>> core)
      : Observable<T>([core](const Observer<T>& o) { return core->Subscribe(o); }), core_(core) {}

  std::shared_ptr<Detail::SubjectCore<T>> core_;
};

}  // namespace Morvane::Reactivex
