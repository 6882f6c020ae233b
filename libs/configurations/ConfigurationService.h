#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/reactivex/Observable.h"
#include "platform/remoteconfig/RemoteConfigSource.h"

namespace Morvane::Configurations {

// Where the values of the last load came from.
enum class ConfigOrigin { Defaults, Cached, Remote };

// The attributes sent with a request for remote settings.
struct UserAttributes {
  std::string value;
};
struct AppAttributes {};

// Remote settings: values fetched on request that callers read with their own defaults. The
// desktop asks the remote-configuration address of the settings; without one every load
// answers Defaults at once.
class ConfigurationService {
 public:
  explicit ConfigurationService(std::shared_ptr<Platform::RemoteConfigSource> source);

  // Each subscription fetches; emits where the values now come from, then completes: Remote
  // after a successful fetch, Cached when it failed but an earlier one had succeeded, Defaults
  // otherwise. The environment id and attributes are kept for the request; the desktop's
  // address takes no parameters.
  Reactivex::Observable<ConfigOrigin> Load(const std::string& environmentId,
                                           const std::string& userAttributes);

  // "true"/"false" (any case) or "1"/"0"; anything else gives the default.
  bool GetBool(const std::string& key, bool defaultValue) const;
  std::string GetString(const std::string& key, const std::string& defaultValue) const;

  const std::string& EnvironmentId() const { return environmentId_; }
  const UserAttributes& LastUserAttributes() const { return userAttributes_; }

 private:
  std::shared_ptr<Platform::RemoteConfigSource> source_;
  std::map<std::string, std::string> values_;
  bool loaded_ = false;
  std::string environmentId_;
  UserAttributes userAttributes_;
};

}  // namespace Morvane::Configurations
