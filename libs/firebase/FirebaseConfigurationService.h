#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/reactivex/Subject.h"
#include "libs/firebase/FirebaseAnalyticsService.h"
#include "platform/remoteconfig/RemoteConfigSource.h"

namespace Morvane::FirebaseW {

// Remote configuration. Once analytics is ready it fetches (always from the server) and, when
// the fetch succeeded, activates the values; its readiness is that result. Every fetch result
// is also published on OnFetched(). Values stay those activated last, so a failed fetch keeps
// the earlier ones. No local defaults are registered.
class FirebaseConfigurationService {
 public:
  FirebaseConfigurationService(std::shared_ptr<FirebaseAnalyticsService> analytics,
                               std::shared_ptr<Platform::RemoteConfigSource> source);

  Reactivex::Observable<bool> Initialize();
  // A new fetch once ready (false without fetching when analytics is not ready).
  Reactivex::Observable<bool> Fetch();
  Reactivex::Observable<bool> OnFetched() const { return fetched_; }
  std::string GetString(const std::string& key, const std::string& defValue) const;

 private:
  Reactivex::Observable<bool> FetchNow();

  std::shared_ptr<FirebaseAnalyticsService> analytics_;
  std::shared_ptr<Platform::RemoteConfigSource> source_;
  ModuleReadiness readiness_;
  Reactivex::Subject<bool> fetched_;
  std::map<std::string, std::string> values_;
};

}  // namespace Morvane::FirebaseW
